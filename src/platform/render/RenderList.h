#pragma once
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace kt {

class Camera;
class MeshRenderer;
class Scene;

// The mesh renderers and cameras that are active and enabled in a scene, kept up to date by the components
// themselves so that drawing never scans the scene.
class RenderList : public SceneSystem {
 public:
  explicit RenderList(Scene&) {}
  void Add(MeshRenderer* renderer) { renderers_.push_back(renderer); }
  void Remove(MeshRenderer* renderer);
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  void Add(Camera* camera) { cameras_.push_back(camera); }
  void Remove(Camera* camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
};

}  // namespace kt
