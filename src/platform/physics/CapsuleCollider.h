#pragma once
#include "platform/physics/Collider.h"

namespace kt {

// A capsule along one local axis: `height` is its whole length, caps included (a height below two radii
// gives a sphere). The scale along the axis scales the height, the larger of the other two the radius.
class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

 private:
  glm::vec3 shapeCenter() const override { return center_; }
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;
  bool mirrorSymmetric() const override { return true; }

  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Direction::Y;
};

}  // namespace kt
