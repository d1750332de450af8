/*
 * Defines the out-of-line members of Mesh and Texture, above all the bounds, which are computed
 * from the positions on request and do not follow later changes.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GpuResources.h"
#include "platform/render/Texture.h"

namespace kt {

// Defined here because destroying the unique_ptr needs the complete GpuMesh, which the header just
// declares.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    boundsMin = boundsMax = glm::vec3(0.0f);
    return;
  }
  // Starts from a real point; starting from zero would stretch the box to the origin.
  boundsMin = boundsMax = positions.front();
  for (const glm::vec3& p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
}

Texture::Texture() = default;
Texture::Texture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 255) {}
Texture::~Texture() = default;

}  // namespace kt
