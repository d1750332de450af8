/*
 * Pointer releases and scripted clicks meet in click(), which runs the button's own listeners
 * before the UI-wide ones.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace kt {

bool Button::Click() {
  if (!isActiveAndEnabled() || !interactable) return false;
  click();
  return true;
}

void Button::click() {
  onClick.Invoke();
  if (announcesClick) ui().clicked.Invoke();
}

void Button::OnPointerDown(const PointerEventData& e) {
  if (pressedBy_ < 0) pressedBy_ = e.pointerId;
}

void Button::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId != pressedBy_) return;
  // Cleared before the click, so listeners already see isPressed() as false.
  pressedBy_ = -1;
  if (!e.cancelled && interactable && rect().Contains(e.position)) click();
}

void Button::OnLayout() {
  Graphic* g = targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
  // Disabled wins over pressed.
  if (g) g->stateTint = !interactable ? disabledTint : isPressed() ? pressedTint : glm::vec4(1.0f);
}

}  // namespace kt
