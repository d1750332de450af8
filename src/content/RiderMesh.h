#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

// Builds a skinned rider mesh from chunky low-poly solids in the bind pose, each moved rigidly by one bone
// (solids overlap at the joints, which hides the seams of a bend).
class RiderMeshBuilder {
 public:
  explicit RiderMeshBuilder(kt::Mesh& mesh) : mesh_(mesh), builder_(mesh) {}

  // Bone and vertex colour of what is added next.
  void SetBone(int bone) { bone_ = bone; }
  void SetColor(const glm::vec4& color) { builder_.SetColor(color); }
  void SetColor(float r, float g, float b) { SetColor({r, g, b, 1.0f}); }
  // What follows uses the next material.
  void BeginSubmesh() { builder_.BeginSubmesh(); }

  void Box(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // A prism from a to b with `sides` faces and elliptical ends (radii across x and z of the limb's frame).
  void Limb(const glm::vec3& a, const glm::vec3& b, glm::vec2 radiusA, glm::vec2 radiusB, int sides = 8);
  void Limb(const glm::vec3& a, const glm::vec3& b, float radiusA, float radiusB, int sides = 8) {
    Limb(a, b, glm::vec2(radiusA), glm::vec2(radiusB), sides);
  }
  // A faceted ellipsoid.
  void Blob(const glm::vec3& center, const glm::vec3& radii, int rings = 5, int segments = 8,
            const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // A box of this size with bevelled edges and corners, for what shows in the silhouette.
  void Rounded(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // The upper half of a faceted ellipsoid (about its local +y), open at its rim: caps, hoods, scalps.
  // `lined` also gives it an inside, for a hood seen from the front.
  void Dome(const glm::vec3& center, const glm::vec3& radii, int rings = 4, int segments = 10,
            const glm::quat& rotation = glm::quat(1, 0, 0, 0), bool lined = false);
  // A cylinder along x (wheels, axles).
  void CylinderX(const glm::vec3& center, float radius, float width, int segments);

  // Closes the mesh; call once.
  void Finish();

 private:
  void Tag();
  // An ellipsoid whose sections are squared off as `roundness` falls from 1 (round) towards 0 (a box).
  void Ellipsoid(const glm::vec3& center, const glm::vec3& radii, int rings, int segments, const glm::quat& rotation,
                 float roundness);
  kt::Mesh& mesh_;
  kt::MeshBuilder builder_;
  int bone_ = 0;
};
