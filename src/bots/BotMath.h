#pragma once
#include <cmath>

#include <glm/glm.hpp>

// Plane geometry of the bot driver: headings on the ground, angles in degrees.
namespace BotMath {

// "No point set".
inline constexpr glm::vec3 kNoPos{0.0f};

inline glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

// The unsigned angle between two vectors, 0 … 180; 0 when either is zero.
inline float Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la <= 0.0f || lb <= 0.0f) return 0.0f;
  return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

// The angle from `from` to `to`, positive when `to` lies to the right (heading 90° is right of 0°).
inline float SignedAngle(const glm::vec3& from, const glm::vec3& to) {
  const float a = Angle(from, to);
  return glm::cross(from, to).y < 0.0f ? -a : a;
}

}  // namespace BotMath
