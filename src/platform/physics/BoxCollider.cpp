#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PrimitiveShapes.h"

namespace kt {

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& lossyScale) const {
  const glm::vec3 s = size_ * lossyScale * 0.5f;
  const btVector3 half(physics::Extent(s.x), physics::Extent(s.y), physics::Extent(s.z));
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet keeps the margin inside the box; it may not exceed the thinnest half extent.
  box->setMargin(std::min(physics::kBoxMargin, half[half.minAxis()]));
  return box;
}

}  // namespace kt
