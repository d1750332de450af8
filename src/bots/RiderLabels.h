#pragma once
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class MeshRenderer;
}  // namespace kt
struct SkaterLabel;

// One of a rider's two labels (its name or its rank) drawn as text over the rider. Lives on a child of the
// rider beside a BillBoarder; shows the rider's label text while the label is visible, and makes the text's
// picture again only when the text changes.
class LabelSign : public kt::Behaviour<LabelSign> {
 public:
  bool isRank = false;  // the rank label, else the name label

  void Update() override;

 private:
  void show(const std::string& text);

  const SkaterLabel* label_ = nullptr;
  kt::MeshRenderer* renderer_ = nullptr;
  std::string shown_;
};

// Gives the rider template its name label "txmName" and rank label "txmRank".
void AddRiderLabels(kt::GameObject& riderTemplate);
