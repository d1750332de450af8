#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/physics/Bounds.h"
#include "platform/scene/Component.h"

class btCollisionShape;

namespace kt {

class Rigidbody;
namespace physics {
struct ColliderEntry;
class Simulation;
class TriggerReports;
}  // namespace physics

// A collision shape on a scene object. It follows the object's world pose and scale (a negative scale
// mirrors it), also while the object is moved, turned or rescaled at run time. It belongs to the nearest
// Rigidbody on its object or an ancestor; without one it is static. Only colliders whose object is active
// and that are enabled take part in contacts, triggers and queries.
//
// A trigger does not push anything: each fixed step, after the physics step, every component on its object
// hears OnTriggerEnter / OnTriggerStay / OnTriggerExit with the other collider, and the other collider's
// object hears the same with the trigger. Enter comes on the first step of an overlap, stay on every later
// step, exit on the first step without it (also when either collider is disabled, its object is
// deactivated or it is destroyed). As with contacts, a pair only reports when at least one side belongs to
// a Rigidbody (kinematic ones included), and colliders of the same body never report against each other.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Friction and bounciness of touching colliders are averaged for their contact (see FrictionCombine).
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  // How a contact combines the two frictions: their average, or the smaller one when either collider asks
  // for it (a wheel rolls as freely on rough concrete as on smooth).
  enum class FrictionCombine { Average, Minimum };
  FrictionCombine frictionCombine() const { return frictionCombine_; }
  void SetFrictionCombine(FrictionCombine combine) { frictionCombine_ = combine; }

  const std::string& tag() const;
  Rigidbody* attachedRigidbody() const;
  // The world box around the collider; empty at the object's position while the collider is off.
  Bounds bounds() const;

 protected:
  Collider() = default;
  Collider(const Collider& other);
  // Subclasses call this after a change of their shape's parameters.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class physics::Simulation;
  friend class physics::TriggerReports;
  void OnEnable() final;
  void OnDisable() final;
  // Offset of the shape's centre in the object's own (scaled) frame.
  virtual glm::vec3 shapeCenter() const { return glm::vec3(0.0f); }
  // The Bullet shape for an object of `lossyScale`, centred on shapeCenter(); null when it has no volume.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const = 0;
  // True when the shape is its own mirror image (spheres, boxes, capsules): a scale that only changes sign,
  // as when a rider switches stance, keeps the shape and only moves it.
  virtual bool mirrorSymmetric() const { return false; }

  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  FrictionCombine frictionCombine_ = FrictionCombine::Average;
  physics::ColliderEntry* entry_ = nullptr;  // owned by the scene's PhysicsWorld while enabled
  std::uint64_t serial_ = 0;                 // order of first registration; orders trigger reports
};

}  // namespace kt
