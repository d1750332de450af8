/*
 * Assembles mesh geometry from simple shapes. The shapes all put their vertices in through
 * AddVertex, which applies the builder's current rotation, offset and colour, and then append
 * indices wound to face outwards. BeginSubmesh cuts the index list into material ranges, and
 * Finish must come last to close the open range and refresh the bounds.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace kt {
namespace {
// Texture coordinates of a flat face: project onto the two axes of the face that vary most.
glm::vec2 PlanarUv(const glm::vec3& p, const glm::vec3& n) {
  // On a tie y wins, then x, so a slope of exactly 45 degrees is mapped from above. A floor with
  // normal (0, 1, 0) gets (x, z), one texture unit per unit of length.
  const glm::vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
  if (a.x >= a.z) return {p.z, p.y};
  return {p.x, p.y};
}
}  // namespace

// Rotates before moving, so shapes turn about their own origin. The normal is rotated but not
// moved, and uv comes from the caller's untransformed coordinates, so placing a shape elsewhere
// does not shift its texture.
uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  mesh_.positions.push_back(offset_ + rotation_ * position);
  mesh_.normals.push_back(rotation_ * normal);
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color_);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::BeginSubmesh() {
  const uint32_t end = static_cast<uint32_t>(mesh_.indices.size());
  // An empty range is not stored, so calling this twice in a row or before any geometry is
  // harmless. After one box of 36 indices it stores {0, 36} and the next range starts at 36.
  if (end > submeshStart_) mesh_.submeshes.push_back({submeshStart_, end - submeshStart_});
  submeshStart_ = end;
}

// The corners get their own vertices, so the face is shaded flat. They must not lie on one line,
// as the normal would then have no direction.
void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t i = AddVertex(a, n, PlanarUv(a, n));
  AddVertex(b, n, PlanarUv(b, n));
  AddVertex(c, n, PlanarUv(c, n));
  mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2});
}

// The corners go round the edge in order and should lie in one plane: the normal comes from a, b
// and c alone, and the split runs from a to c.
void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t i = AddVertex(a, n, PlanarUv(a, n));
  AddVertex(b, n, PlanarUv(b, n));
  AddVertex(c, n, PlanarUv(c, n));
  AddVertex(d, n, PlanarUv(d, n));
  mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  auto p = [&](float x, float y, float z) { return center + glm::vec3(x * h.x, y * h.y, z * h.z); };
  AddQuad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));      // top
  AddQuad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
  AddQuad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));      // +x
  AddQuad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // -x
  AddQuad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // +z
  AddQuad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));  // -z
}

// Stands along y, centred on `center`, and needs at least 3 segments to enclose a volume. The last
// segment ends at ring(segments), a full turn that meets ring(0) again.
void MeshBuilder::AddCylinder(const glm::vec3& center, float radius, float height, int segments, bool smooth) {
  const float h = height * 0.5f;
  auto ring = [&](int i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    return glm::vec3(std::sin(a), 0.0f, std::cos(a));
  };
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 d0 = ring(i), d1 = ring(i + 1);
    const glm::vec3 a = center + d0 * radius + glm::vec3(0, -h, 0), b = center + d1 * radius + glm::vec3(0, -h, 0);
    const glm::vec3 c = b + glm::vec3(0, height, 0), d = a + glm::vec3(0, height, 0);
    if (smooth) {
      // The texture runs by arc length, so it is not stretched: with radius 1 and 8 segments, u at
      // i = 2 is 2 / 8 * 6.28 = 1.57.
      const float u0 = static_cast<float>(i) / segments * radius * glm::two_pi<float>();
      const float u1 = static_cast<float>(i + 1) / segments * radius * glm::two_pi<float>();
      const uint32_t k = AddVertex(a, d0, {u0, -h});
      AddVertex(d, d0, {u0, h});
      AddVertex(c, d1, {u1, h});
      AddVertex(b, d1, {u1, -h});
      // The vertices were added as a, d, c, b, so these are triangles a b c and a c d, the same
      // winding as the flat quad.
      mesh_.indices.insert(mesh_.indices.end(), {k, k + 3, k + 2, k, k + 2, k + 1});
    } else {
      AddQuad(a, b, c, d);
    }
    // Caps are flat triangles with their own normals, which keeps the rim sharp even on a smooth
    // side. The bottom one swaps its rim points to face down.
    AddTriangle(center + glm::vec3(0, h, 0), d, c);
    AddTriangle(center + glm::vec3(0, -h, 0), b, a);
  }
}

void MeshBuilder::AddSphere(const glm::vec3& center, float radius, int rings, int segments) {
  // Indices count from here, so a sphere can follow other shapes in the same mesh.
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (int r = 0; r <= rings; ++r) {
    const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // One more column than segments: the seam's points are stored twice, with u = 0 and u = 1, or
    // the texture would run backwards across the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
      AddVertex(center + n * radius, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // b lies one row below a. With 16 segments the stride is 17, so r = 1, s = 2 gives a = first
      // + 19 and b = first + 36. At the poles one triangle of each pair has no area.
      const uint32_t a = first + r * stride + s, b = a + stride;
      mesh_.indices.insert(mesh_.indices.end(), {a, b + 1, a + 1, a, b, b + 1});
    }
}

void MeshBuilder::Finish() {
  // A mesh that was never split keeps an empty list, which Mesh treats as one piece.
  if (!mesh_.submeshes.empty()) BeginSubmesh();
  mesh_.RecalculateBounds();
  mesh_.MarkChanged();
}

}  // namespace kt
