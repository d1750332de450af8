#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kt {

class GameObject;

// Pose of a scene object relative to its parent. World values are derived through the parent chain.
//
// Euler angles are in degrees: setting (x, y, z) yaws by y about world up, then pitches by x, then rolls by
// z (q = Qy * Qx * Qz). Reading returns each angle in [0, 360), the pitch within [0, 90] or [270, 360).
// forward = rotation * (0, 0, 1), right = rotation * (1, 0, 0), up = rotation * (0, 1, 0).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Changed();
  }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Changed();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Changed();
  }
  glm::vec3 localEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEuler(degrees);
    Changed();
  }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns the object so that forward points along `direction` (up kept as close to world up as possible).
  void SetForward(const glm::vec3& direction);

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // Directions ignore scale; vectors are scaled.
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
  }
  glm::vec3 TransformVector(const glm::vec3& local) const { return rotation() * (lossyScale() * local); }

  enum class Space { Self, World };
  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  // Rotates position and orientation about a world point and world axis.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns forward towards the world point `target`, up towards `worldUp`.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
  static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

  // Mirrors of world poses (the physics world's static colliders) watch the transforms they follow: any
  // change of a watched transform advances watchedRevision(), so a mirror can skip its pose checks for as
  // long as the revision stands still. Watching cannot be undone; a stale watch only costs a check.
  void Watch() { watched_ = true; }
  static std::uint64_t watchedRevision() { return watchedRevision_; }

 private:
  friend class GameObject;  // a new parent moves the world pose
  void Changed() {
    if (watched_) ++watchedRevision_;
  }
  static inline std::uint64_t watchedRevision_ = 0;
  bool watched_ = false;
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace kt
