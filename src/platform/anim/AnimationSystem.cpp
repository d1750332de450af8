#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace kt {

void AnimationSystem::Add(Animator* animator) { animators_.push_back(animator); }

void AnimationSystem::Remove(Animator* animator) {
  if (advancing_)
    std::replace(animators_.begin(), animators_.end(), animator, static_cast<Animator*>(nullptr));
  else
    std::erase(animators_, animator);
}

void AnimationSystem::FrameUpdate(float dt) {
  // An event handler may enable or disable animators while this runs: new ones wait for the next frame,
  // removed ones leave a hole that is closed afterwards.
  advancing_ = true;
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i]) a->Advance(dt);
  advancing_ = false;
  std::erase(animators_, nullptr);
}

size_t AnimationSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace kt
