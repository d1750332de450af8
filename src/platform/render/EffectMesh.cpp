/*
 * Keeps one mesh sized for the whole pool and varies how much of it is drawn. MakeEffectMesh sizes
 * the vertex arrays, the caller supplies indices and positions, and ShowFirstPieces moves the end
 * of the drawn range, so live pieces must be packed at the front.
 */
#include "platform/render/EffectMesh.h"

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace kt {

std::shared_ptr<Mesh> MakeEffectMesh(int pieces, int verticesPerPiece, int indicesPerPiece, const glm::vec4& color) {
  auto mesh = std::make_shared<Mesh>();
  const auto vertices = static_cast<size_t>(pieces * verticesPerPiece);
  mesh->positions.assign(vertices, glm::vec3(0.0f));
  mesh->normals.assign(vertices, glm::vec3(0.0f, 1.0f, 0.0f));
  mesh->colors.assign(vertices, color);
  mesh->indices.reserve(static_cast<size_t>(pieces * indicesPerPiece));
  // A mesh without submeshes draws its whole index list, so this explicit empty range is what
  // keeps it blank; ShowFirstPieces later writes its count.
  mesh->submeshes.push_back({0, 0});
  return mesh;
}

std::shared_ptr<Material> MakeBlendedEffectMaterial(const std::string& name) {
  auto material = Material::Make(name, glm::vec4(1.0f));
  material->unlit = true;
  material->transparent = true;
  return material;
}

void AttachEffectMesh(MeshRenderer& renderer, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  renderer.mesh = std::move(mesh);
  renderer.materials.assign(1, std::move(material));
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  renderer.SetEnabled(false);
}

void ShowFirstPieces(Mesh& mesh, int pieces, int verticesPerPiece, int indicesPerPiece) {
  glm::vec3 low(1e30f), high(-1e30f);
  const auto vertices = static_cast<size_t>(pieces * verticesPerPiece);
  // Leftover positions behind the live pieces stay out of the bounds: 3 pieces of 4 vertices and 6
  // indices scan 12 positions and draw 18 indices.
  for (size_t i = 0; i < vertices; ++i) {
    low = glm::min(low, mesh.positions[i]);
    high = glm::max(high, mesh.positions[i]);
  }
  mesh.submeshes[0].indexCount = static_cast<uint32_t>(pieces * indicesPerPiece);
  mesh.boundsMin = low;
  mesh.boundsMax = high;
  mesh.MarkChanged();
}

}  // namespace kt
