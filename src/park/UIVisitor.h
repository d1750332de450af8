#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class GameObject;
class RectTransform;
class Text;
}  // namespace kt
class UIPopGoPark;

// The visitor list: one row per visit to the player's park, newest first, with the visitor count; a tap on
// a row opens the go-to-park popup for the visitor. Built on its first opening, and made anew when visits
// come while the game runs (from a server).
class UIVisitor : public kt::Behaviour<UIVisitor>, public VisitorPanel {
 public:
  static constexpr float kRow = 150.0f;
  static constexpr int kRowsInView = 5;  // the content grows beyond these

  kt::Link<UIPopGoPark> uiPopGoPark{this, "uiPopGoPark"};
  kt::GameObject* goVisitor = nullptr;  // the panel
  kt::RectTransform* goListContent = nullptr;
  kt::GameObject* pfbBar = nullptr;  // the row template, with UIVisitorBar
  kt::Link<kt::Text> txVisitorNum{this, "txVisitorNum"};
  kt::GameObject* goClose = nullptr;
  kt::Link<kt::Text> txCloseA{this, "txCloseA"};
  kt::Text* txCloseB = nullptr;
  kt::Text* txEmpty = nullptr;  // says how visits arrive while there are none

  void SetInfo() override;
  void ResetTextOnClose();
  void Update() override;

  // VisitorPanel
  void Show(bool isShow) override;
  bool IsShown() const override;
  bool IsPopOpen() const override;
  void ClosePop() override;
  void ResetExplanation() override { ResetTextOnClose(); }

 private:
  void MakeList();

  bool built_ = false;
  float viewHeight_ = 0.0f;  // the list's height before rows grow it
  int32_t shownArrivals_ = 0;  // DB.VisitArrivals when the list was made
};
