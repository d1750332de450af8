#pragma once
#include <glm/glm.hpp>
#include <limits>

#include "platform/scene/Layers.h"

namespace kt {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a ray or sphere cast met.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};   // where the ray (or the swept sphere's surface) touched the collider
  glm::vec3 normal{0.0f};  // surface normal there, facing the caster
  float distance = 0.0f;   // how far the origin travelled along the direction until the touch

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;  // the collider's attached body, if any
};

// Whether a query meets trigger volumes. Casts ignore them unless asked: probes look for surfaces, and a
// rider's own sensor spheres sit right where its probes start.
enum class QueryTriggers { Ignore, Collide };

struct QueryFilter {
  unsigned layerMask = kAllLayers;  // colliders whose object's layer bit is not set are not seen
  QueryTriggers triggers = QueryTriggers::Ignore;
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace kt
