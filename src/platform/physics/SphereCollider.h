#pragma once
#include "platform/physics/Collider.h"

namespace kt {

// A sphere; the object's largest scale factor scales its radius.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  glm::vec3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;
  bool mirrorSymmetric() const override { return true; }

  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace kt
