/*
 * Ties a collider to the scene's PhysicsWorld: enabling adds it, disabling removes it, and a
 * change of shape or trigger state refreshes it. These steps and the bounds depend on entry_,
 * which is set while the world holds the collider.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kt {

// The settings are copied but entry_ is not, since the copy has to be added to the world in its
// own right.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_),
      frictionCombine_(other.frictionCombine_) {}

Collider::~Collider() = default;

void Collider::OnEnable() { scene().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (entry_) scene().System<PhysicsWorld>().Remove(*this);
}

void Collider::ShapeChanged() {
  if (entry_) scene().System<PhysicsWorld>().Refresh(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetFriction(float friction) { friction_ = friction; }
void Collider::SetBounciness(float bounciness) { bounciness_ = bounciness; }

const std::string& Collider::tag() const { return gameObject().tag(); }

// The search starts at the collider's own object and goes up; a disabled body is passed over in
// favour of one further up.
Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (Rigidbody* body = o->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

Bounds Collider::bounds() const {
  // Outside the world there is no shape to measure, so the bounds shrink to a point at the
  // object's position.
  if (!entry_) {
    const glm::vec3 p = transform().position();
    return {p, p};
  }
  return scene().System<PhysicsWorld>().BoundsOf(*this);
}

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace kt
