#include "platform/physics/TriggerDispatcher.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/Simulation.h"

namespace kt::physics {
namespace {

// The convex pieces of a collision object: the object's own shape, or each child of a body's compound.
struct Pieces {
  const btCollisionObject& object;
  const btCompoundShape* compound = nullptr;

  explicit Pieces(const btCollisionObject& o) : object(o) {
    if (o.getCollisionShape()->isCompound()) compound = static_cast<const btCompoundShape*>(o.getCollisionShape());
  }
  bool convex() const {
    if (!compound) return object.getCollisionShape()->isConvex();
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (!compound->getChildShape(i)->isConvex()) return false;
    return true;
  }
  int count() const { return compound ? compound->getNumChildShapes() : 1; }
  // Bullet's child index (-1 for a plain shape), as contacts carry it.
  int index(int i) const { return compound ? i : -1; }
  const btConvexShape& shape(int i) const {
    return *static_cast<const btConvexShape*>(compound ? compound->getChildShape(i) : object.getCollisionShape());
  }
  btTransform pose(int i) const {
    return compound ? object.getWorldTransform() * compound->getChildTransform(i) : object.getWorldTransform();
  }
};

// GJK alone, without the penetration depth: the shapes' cores (without their margins) are measured, and the
// shapes overlap when the cores are inside each other or closer than the two margins.
bool Overlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
    return result.distance <= a.getMargin() + b.getMargin();
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration& configuration, Simulation& simulation)
    : btCollisionDispatcher(&configuration), simulation_(simulation) {
  setNearCallback(&NearCallback);
  // The list of contact manifolds grows with the busiest step so far: room for a park full of riders.
  m_manifoldsPtr.reserve(1024);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  auto isTrigger = [](const btCollisionObject& o) {
    const ColliderEntry* entry = EntryOf(o);
    return entry && entry->trigger;
  };
  if (isTrigger(a) || isTrigger(b)) {
    CallbackTime time;  // the game's handling of triggers, not Bullet's
    if (!dispatcher.needsCollision(&a, &b)) return;
    if (static_cast<TriggerDispatcher&>(dispatcher).ReportOverlaps(a, b, time)) return;
  }
  defaultNearCallback(pair, dispatcher, info);
}

bool TriggerDispatcher::ReportOverlaps(const btCollisionObject& a, const btCollisionObject& b, CallbackTime& time) {
  const Pieces pa(a), pb(b);
  if (!pa.convex() || !pb.convex()) return false;
  for (int i = 0; i < pa.count(); ++i) {
    for (int j = 0; j < pb.count(); ++j) {
      // The overlap test is the narrow phase Bullet would otherwise run, in a cheaper form: Bullet's time.
      if (!time.Bullets([&] { return Overlap(pa.shape(i), pa.pose(i), pb.shape(j), pb.pose(j)); })) continue;
      Collider* ca = simulation_.ColliderAt(a, pa.index(i));
      Collider* cb = simulation_.ColliderAt(b, pb.index(j));
      if (ca && cb) simulation_.triggers.Add(*ca, *cb);
    }
  }
  return true;
}

}  // namespace kt::physics
