#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/render/Mesh.h"

namespace kt {

// Appends simple solids to a mesh, flat-shaded, wound outwards, with texture coordinates in world units (so
// a tiled texture keeps its size whatever the solid's size) unless stated otherwise.
class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  // Vertex colour applied to what is added next.
  void SetColor(const glm::vec4& color) { color_ = color; }
  // Pose applied to what is added next (a part placed inside a model).
  void SetPose(const glm::vec3& offset, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    offset_ = offset;
    rotation_ = rotation;
  }
  // Starts a new submesh: what follows uses the next material.
  void BeginSubmesh();

  // A quad a-b-c-d (going around it) facing along cross(b - a, c - a).
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  void AddBox(const glm::vec3& center, const glm::vec3& size);
  // A cylinder along its local y axis, `segments` sides, with caps.
  void AddCylinder(const glm::vec3& center, float radius, float height, int segments, bool smooth = true);
  void AddSphere(const glm::vec3& center, float radius, int rings, int segments);

  // Closes the last submesh and computes bounds; call once when done.
  void Finish();

 private:
  uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  Mesh& mesh_;
  glm::vec4 color_{1.0f};
  glm::vec3 offset_{0.0f};
  glm::quat rotation_{1, 0, 0, 0};
  uint32_t submeshStart_ = 0;
};

}  // namespace kt
