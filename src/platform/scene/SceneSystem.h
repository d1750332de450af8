#pragma once

namespace kt {

// A per-scene service stepped by the scene loop (physics, animation, ...). Created on first use through
// Scene::System<T>() and destroyed with the scene.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // After every component's FixedUpdate of a fixed step.
  virtual void FixedStep(float dt) {}
  // After every component's Update of a frame, before LateUpdate.
  virtual void FrameUpdate(float dt) {}
  // A component is about to be destroyed; drop any pointer to it.
  virtual void OnComponentDestroyed(class Component& component) {}
};

}  // namespace kt
