/*
 * Resolves anchors, pivot and offsets against a parent rectangle. The other methods only set the
 * input fields, so rect() shows a change after the next LayOut or Refresh.
 */
#include "platform/ui/RectTransform.h"

namespace kt {

RectTransform& RectTransform::Anchor(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::Stretch(float inset) { return StretchBetween(glm::vec2(0.0f), glm::vec2(1.0f), inset); }

RectTransform& RectTransform::StretchBetween(const glm::vec2& min, const glm::vec2& max, float inset) {
  anchorMin = min;
  anchorMax = max;
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0.0f);
  // The inset comes off both sides: 10 makes the object 20 smaller than its span.
  sizeDelta = glm::vec2(-2.0f * inset);
  return *this;
}

// With anchors 0 and 1 in a parent 800 wide, a width of 600 stores -200.
void RectTransform::SetWidth(float width) { sizeDelta.x = width - (anchorMax.x - anchorMin.x) * parent_.width(); }

void RectTransform::SetHeight(float height) { sizeDelta.y = height - (anchorMax.y - anchorMin.y) * parent_.height(); }

void RectTransform::LayOut(const UiRect& parent) {
  parent_ = parent;
  laidOutPosition_ = anchoredPosition;
  laidOut_ = true;
  const glm::vec2 anchorLow = parent.min + parent.size() * anchorMin;
  const glm::vec2 anchorHigh = parent.min + parent.size() * anchorMax;
  const glm::vec2 size = glm::max(anchorHigh - anchorLow + sizeDelta, glm::vec2(0.0f));
  // The pivot also picks the point within the anchors' span.
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  rect_.min = pivotAt - size * pivot;
  rect_.max = rect_.min + size;
}

}  // namespace kt
