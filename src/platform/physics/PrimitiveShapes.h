#pragma once
// Shape sizes for the primitive colliders. Only the physics layer includes this.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace kt::physics {

// Shapes never shrink below this (a jib scaled to zero keeps a sliver Bullet can work with).
constexpr float kMinimumExtent = 1e-4f;
// Bullet's usual collision margin; thin boxes get a thinner one.
constexpr float kBoxMargin = 0.04f;

inline float Extent(float value) { return std::max(std::abs(value), kMinimumExtent); }
inline float LargestScale(const glm::vec3& s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }

}  // namespace kt::physics
