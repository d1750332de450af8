#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace kt {

// Where a UI object sits inside its parent's rectangle, in canvas units (the canvas is 1920 x 1080 reference
// units, or wider or taller to fit the window's shape), y up.
//
// The anchors are fractions of the parent's rectangle: equal anchors pin the object to one point of the
// parent, different ones stretch it with the parent. The object's size is the anchors' span plus
// `sizeDelta`; its pivot (a fraction of its own size) sits at the anchor point plus `anchoredPosition`.
class RectTransform : public Behaviour<RectTransform> {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // Pins the object to `anchor` of its parent (pivot on the same point of the object), offset by
  // `position`, with the given size.
  RectTransform& Anchor(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
  // Fills the parent, less `inset` on every side.
  RectTransform& Stretch(float inset = 0.0f);
  // Stretches between two anchor points of the parent, less `inset` on every side.
  RectTransform& StretchBetween(const glm::vec2& min, const glm::vec2& max, float inset = 0.0f);
  // Sets the width or height keeping the anchors, against the parent's size at the last layout.
  void SetWidth(float width);
  void SetHeight(float height);

  // The rectangle of the last layout pass, in canvas units from the canvas's bottom left.
  const UiRect& rect() const { return rect_; }
  float width() const { return rect_.width(); }
  float height() const { return rect_.height(); }

  // Computes `rect()` inside `parent` (done by the UI system every frame, parents first).
  void LayOut(const UiRect& parent);
  // Lays out again inside the parent rectangle of the last pass (after the fields changed).
  void Refresh() { LayOut(parent_); }
  const UiRect& parentRect() const { return parent_; }
  // The anchored position used by the last layout pass, and whether there was one.
  const glm::vec2& laidOutPosition() const { return laidOutPosition_; }
  bool laidOut() const { return laidOut_; }

 private:
  UiRect rect_;
  UiRect parent_;
  glm::vec2 laidOutPosition_{0.0f};
  bool laidOut_ = false;
};

}  // namespace kt
