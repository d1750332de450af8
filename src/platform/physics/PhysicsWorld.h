#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

class Collider;
class Rigidbody;
class Scene;
namespace physics {
class Simulation;
}

// The physics of one scene, reached through scene.System<kt::PhysicsWorld>().
//
// Each fixed step: colliders and bodies take over the poses their objects were given since the last step,
// the simulation advances by exactly one step, dynamic bodies write their poses back to their objects, and
// then trigger reports go out (see Collider). Stepping is deterministic: the same scene built the same way
// and driven by the same inputs follows the same trajectory.
//
// Queries see the colliders as they stand when the query is made (static colliders moved since the last
// step included; bodies where the last step left them). By default they skip triggers (QueryFilter).
// Rays and swept spheres that start inside a collider do not meet that collider.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  // The closest collider along the ray within maxDistance (direction need not be unit length).
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
               const QueryFilter& filter = {});
  // Every collider along the ray, one hit each (its nearest point), nearest first. `hits` is cleared and
  // refilled, so a caller that keeps its vector does not allocate once it has grown. Returns the count.
  int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                 float maxDistance = kInfinity, const QueryFilter& filter = {});
  // The first collider met by a sphere of `radius` swept from origin along direction.
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                  float maxDistance = kInfinity, const QueryFilter& filter = {});

  // Time spent inside Bullet's own step so far, less the game's callbacks that Bullet makes in it (the pair
  // filter, the triggers, the materials): benchmarks set the game's cost beside it, measured in the same frames.
  double bulletStepSeconds() const;

  void FixedStep(float dt) override;
  void OnComponentDestroyed(Component& component) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Refresh(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Refresh(Rigidbody& body);
  Bounds BoundsOf(const Collider& collider);

  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<physics::Simulation> sim_;
};

}  // namespace kt
