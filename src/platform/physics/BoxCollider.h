#pragma once
#include "platform/physics/Collider.h"

namespace kt {

// A box of `size` (in the object's own units) centred on `center`.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 private:
  glm::vec3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;
  bool mirrorSymmetric() const override { return true; }

  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace kt
