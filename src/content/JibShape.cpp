/*
 * Gathers a model's drawn meshes, collision triangles, grind lines and step plates, storing
 * positions already posed. Later pose changes therefore leave earlier geometry alone. Drawn and
 * solid triangles go to separate buffers, so a surface needing both must be added to both.
 */
#include "content/JibShape.h"

#include <algorithm>

JibShape::JibShape() {
  // Every slot gets a mesh, even if it stays empty, because AddVertex and surface() dereference it
  // unchecked.
  for (auto& s : surfaces_) s = std::make_unique<kt::Mesh>();
}

void JibShape::SetPose(const glm::mat3& linear, const glm::vec3& offset) {
  linear_ = linear;
  offset_ = offset;
  // The inverse transpose keeps normals perpendicular under uneven scaling; `linear` must be
  // invertible.
  normalMatrix_ = glm::transpose(glm::inverse(linear));
  mirrored_ = glm::determinant(linear) < 0.0f;
}

uint32_t JibShape::AddVertex(JibSlot slot, const glm::vec3& p, const glm::vec3& normal, const glm::vec2& uv) {
  kt::Mesh& m = *surfaces_[static_cast<int>(slot)];
  const glm::vec3 world = Place(p);
  m.positions.push_back(world);
  m.normals.push_back(glm::normalize(normalMatrix_ * normal));
  m.uvs.push_back(uv);
  // Contact shade: a touch darker in the lowest half metre, never on metal that is lit for its highlight.
  float shade = 1.0f;
  // Height is measured after the pose: 0.72 at or below y = 0, 0.86 at 0.4, full brightness from
  // 0.8.
  if (groundShading_ && slot != JibSlot::Steel && slot != JibSlot::Coping)
    shade = 0.72f + 0.28f * glm::smoothstep(0.0f, 0.8f, world.y);
  m.colors.emplace_back(shade, shade, shade, 1.0f);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void JibShape::AddTriangle(JibSlot slot, uint32_t a, uint32_t b, uint32_t c) {
  auto& idx = surfaces_[static_cast<int>(slot)]->indices;
  // Mirroring reverses winding, so the swap keeps the face outward; add triangles under the same
  // pose as their vertices.
  if (mirrored_) std::swap(b, c);
  idx.insert(idx.end(), {a, b, c});
}

void JibShape::AddFlatQuad(JibSlot slot, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& d) {
  const glm::vec3 cr = glm::cross(b - a, c - a);
  if (glm::dot(cr, cr) < 1e-12f) return;  // degenerate (zero height or width)
  const glm::vec3 n = glm::normalize(cr);
  const glm::vec3 an = glm::abs(n);
  auto uv = [&](const glm::vec3& p) -> glm::vec2 {
    // Projects along the normal's largest axis, with ties going to y first; normal (0, 0.8, 0.6)
    // takes x and z.
    if (an.y >= an.x && an.y >= an.z) return {p.x, p.z};
    if (an.x >= an.z) return {p.z, p.y};
    return {p.x, p.y};
  };
  const uint32_t i = AddVertex(slot, a, n, uv(a));
  AddVertex(slot, b, n, uv(b));
  AddVertex(slot, c, n, uv(c));
  AddVertex(slot, d, n, uv(d));
  AddTriangle(slot, i, i + 1, i + 2);
  AddTriangle(slot, i, i + 2, i + 3);
}

void JibShape::AddSolidTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 cr = glm::cross(b - a, c - a);
  if (glm::dot(cr, cr) < 1e-12f) return;
  const uint32_t i = static_cast<uint32_t>(solidVertices_.size());
  solidVertices_.insert(solidVertices_.end(), {Place(a), Place(b), Place(c)});
  if (mirrored_)
    solidIndices_.insert(solidIndices_.end(), {i, i + 2, i + 1});
  else
    solidIndices_.insert(solidIndices_.end(), {i, i + 1, i + 2});
}

void JibShape::AddSolidQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  AddSolidTriangle(a, b, c);
  AddSolidTriangle(a, c, d);
}

void JibShape::AddGrind(const JibGrindLine& line) {
  JibGrindLine placed = line;
  placed.a = Place(line.a);
  // Only the endpoints are posed; `solid` keeps its size even under a scaling pose.
  placed.b = Place(line.b);
  grinds_.push_back(placed);
}

void JibShape::AddStepPlate(const JibStepPlate& plate) {
  // Plates are boxes in the jib's frame; a pose may only turn them by quarter turns or mirror them.
  JibStepPlate placed;
  placed.center = Place(plate.center);
  // A quarter turn about y takes size (2, 1, 4) to (4, 1, 2) once abs drops the signs.
  placed.size = glm::abs(linear_ * plate.size);
  plates_.push_back(placed);
}
