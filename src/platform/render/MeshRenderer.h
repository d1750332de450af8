#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/JointPoser.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace kt {

// Draws a mesh at its object's pose with one material per submesh (the last one repeats).
// A skinned mesh is drawn with `boneMatrices` (world space, one per joint) instead of the object's pose.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    materials.push_back(std::move(material));
  }
  // A copy has no joint poser: the copy's own part sets one when it is enabled.
  MeshRenderer(const MeshRenderer& other)
      : Behaviour(other),
        mesh(other.mesh),
        materials(other.materials),
        castShadows(other.castShadows),
        receiveShadows(other.receiveShadows),
        boneMatrices(other.boneMatrices) {}

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;
  // Up to date after PoseForDrawing; without a joint poser they stay as they were last posed.
  std::vector<glm::mat4> boneMatrices;
  JointPoser* jointPoser = nullptr;

  // Brings `boneMatrices` to the joints' pose of this moment. The renderer calls it for every mesh it is
  // about to draw, once per picture.
  void PoseForDrawing() {
    if (jointPoser) jointPoser->PoseJoints(boneMatrices);
  }

  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<Material>& material(size_t submesh) const {
    return materials[std::min(submesh, materials.size() - 1)];
  }
};

}  // namespace kt
