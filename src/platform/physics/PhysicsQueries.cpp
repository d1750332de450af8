#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCasts.h"
#include "platform/physics/Simulation.h"
#include "platform/physics/SweptSphere.h"
#include "platform/scene/GameObject.h"

namespace kt {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

using physics::BodyEntry;
using physics::ColliderEntry;
using physics::ObjectKind;
using physics::Simulation;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool LayerSeen(const Collider& collider, const QueryFilter& filter) {
  return (filter.layerMask & LayerBit(collider.gameObject().layer())) != 0;
}

// Whether a query may look at `object` at all; the parts of a body are checked hit by hit. A query that
// skips triggers never meets one (Trees).
bool MaySee(const btCollisionObject& object, const QueryFilter& filter) {
  if (object.getUserIndex() == static_cast<int>(ObjectKind::Body))
    return static_cast<const BodyEntry*>(object.getUserPointer())->solid();
  return LayerSeen(*static_cast<const ColliderEntry*>(object.getUserPointer())->collider, filter);
}

// Where a query looks: the solid objects alone, or with the triggers everything in the broadphase.
physics::CastTrees Trees(Simulation& sim, const QueryFilter& filter) {
  if (filter.triggers == QueryTriggers::Ignore) return {&sim.solids, nullptr};
  return {&sim.broadphase.m_sets[0], &sim.broadphase.m_sets[1]};
}

// The collider a hit belongs to, if the filter lets it through.
Collider* HitCollider(const Simulation& sim, const btCollisionObject& object,
                      const btCollisionWorld::LocalShapeInfo* info, const QueryFilter& filter) {
  Collider* collider = sim.ColliderAt(object, info ? info->m_triangleIndex : -1);
  if (!collider) return nullptr;
  if (object.getUserIndex() == static_cast<int>(ObjectKind::Body) && !LayerSeen(*collider, filter)) return nullptr;
  return collider;
}

// The stretch [near, far] of a ray that lies in the padded box around everything in the world: an
// unbounded cast becomes a finite segment without losing precision. False when it misses the box.
bool ClipToWorld(const btBroadphaseInterface& broadphase, const glm::vec3& origin, const glm::vec3& dir,
                 float maxDistance, float pad, float& near, float& far) {
  btVector3 min, max;
  broadphase.getBroadphaseAabb(min, max);
  near = 0.0f;
  far = maxDistance;
  return physics::ClipLineToBox(origin, dir, ToGlm(min) - glm::vec3(pad), ToGlm(max) + glm::vec3(pad), near, far);
}

// Bullet reports ray normals on a scaled mesh as if the mesh were unscaled; scale them properly and
// turn every normal towards the caster.
glm::vec3 SurfaceNormal(const btCollisionObject& object, btVector3 normal, const glm::vec3& dir) {
  const btCollisionShape& shape = *object.getCollisionShape();
  if (shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
    const btMatrix3x3& basis = object.getWorldTransform().getBasis();
    const btVector3 local = basis.transpose() * normal;
    normal = basis * (local / shape.getLocalScaling());
  }
  glm::vec3 n = glm::normalize(ToGlm(normal));
  return glm::dot(n, dir) > 0.0f ? -n : n;
}

// Collects ray hits: the closest one, or with `all` the closest of every collider. While collecting, a
// hit's distance holds Bullet's fraction of the cast segment.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const Simulation& sim, const QueryFilter& filter, const glm::vec3& dir, std::vector<RaycastHit>* all)
      : sim_(sim), filter_(filter), dir_(dir), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MaySee(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btCollisionObject& object = *result.m_collisionObject;
    Collider* collider = HitCollider(sim_, object, result.m_localShapeInfo, filter_);
    if (!collider) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const RaycastHit hit{collider, {}, SurfaceNormal(object, normal, dir_), result.m_hitFraction};
    if (!all_) {
      best = hit;
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = &object;
      return m_closestHitFraction;
    }
    // A mesh reports every triangle it crosses: keep each collider's nearest.
    auto same = std::find_if(all_->begin(), all_->end(), [&](const RaycastHit& h) { return h.collider == collider; });
    if (same == all_->end()) {
      all_->push_back(hit);
    } else if (hit.distance < same->distance) {
      *same = hit;
    }
    return 1.0f;
  }

  RaycastHit best;

 private:
  const Simulation& sim_;
  const QueryFilter& filter_;
  glm::vec3 dir_;
  std::vector<RaycastHit>* all_;
};

// The closest hit of a swept sphere. Colliders the sphere already touches where it starts are passed
// over, as they are by rays (Bullet reports them at the very start of the sweep).
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const Simulation& sim, const QueryFilter& filter, float startsTouching)
      : sim_(sim), filter_(filter), startsTouching_(startsTouching) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MaySee(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitFraction <= startsTouching_ || result.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    Collider* collider = HitCollider(sim_, *result.m_hitCollisionObject, result.m_localShapeInfo, filter_);
    if (!collider) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    collider_ = collider;
    point_ = result.m_hitPointLocal;  // a world point, despite the name
    normal_ = normalInWorldSpace
                  ? result.m_hitNormalLocal
                  : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  Collider* collider_ = nullptr;
  btVector3 point_{0, 0, 0};
  btVector3 normal_{0, 0, 0};

 private:
  const Simulation& sim_;
  const QueryFilter& filter_;
  float startsTouching_;  // as a fraction of the sweep
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           const QueryFilter& filter) {
  sim_->Flush();
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return false;
  const glm::vec3 dir = direction / length;
  float near = 0.0f, far = 0.0f;
  if (!ClipToWorld(sim_->broadphase, origin, dir, maxDistance, 1.0f, near, far)) return false;
  RayCollector collector(*sim_, filter, dir, nullptr);
  physics::CastRay(Trees(*sim_, filter), sim_->castStack, ToBt(origin + dir * near), ToBt(origin + dir * far), collector);
  if (!collector.best.collider) return false;
  hit = collector.best;
  hit.distance = near + hit.distance * (far - near);
  hit.point = origin + dir * hit.distance;
  return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                             float maxDistance, const QueryFilter& filter) {
  hits.clear();
  sim_->Flush();
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return 0;
  const glm::vec3 dir = direction / length;
  float near = 0.0f, far = 0.0f;
  if (!ClipToWorld(sim_->broadphase, origin, dir, maxDistance, 1.0f, near, far)) return 0;
  RayCollector collector(*sim_, filter, dir, &hits);
  physics::CastRay(Trees(*sim_, filter), sim_->castStack, ToBt(origin + dir * near), ToBt(origin + dir * far), collector);
  for (RaycastHit& h : hits) {
    h.distance = near + h.distance * (far - near);
    h.point = origin + dir * h.distance;
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return static_cast<int>(hits.size());
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, const QueryFilter& filter) {
  if (!(radius > 0.0f)) return Raycast(origin, direction, hit, maxDistance, filter);
  sim_->Flush();
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return false;
  const glm::vec3 dir = direction / length;
  float near = 0.0f, far = 0.0f;
  if (!ClipToWorld(sim_->broadphase, origin, dir, maxDistance, radius + 1.0f, near, far)) return false;
  const float skin = 1e-5f;
  SweepCollector collector(*sim_, filter, skin / std::max(far - near, skin));
  physics::CastSphere(Trees(*sim_, filter), sim_->castStack, radius, ToBt(origin + dir * near), ToBt(origin + dir * far), skin, collector);
  if (!collector.collider_) return false;
  hit.collider = collector.collider_;
  hit.distance = near + collector.m_closestHitFraction * (far - near);
  hit.point = ToGlm(collector.point_);
  hit.normal = glm::normalize(ToGlm(collector.normal_));
  if (glm::dot(hit.normal, dir) > 0.0f) hit.normal = -hit.normal;
  return true;
}

}  // namespace kt
