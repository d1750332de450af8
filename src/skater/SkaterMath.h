#pragma once
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Small rotation helpers of the rider's steps. Angles in degrees; headings as in the scene (0 faces +z,
// 90 faces +x).
namespace SkaterMath {

// A yaw of `degrees` about world up.
inline glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// The shortest rotation that takes direction `from` onto direction `to`.
inline glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  const float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return glm::quat(1, 0, 0, 0);
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis across them.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 0, 1), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 c = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// Normalised interpolation from `a` towards `b` by `t`, along the shorter way.
inline glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(a * (1.0f - t) + b * t);
}

// Direction of a stick deflection: atan2(x, y), 0 straight up, positive to the right.
inline float StickAngle(const glm::vec2& stick) { return glm::degrees(std::atan2(stick.x, stick.y)); }

// An angle read in [0, 360) mapped to (-180, 180].
inline float SignedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// A roll of about ±90°: the board stands on its side (riding a wall).
inline bool IsOnSide(float rollDegrees) {
  return (rollDegrees > 89.0f && rollDegrees < 91.0f) || (rollDegrees > 269.0f && rollDegrees < 271.0f);
}

// Tilted more than 60° by an angle read in [0, 360).
inline bool IsTilted(float degrees) { return degrees > 60.0f && degrees < 300.0f; }

}  // namespace SkaterMath
