#pragma once
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace kt {

class MeshRenderer;
class Scene;

// The mesh renderers that are active and enabled in a scene, kept up to date by the renderers themselves so
// that drawing never scans the scene.
class RenderList : public SceneSystem {
 public:
  explicit RenderList(Scene&) {}
  void Add(MeshRenderer* renderer) { renderers_.push_back(renderer); }
  void Remove(MeshRenderer* renderer);
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }

 private:
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace kt
