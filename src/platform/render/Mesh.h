#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace kt {

struct GpuMesh;

// Triangle geometry. Triangles are wound so that cross(b - a, c - a) points out of the surface.
// Submeshes split the index list by material; a mesh without submeshes is one piece.
// Skinned meshes carry up to four joints and weights per vertex.
struct Mesh {
  struct Submesh {
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;  // vertex colour, multiplied with the material's
  std::vector<glm::u8vec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;

  Mesh();
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  size_t vertexCount() const { return positions.size(); }
  size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  Submesh submesh(size_t i) const {
    return submeshes.empty() ? Submesh{0, static_cast<uint32_t>(indices.size())} : submeshes[i];
  }
  bool skinned() const { return !joints.empty(); }
  // Axis-aligned bounds of the positions in mesh space.
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
  void RecalculateBounds();
  // Call after changing the arrays so the renderer uploads them again.
  void MarkChanged() { ++version; }

  uint64_t version = 1;
  std::unique_ptr<GpuMesh> gpu;  // owned by the renderer's upload
};

}  // namespace kt
