/*
 * Turns one pointer's press and drags into a deflection written to Input at once, while layout
 * later places the base and knob from the same stored points. The pointer id claimed on press
 * gates later drags and the release; a negative id means idle.
 */
#include "platform/ui/VirtualStick.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace kt {

glm::vec2 VirtualStick::Shape(const glm::vec2& deflection, float deadZone, float curve) {
  const float r = glm::length(deflection);
  if (r <= deadZone || r <= 0.0f) return glm::vec2(0.0f);
  // Rescaling from the dead zone's edge makes the output grow from zero instead of jumping: with
  // dead zone 0.08 and curve 0.5, a deflection of 0.54 gives t = 0.5 and length 0.5 * 0.75 =
  // 0.375.
  const float t = std::min((r - deadZone) / (1.0f - deadZone), 1.0f);
  // A blend of linear and quadratic: never flat at the start, gentler near the centre, exactly 1 at the rim.
  const float k = glm::clamp(curve, 0.0f, 1.0f);
  return deflection / r * (t * ((1.0f - k) + k * t));
}

void VirtualStick::OnPointerDown(const PointerEventData& e) {
  if (pointer_ >= 0) return;  // a second finger in the same area is not this stick's
  pointer_ = e.pointerId;
  center_ = e.position - rect().min;
  Follow(center_);
}

void VirtualStick::OnDrag(const PointerEventData& e) {
  if (e.pointerId == pointer_) Follow(e.position - rect().min);
}

void VirtualStick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void VirtualStick::Follow(const glm::vec2& areaPoint) {
  thumb_ = areaPoint;
  const glm::vec2 offset = thumb_ - center_;
  const float length = glm::length(offset);
  // The base moves by just the excess: with radius 110, a thumb 150 units out pulls it 40 units.
  if (length > radius) center_ += offset * (1.0f - radius / length);
  value_ = Shape((thumb_ - center_) / radius, deadZone, curve) * sensitivity;
  if (const float reach = glm::length(value_); reach > 1.0f) value_ /= reach;
  ui().input().SetVirtualStick(stick, value_);
}

void VirtualStick::Release() {
  const bool wasHeld = pointer_ >= 0;
  pointer_ = -1;
  value_ = glm::vec2(0.0f);
  // Only a held stick clears its axes, so disabling an idle one writes nothing to Input.
  if (wasHeld && gameObject().scene()) ui().input().SetVirtualStick(stick, value_);
}

void VirtualStick::OnLayout() {
  const glm::vec2 at = held() ? center_ : restPosition;
  const glm::vec2 knobAt = held() ? thumb_ : restPosition;  // Follow keeps the thumb within the rim
  const glm::vec4 tint = held() ? glm::vec4(1.0f) : idleTint;
  for (GameObject* part : {base, knob}) {
    if (!part) continue;
    if (auto* r = part->GetComponent<RectTransform>()) r->anchoredPosition = part == base ? at : knobAt;
    if (auto* g = part->GetComponent<Graphic>()) g->stateTint = tint;
  }
}

}  // namespace kt
