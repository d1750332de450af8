/*
 * Builds a Bullet capsule from the collider's radius, height, axis and scale. Each setter stores
 * its value and calls ShapeChanged, so that a collider already in the physics world is refreshed.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PrimitiveShapes.h"

namespace kt {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& lossyScale) const {
  const int axis = static_cast<int>(direction_);
  const glm::vec3 s = glm::abs(lossyScale);
  // The two axes across the capsule, wrapping round: for Y (1) these are Z (2) and X (0).
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The radius comes first because the straight part depends on it: height 2 with radius 0.5
  // leaves 1.
  const float radius = physics::Extent(radius_ * across);
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(std::abs(height_) * s[axis] - 2.0f * radius, 0.0f);
  switch (direction_) {
    case Direction::X:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case Direction::Y:
      return std::make_unique<btCapsuleShape>(radius, straight);
    case Direction::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
  }
  return nullptr;
}

}  // namespace kt
