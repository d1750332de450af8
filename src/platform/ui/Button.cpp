/*
 * Turns a press and release by the same pointer into one click; a direct call invokes the same
 * event after checking that the button is active.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

namespace kt {

bool Button::Click() {
  if (!isActiveAndEnabled() || !interactable) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerEventData& e) {
  if (pressedBy_ < 0) pressedBy_ = e.pointerId;
}

void Button::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId != pressedBy_) return;
  // Cleared before the listeners run, so isPressed() is already false inside onClick.
  pressedBy_ = -1;
  if (!e.cancelled && interactable && rect().Contains(e.position)) onClick.Invoke();
}

void Button::OnLayout() {
  Graphic* g = targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
  if (g) g->stateTint = !interactable ? disabledTint : isPressed() ? pressedTint : glm::vec4(1.0f);
}

}  // namespace kt
