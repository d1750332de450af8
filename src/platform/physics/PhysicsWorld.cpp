/*
 * Connects scene components to the simulation that does the physics work. Add registers a collider
 * or body and stores the returned entry in the component, Refresh queues that entry after a
 * change, and Remove unregisters it and clears the pointer. Refresh and Remove dereference the
 * entry, so the component must be registered when they are called.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/GameObject.h"

namespace kt {

using bullet::Pose;
using bullet::ToGlm;

// gravity_ is declared before sim_, so it already holds its default when the simulation is built
// from it.
PhysicsWorld::PhysicsWorld(Scene&) : sim_(std::make_unique<physics::Simulation>(gravity_)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  sim_->SetGravity(gravity);
}

void PhysicsWorld::FixedStep(float dt) { sim_->Step(dt); }

double PhysicsWorld::bulletStepSeconds() const { return sim_->bulletSeconds; }

void PhysicsWorld::OnComponentDestroyed(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    if (collider->entry_) Remove(*collider);
    // Outside the entry check, so a collider disabled before its destruction is forgotten too.
    sim_->triggers.Forget(*collider);
  } else if (auto* body = dynamic_cast<Rigidbody*>(&component)) {
    if (body->entry_) Remove(*body);
  }
}

void PhysicsWorld::Add(Collider& collider) { collider.entry_ = &sim_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
  sim_->Remove(*collider.entry_);
  collider.entry_ = nullptr;
}

void PhysicsWorld::Refresh(Collider& collider) { sim_->Queue(*collider.entry_); }

void PhysicsWorld::Add(Rigidbody& body) {
  body.entry_ = &sim_->Add(body);
  sim_->RequeueSubtree(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  sim_->Remove(*body.entry_);
  body.entry_ = nullptr;
}

void PhysicsWorld::Refresh(Rigidbody& body) { sim_->Queue(*body.entry_); }

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
  sim_->Flush();
  const physics::ColliderEntry* entry = collider.entry_;
  const Transform& t = collider.transform();
  if (!entry || entry->role == physics::Role::None) return {t.position(), t.position()};
  // From the objects' current poses, so that a move since the last step shows at once.
  btTransform pose;
  // A part's stored pose is relative to its body: with the body unrotated at (0, 2, 0) and a part
  // offset of (1, 0, 0), the shape is placed at (1, 2, 0).
  if (entry->role == physics::Role::Part) {
    const Transform& bodyTransform = entry->body->rigidbody->transform();
    pose = Pose(bodyTransform.position(), bodyTransform.rotation()) * entry->partPose;
  } else {
    pose = Pose(t.TransformPoint(collider.shapeCenter()), t.rotation());
  }
  btVector3 min, max;
  entry->shape->getAabb(pose, min, max);
  return {ToGlm(min), ToGlm(max)};
}

}  // namespace kt
