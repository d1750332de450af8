#include "platform/ui/ScrollList.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kt {

// The content once it has been laid out: before that its size is unknown and it stays where its anchors put it.
RectTransform* ScrollList::Content() const {
  RectTransform* c = content ? content->GetComponent<RectTransform>() : nullptr;
  return c && c->laidOut() ? c : nullptr;
}

UiRect ScrollList::ContentRect(const RectTransform& c) const {
  return c.rect().Translated(c.anchoredPosition - c.laidOutPosition());
}

bool ScrollList::Shows(const RectTransform& item) {
  const RectTransform* c = Content();
  if (!c || !item.laidOut()) return false;
  // The content's children move with it between layouts as the content does.
  return item.rect().Translated(c->anchoredPosition - c->laidOutPosition()).Overlaps(rect());
}

glm::vec2 ScrollList::Scroll(const glm::vec2& delta) {
  RectTransform* c = Content();
  if (!c) return glm::vec2(0.0f);
  const glm::vec2 before = c->anchoredPosition;
  c->anchoredPosition += glm::vec2(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
  const UiRect view = rect();
  const UiRect now = ContentRect(*c);
  // Content shorter than the window sits at its start (top, or left); longer content covers the window.
  if (vertical) {
    if (now.height() <= view.height() || now.max.y < view.max.y)
      c->anchoredPosition.y += view.max.y - now.max.y;
    else if (now.min.y > view.min.y)
      c->anchoredPosition.y += view.min.y - now.min.y;
  }
  if (horizontal) {
    if (now.width() <= view.width() || now.min.x > view.min.x)
      c->anchoredPosition.x += view.min.x - now.min.x;
    else if (now.max.x < view.max.x)
      c->anchoredPosition.x += view.max.x - now.max.x;
  }
  return c->anchoredPosition - before;
}

void ScrollList::ScrollToStart() {
  velocity_ = glm::vec2(0.0f);
  RectTransform* c = Content();
  if (!c) return;
  const UiRect view = rect();
  const UiRect now = ContentRect(*c);
  if (vertical) c->anchoredPosition.y += view.max.y - now.max.y;
  if (horizontal) c->anchoredPosition.x += view.min.x - now.min.x;
  Scroll(glm::vec2(0.0f));
}

void ScrollList::OnPointerDown(const PointerEventData& e) {
  if (dragPointer_ >= 0) return;
  dragPointer_ = e.pointerId;
  velocity_ = frameDrag_ = glm::vec2(0.0f);
}

void ScrollList::OnDrag(const PointerEventData& e) {
  if (e.pointerId != dragPointer_) return;
  frameDrag_ += Scroll(e.delta);
}

void ScrollList::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragPointer_ = -1;
}

bool ScrollList::OnScroll(float notches) {
  const glm::vec2 step = vertical ? glm::vec2(0.0f, -notches * wheelStep) : glm::vec2(notches * wheelStep, 0.0f);
  velocity_ = glm::vec2(0.0f);
  Scroll(step);
  return true;
}

void ScrollList::Update() {
  // The UI keeps its pace when the game is slowed or paused.
  const float dt = scene().time().unscaledDeltaTime;
  if (dt <= 0.0f) return;
  if (dragPointer_ >= 0) {
    // The flick speed follows the last frames of the drag.
    velocity_ = glm::mix(velocity_, frameDrag_ / dt, 0.6f);
    frameDrag_ = glm::vec2(0.0f);
    return;
  }
  if (!inertia || glm::dot(velocity_, velocity_) < 1.0f) {
    velocity_ = glm::vec2(0.0f);
    return;
  }
  const glm::vec2 wanted = velocity_ * dt;
  const glm::vec2 moved = Scroll(wanted);
  // Stopped by an end of the list: no more coasting along that axis.
  for (int axis = 0; axis < 2; ++axis)
    if (std::abs(moved[axis] - wanted[axis]) > 0.01f) velocity_[axis] = 0.0f;
  velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace kt
