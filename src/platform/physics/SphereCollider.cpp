/*
 * Turns a radius into a Bullet sphere on request; each setter stores its value before calling
 * ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PrimitiveShapes.h"

namespace kt {

void SphereCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& lossyScale) const {
  // The centre is left out of the shape; radius 0.5 at scale (1, 2, 3) hands 1.5 to Extent.
  return std::make_unique<btSphereShape>(physics::Extent(radius_ * physics::LargestScale(lossyScale)));
}

}  // namespace kt
