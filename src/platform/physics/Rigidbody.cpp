/*
 * Holds a body's settings and motion and passes them to the physics world while the body is
 * registered. Setters store the value first, then SettingsChanged queues a refresh if there is an
 * entry. Velocities skip that queue: they go straight to the Bullet body when it exists, and are
 * read back from it.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Scene.h"

namespace kt {

using bullet::ToBt;
using bullet::ToGlm;

// A copy starts at rest: velocities and pending forces belong to the original's motion.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour<Rigidbody>(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      freezeRotation_(other.freezeRotation_) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
  if (entry_) scene().System<PhysicsWorld>().Remove(*this);
}

void Rigidbody::SettingsChanged() {
  if (entry_) scene().System<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetMass(float kilograms) {
  // The floor keeps the mass above zero: SetMass(0) stores 1e-7, and so does a negative value.
  mass_ = std::max(kilograms, 1e-7f);
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  // Zero goes to both the stored and the live angular velocity, so unfreezing later does not bring
  // the old spin back.
  if (freeze) SetAngularVelocity(glm::vec3(0.0f));
  SettingsChanged();
}

glm::vec3 Rigidbody::velocity() const {
  return entry_ && entry_->body ? ToGlm(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  if (entry_ && entry_->body) entry_->body->setLinearVelocity(ToBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
  return entry_ && entry_->body ? ToGlm(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  const glm::vec3 v = freezeRotation_ ? glm::vec3(0.0f) : velocity;
  angularVelocity_ = v;
  if (entry_ && entry_->body) entry_->body->setAngularVelocity(ToBt(v));
}

// Only accumulates: two calls with (0, 10, 0) add (0, 20, 0) to force_, and the Bullet body is not
// touched here.
void Rigidbody::AddForce(const glm::vec3& force) { force_ += force; }

}  // namespace kt
