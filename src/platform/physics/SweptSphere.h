#pragma once
// Where a moving sphere first touches a primitive shape, worked out in closed form. Probes cast rays and
// spheres many times a step; Bullet answers them by iterating a general convex cast per shape and per
// triangle, these answer them directly. Only the physics layer includes this.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <utility>

namespace kt::physics {

// A sphere of `radius` whose centre moves from `origin` along the unit `dir` for `length`; a radius of 0
// is a ray.
struct SphereSweep {
  glm::vec3 origin{0.0f};
  glm::vec3 dir{0.0f, 0.0f, 1.0f};
  float length = 0.0f;
  float radius = 0.0f;
};

// Inside: the sphere already overlaps the shape (touching included) where it starts; queries pass such
// shapes over, as a probe passes over the caster's own body.
enum class Touch { Miss, Inside, Hit };

struct SweepContact {
  float distance = 0.0f;   // how far the centre travelled until the touch
  glm::vec3 normal{0.0f};  // the shape's outward normal at the touch
};

// Narrows [near, far] to the stretch of the line origin + t·dir that lies in the box lo…hi; false when none is
// left. `entryAxis`, when given, is the axis whose faces the line enters through last (-1 when no face
// narrows `near`). `inverseDir` (1 / dir on each axis), when given, spares the divisions to a caller that
// clips one line against many boxes.
// Inline: the casts' walk through the broadphase clips against every box it passes.
inline bool ClipLineToBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi,
                          float& near, float& far, int* entryAxis = nullptr, const glm::vec3* inverseDir = nullptr) {
  if (entryAxis) *entryAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(dir[i]) < 1e-12f) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float t0 = inverseDir ? (lo[i] - origin[i]) * (*inverseDir)[i] : (lo[i] - origin[i]) / dir[i];
    float t1 = inverseDir ? (hi[i] - origin[i]) * (*inverseDir)[i] : (hi[i] - origin[i]) / dir[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) {
      near = t0;
      if (entryAxis) *entryAxis = i;
    }
    far = std::min(far, t1);
    if (near > far) return false;
  }
  return true;
}

// A ball of `ballRadius` around `centre`.
Touch SweepBall(const SphereSweep& sweep, const glm::vec3& centre, float ballRadius, SweepContact& contact);
// A capsule: every point within `capsuleRadius` of the segment a–b.
Touch SweepCapsule(const SphereSweep& sweep, const glm::vec3& a, const glm::vec3& b, float capsuleRadius,
                   SweepContact& contact);
// A box centred on the origin along the axes, with half extents `half`.
Touch SweepBox(const SphereSweep& sweep, const glm::vec3& half, SweepContact& contact);
// A triangle, seen from both sides; a sliver of no area is never touched. A ray never starts inside one.
Touch SweepTriangle(const SphereSweep& sweep, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                    SweepContact& contact);

}  // namespace kt::physics
