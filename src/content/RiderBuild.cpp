/*
 * Helpers that turn a modelling function into a mesh, hang it under an object as a skinned part
 * and lay textures over it. The usual order is BuildMesh, then one of the mapping functions if the
 * piece is textured, then AddPart. Mapping works on bind-pose positions, so it needs the finished
 * mesh.
 */
#include "content/RiderBuild.h"

#include <algorithm>

#include "content/RiderSkeleton.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace rider {
namespace {
// Computed on first use and shared by the parts, which hold it as const data. A later change to
// the skeleton's bind pose would not reach it.
const std::shared_ptr<const std::vector<glm::mat4>>& InverseBind() {
  static const auto inverse = std::make_shared<const std::vector<glm::mat4>>(Skeleton()->InverseBindMatrices());
  return inverse;
}
}  // namespace

std::shared_ptr<kt::Mesh> BuildMesh(const std::function<void(RiderMeshBuilder&)>& build) {
  auto mesh = std::make_shared<kt::Mesh>();
  RiderMeshBuilder builder(*mesh);
  build(builder);
  builder.Finish();
  return mesh;
}

std::shared_ptr<kt::Material> Cloth(const std::string& name, const glm::vec4& color, float specular) {
  auto m = kt::Material::Make(name, color);
  m->specular = specular;
  return m;
}

kt::GameObject& AddPart(kt::GameObject& parent, const std::string& name, std::shared_ptr<kt::Mesh> mesh,
                        MaterialList materials, kt::Animator* body) {
  kt::GameObject& part = parent.AddChild(name);
  auto& renderer = part.AddComponent<kt::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = std::move(materials);
  auto& skinned = part.AddComponent<kt::SkinnedPart>();
  skinned.inverseBind = InverseBind();
  // `body` may be null for a part made on its own, to be bound to an Animator later.
  skinned.Bind(body);
  return part;
}

void MapUvs(kt::Mesh& mesh, int submesh, const std::function<glm::vec2(const glm::vec3&, const glm::vec3&)>& uv) {
  auto map = [&](uint32_t v) { mesh.uvs[v] = uv(mesh.positions[v], mesh.normals[v]); };
  if (submesh < 0) {
    for (uint32_t v = 0; v < mesh.positions.size(); ++v) map(v);
    return;
  }
  const kt::Mesh::Submesh range = mesh.submesh(static_cast<size_t>(submesh));
  // Going through the indices visits a shared vertex more than once, which does no harm: position
  // and normal stay unchanged, so the result is the same each time.
  for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i) map(mesh.indices[i]);
}

glm::vec2 GarmentUv(const glm::vec3& p, const glm::vec3& n, float top, float height) {
  // The clamp stops just short of a half's edge, so a wide vertex stays in its own half: x = 0.3
  // on the front gives u 0.499 instead of 0.55. v is 0 at `top` and 1 at `height` below it, and is
  // not clamped.
  return {(n.z >= 0.0f ? 0.25f : 0.75f) + std::clamp(p.x, -0.249f, 0.249f), (top - p.y) / height};
}

void MapShoeUvs(kt::Mesh& mesh) {
  // Each foot's shoe runs from the heel (u 0) to the toe (u 1), from its top (v 0) to the sole (v 1).
  const float sole = JointAt(kFootL).y - kAnkleHeight;
  // Measured on the left foot but used for both, so the two feet must share their height and z in
  // the bind pose.
  const float heel = JointAt(kFootL).z - 0.1f;
  MapUvs(mesh, -1, [=](const glm::vec3& p, const glm::vec3&) {
    return glm::vec2((p.z - heel) / 0.28f, std::clamp((sole + 0.13f - p.y) / 0.13f, 0.0f, 1.0f));
  });
}

void MapDeckUvs(kt::Mesh& mesh) {
  // The deck's graphic spans its width (u) and its length from tail (v 0) to nose (v 1).
  MapUvs(mesh, 0, [](const glm::vec3& p, const glm::vec3&) {
    // Only submesh 0, the deck, is mapped; grip and hardware keep their coordinates. x from
    // -kDeckHalfWidth to kDeckHalfWidth gives u from 0 to 1.
    return glm::vec2(0.5f + p.x / (2.0f * kDeckHalfWidth), 0.5f + p.z / (2.0f * (kDeckHalfLength + 0.03f)));
  });
}

}  // namespace rider
