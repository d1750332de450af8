#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {

namespace physics {
struct BodyEntry;
class Simulation;
}  // namespace physics

// Makes its object a rigid body moved by the physics step. Its shape is made of the non-trigger colliders
// on its object and on descendants that have no Rigidbody of their own; with one collider its centre of
// mass is that collider's centre, with several the object's origin.
//
// Each fixed step the body starts from its object's pose (so the game may move or turn the object between
// steps, keeping the velocity), is stepped, and writes its new pose back to the object. A kinematic body
// is not moved by the physics: it follows its object, pushes dynamic bodies and reports triggers.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float kilograms);
  // Linear drag: every step the velocity is divided by (1 + drag × step length).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  // The same for the angular velocity.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Keeps the physics from turning the body: contacts and forces never rotate it, its angular velocity
  // stays zero, and the object's rotation is the game's alone.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // World units per second at the centre of mass.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // A continuous force in newtons at the centre of mass, acting during the next physics step: that step
  // changes the velocity by force / mass × step length. Forces added in the same step add up.
  void AddForce(const glm::vec3& force);

 private:
  friend class PhysicsWorld;
  friend class physics::Simulation;
  void OnEnable() override;
  void OnDisable() override;
  void SettingsChanged();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  // Velocities while the body is not in the physics world; the world holds them while it is.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 force_{0.0f};                // added since the last step
  physics::BodyEntry* entry_ = nullptr;  // owned by the scene's PhysicsWorld while enabled
};

}  // namespace kt
