#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace kt {

class Animator;
class Scene;

// Advances every active Animator of a scene once a frame, after the components' Update.
class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene&) {}
  void Add(Animator* animator);
  void Remove(Animator* animator);
  void FrameUpdate(float dt) override;
  size_t animatorCount() const;

 private:
  std::vector<Animator*> animators_;  // null where removed while advancing
  bool advancing_ = false;
};

}  // namespace kt
