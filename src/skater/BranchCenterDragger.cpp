/*
 * Adds pointer movement to the knob's position and, on release, turns its offset from the place
 * saved at wake-up into one of five callbacks, or none.
 */
#include "skater/BranchCenterDragger.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

void BranchCenterDragger::Awake() {
  rect = &rectTransform();
  defaultPosition = rect->anchoredPosition;
}

void BranchCenterDragger::OnDrag(const kt::PointerEventData& e) {
  rect->anchoredPosition += e.delta;
  rect->Refresh();
}

const std::function<void()>* BranchCenterDragger::ActionFor(const glm::vec2& offset) const {
  const float length = glm::length(offset);
  // The negated test refuses a NaN length too, and what passes is above 90, so the division below
  // is never by zero.
  if (!(length > kMinThrow && length < kMaxThrow)) return nullptr;
  // Unsigned angle from straight up: left and right throws choose alike.
  const float angle = glm::degrees(std::acos(glm::clamp(offset.y / length, -1.0f, 1.0f)));
  if (angle <= 22.5f) return &ActDragUpReturn;
  if (angle <= 67.5f) return &ActDragUpNose;
  if (angle <= 112.5f) return &ActDragUpRun;
  if (angle <= 157.5f) return &ActDragUpManual;
  return &ActDragUpCoffin;
}

void BranchCenterDragger::OnPointerUp(const kt::PointerEventData&) {
  const std::function<void()>* action = ActionFor(rect->anchoredPosition - defaultPosition);
  // Reset after the offset is read but before the callback runs, so the callback finds the knob at
  // home.
  rect->anchoredPosition = defaultPosition;
  rect->Refresh();
  if (action && *action) (*action)();
}
