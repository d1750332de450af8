#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace kt {
namespace {

const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Pose arithmetic skips identity factors so that values under an untransformed parent read back bit-exactly.
glm::vec3 Rotated(const glm::quat& q, const glm::vec3& v) { return q == kIdentity ? v : q * v; }
glm::vec3 Scaled(const glm::vec3& s, const glm::vec3& v) { return s == glm::vec3(1.0f) ? v : s * v; }
glm::vec3 Unscaled(const glm::vec3& s, const glm::vec3& v) {
  if (s == glm::vec3(1.0f)) return v;
  auto safe = [](float f) { return f == 0.0f ? 0.0f : 1.0f / f; };
  return v * glm::vec3(safe(s.x), safe(s.y), safe(s.z));
}

glm::vec3 Moved(const glm::vec3& v, const glm::vec3& by) { return by == glm::vec3(0.0f) ? v : v + by; }

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  if (!p) return localRotation_;
  const glm::quat pr = p->rotation();
  return pr == kIdentity ? localRotation_ : glm::normalize(pr * localRotation_);
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  if (!p) return localScale_;
  const glm::vec3 parentScale = p->lossyScale();
  if (localRotation_ == kIdentity) return parentScale * localScale_;
  // The parent's scale as this object's own axes see it: a child turned a quarter turn under a parent
  // scaled (2, 1, 1) is 2 long along its own z. Exact for quarter turns; other turns under an unevenly
  // scaled parent skew the child, and this is the nearest scale along its axes.
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  glm::vec3 seen;
  for (int i = 0; i < 3; ++i) seen[i] = glm::dot(axes[i] * axes[i], parentScale);
  return seen * localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  Changed();
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = parent();
  const glm::quat q = glm::normalize(world);
  if (!p) {
    localRotation_ = q;
  } else {
    const glm::quat pr = p->rotation();
    localRotation_ = pr == kIdentity ? q : glm::normalize(glm::inverse(pr) * q);
  }
  Changed();
}

void Transform::SetForward(const glm::vec3& direction) { SetRotation(LookRotation(direction)); }

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.0f);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  const glm::vec3 inParent = Moved(Rotated(localRotation_, Scaled(localScale_, local)), localPosition_);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const Transform* p = parent();
  const glm::vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  const glm::vec3 offset = Moved(inParent, -localPosition_);
  return Unscaled(localScale_, Rotated(glm::inverse(localRotation_), offset));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat r = FromEuler(eulerDegrees);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * r);
    Changed();
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
  const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * r);
    Changed();
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 d = target - position();
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(LookRotation(d, worldUp));
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
  const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
  const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // For R = Ry * Rx * Rz: R(1,2) = -sin x, R(1,0) = cos x sin z, R(1,1) = cos x cos z,
  // R(0,2) = sin y cos x, R(2,2) = cos y cos x (row, column). GLM matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x, y, z;
  x = std::asin(sinX);
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll share one axis; put it all into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Forward parallel to up: pick any right axis perpendicular to forward.
    r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  }
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace kt
