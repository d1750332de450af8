#pragma once
#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"
#include "platform/scene/Event.h"

namespace kt {

// A button: a press and a release inside its rectangle make a click. Its graphic darkens while pressed and
// fades while not interactable. Widgets that need more (press and release separately, the drag between
// them) derive from it and extend the pointer hooks, calling these first.
class Button : public Behaviour<Button, UiElement> {
 public:
  Event<> onClick;
  bool interactable = true;
  // A click is announced to the UI system (UiSystem::clicked); off for game controls such as the ollie button.
  bool announcesClick = true;
  // Tinted by the button's state; the graphic on the same object when left null.
  Link<Graphic> targetGraphic{this, "targetGraphic", kOptionalLink};
  glm::vec4 pressedTint{0.72f, 0.72f, 0.72f, 1.0f};
  glm::vec4 disabledTint{0.65f, 0.65f, 0.65f, 0.5f};

  // A tap from a script or a test: runs the click when the button is shown and interactable.
  bool Click();
  bool isPressed() const { return pressedBy_ >= 0; }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnLayout() override;

 private:
  void click();
  int pressedBy_ = -1;  // the pointer holding the button down; a second finger is ignored
};

}  // namespace kt
