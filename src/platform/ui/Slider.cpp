/*
 * Turns a pointer position along a track into a value and places the fill and handle to match.
 * Presses and drags pass through SetValue, which cleans the value and notifies listeners when it
 * differs; layout then reads the normalized value.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace kt {

float Slider::Clean(float v) const {
  v = glm::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero, so they count as 0.
  return maxValue == minValue ? 0.0f : glm::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clean(v); }

void Slider::SetValue(float v) {
  const float cleaned = Clean(v);
  if (cleaned == value_) return;
  value_ = cleaned;
  onValueChanged.Invoke(value_);
}

void Slider::FollowPointer(const PointerEventData& e) {
  if (!interactable) return;
  // The value follows the handle's travel, which may be inset from the slider's ends.
  GameObject* track = handle ? handle->parent() : nullptr;
  RectTransform* travel = track ? track->GetComponent<RectTransform>() : nullptr;
  const UiRect& r = travel ? travel->rect() : rect();
  if (r.width() <= 0.0f) return;
  // With a range of 0 to 10 and a track from x 100 to 300, a pointer at 150 gives 2.5, or 3 in
  // whole numbers.
  SetValue(minValue + (maxValue - minValue) * glm::clamp((e.position.x - r.min.x) / r.width(), 0.0f, 1.0f));
}

void Slider::OnLayout() {
  const float t = normalizedValue();
  if (fill)
    if (auto* r = fill->GetComponent<RectTransform>()) {
      r->anchorMin = glm::vec2(0.0f, r->anchorMin.y);
      r->anchorMax = glm::vec2(t, r->anchorMax.y);
    }
  if (handle)
    if (auto* r = handle->GetComponent<RectTransform>()) {
      r->anchorMin.x = r->anchorMax.x = t;
      r->anchoredPosition.x = 0.0f;
    }
}

}  // namespace kt
