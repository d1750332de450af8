/*
 * Builds simple solids as triangles of one mesh and binds each solid's vertices to a single bone.
 * A shape method passes its corners to builder_, then ends with Tag(), which gives the new
 * vertices the current bone, so the bone has to be chosen before the shape. Blob and Rounded are
 * two settings of Ellipsoid, and Finish comes after the last shape.
 */
#include "content/RiderMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

void RiderMeshBuilder::Tag() {
  const size_t n = mesh_.positions.size();
  // resize fills only the entries past the old length, so earlier solids keep their bone: with 24
  // entries and 40 positions, 24 to 39 get bone_, which must fit in a byte.
  mesh_.joints.resize(n, glm::u8vec4(static_cast<uint8_t>(bone_), 0, 0, 0));
  mesh_.weights.resize(n, glm::vec4(1, 0, 0, 0));
}

void RiderMeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
  // Built about the origin, the box turns about its own centre; the pose is reset afterwards
  // because Limb and Ellipsoid pass points already in model space.
  builder_.SetPose(center, rotation);
  builder_.AddBox(glm::vec3(0.0f), size);
  builder_.SetPose(glm::vec3(0.0f));
  Tag();
}

void RiderMeshBuilder::Limb(const glm::vec3& a, const glm::vec3& b, glm::vec2 radiusA, glm::vec2 radiusB, int sides) {
  const glm::vec3 axis = glm::normalize(b - a);
  // A frame across the limb: x stays close to the world's x so radii read as width and depth.
  glm::vec3 across = glm::vec3(1, 0, 0) - axis * axis.x;
  // A limb along x leaves nothing after the projection, so z takes over: axis (1, 0, 0) gives
  // across (0, 0, 1).
  if (glm::length(across) < 1e-3f) across = glm::vec3(0, 0, 1) - axis * axis.z;
  across = glm::normalize(across);
  const glm::vec3 depth = glm::cross(across, axis);
  auto ring = [&](const glm::vec3& c, glm::vec2 r, int i) {
    // The half step turns a flat side to the front: with 8 sides, corners fall at 67.5 and 112.5
    // degrees, so that side lies at 0.924 of r.y, which FrontOf in RiderTops.cpp counts on.
    const float t = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    return c + across * (std::cos(t) * r.x) + depth * (std::sin(t) * r.y);
  };
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    // Going around the limb, wound so that faces point outwards.
    builder_.AddQuad(ring(a, radiusA, i), ring(b, radiusB, i), ring(b, radiusB, j), ring(a, radiusA, j));
    builder_.AddTriangle(a, ring(a, radiusA, i), ring(a, radiusA, j));
    builder_.AddTriangle(b, ring(b, radiusB, j), ring(b, radiusB, i));
  }
  Tag();
}

void RiderMeshBuilder::Blob(const glm::vec3& center, const glm::vec3& radii, int rings, int segments,
                            const glm::quat& rotation) {
  Ellipsoid(center, radii, rings, segments, rotation, 1.0f);
}

void RiderMeshBuilder::Rounded(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
  // A squared-off ellipsoid: flat faces with chamfered edges and corners, which catch the light like a
  // bevel where a box's edge would cut a hard line through the silhouette.
  Ellipsoid(center, size * 0.5f, 4, 8, rotation, 0.35f);
}

void RiderMeshBuilder::Ellipsoid(const glm::vec3& center, const glm::vec3& radii, int rings, int segments,
                                 const glm::quat& rotation, float roundness) {
  // Works on the magnitude and restores the sign, since pow of a negative base with a fractional
  // exponent is NaN. At 0.35, 0.707 becomes about 0.89, which pushes the corners outwards.
  auto power = [roundness](float v) { return std::copysign(std::pow(std::abs(v), roundness), v); };
  auto point = [&](int ring, int segment) {
    const float phi = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float theta = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const float across = power(std::sin(phi));
    const glm::vec3 unit(across * power(std::cos(theta)), power(std::cos(phi)), across * power(std::sin(theta)));
    return center + rotation * (unit * radii);
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
      // At the poles two corners of the quad coincide, a and b at the top, c and d at the bottom,
      // so one triangle is enough.
      if (r == 0)
        builder_.AddTriangle(a, c, d);
      else if (r == rings - 1)
        builder_.AddTriangle(a, b, d);
      else
        builder_.AddQuad(a, b, c, d);
    }
  }
  Tag();
}

void RiderMeshBuilder::Dome(const glm::vec3& center, const glm::vec3& radii, int rings, int segments,
                            const glm::quat& rotation, bool lined) {
  auto point = [&](int ring, int segment) {
    // phi stops at a quarter turn, so the last ring is the open rim and needs no closing
    // triangles.
    const float phi = glm::half_pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float theta = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const glm::vec3 unit(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
    return center + rotation * (unit * radii);
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
      if (r == 0)
        builder_.AddTriangle(a, c, d);
      else
        builder_.AddQuad(a, b, c, d);
      // The lining repeats the same corners in reverse order, so its faces point inwards.
      if (!lined) continue;
      if (r == 0)
        builder_.AddTriangle(a, d, c);
      else
        builder_.AddQuad(a, d, c, b);
    }
  Tag();
}

void RiderMeshBuilder::CylinderX(const glm::vec3& center, float radius, float width, int segments) {
  builder_.SetPose(center, glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)));
  builder_.AddCylinder(glm::vec3(0.0f), radius, width, segments, false);
  builder_.SetPose(glm::vec3(0.0f));
  Tag();
}

void RiderMeshBuilder::Finish() { builder_.Finish(); }
