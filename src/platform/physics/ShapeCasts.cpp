#include "platform/physics/ShapeCasts.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>

#include "platform/physics/SweptSphere.h"

namespace kt::physics {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// The sweep seen from the frame of `pose`.
SphereSweep InFrame(const SphereSweep& sweep, const btTransform& pose) {
  const btTransform toLocal = pose.inverse();
  return {ToGlm(toLocal * ToBt(sweep.origin)), ToGlm(toLocal.getBasis() * ToBt(sweep.dir)), sweep.length,
          sweep.radius};
}

// The part of a sweep that can still give a nearer hit than the one at `fraction` of it.
SphereSweep Nearer(SphereSweep sweep, float fraction) {
  sweep.length *= std::min(fraction, 1.0f);
  return sweep;
}

// The touch of a sweep (in the shape's frame) with a box, sphere or capsule; false for any other shape.
bool SweepPrimitive(const SphereSweep& s, const btCollisionShape& shape, Touch& touch, SweepContact& contact) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      touch = SweepBall(s, glm::vec3(0.0f), static_cast<const btSphereShape&>(shape).getRadius(), contact);
      return true;
    case BOX_SHAPE_PROXYTYPE:
      // Bullet keeps a box's margin inside its half extents.
      touch = SweepBox(s, ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), contact);
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      glm::vec3 tip(0.0f);
      tip[capsule.getUpAxis()] = capsule.getHalfHeight();
      touch = SweepCapsule(s, -tip, tip, capsule.getRadius(), contact);
      return true;
    }
    default:
      return false;
  }
}

bool IsPrimitive(const btCollisionShape& shape) {
  const int type = shape.getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// A compound answered piece by piece: only when every piece is a primitive.
bool PrimitiveCompound(const btCollisionShape& shape) {
  if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!IsPrimitive(*compound.getChildShape(i))) return false;
  return true;
}

// Walks the trees along the cast's path, the nearer of two boxes first, and hands every object whose box
// (grown by the cast's radius) the path reaches to `query.Visit`, which returns false to stop. The path
// ends at the nearest hit so far (`query.reach()`), so once something near is met the far parts of the
// trees are passed by.
template <class Query>
void WalkTrees(const CastTrees& trees, const SphereSweep& sweep, CastStack& stack, Query& query) {
  // Where the path enters the node's box, if it does so before `limit`.
  const glm::vec3 grown(sweep.radius);
  const glm::vec3 inverse = 1.0f / sweep.dir;
  auto enters = [&](const btDbvtNode& node, float limit, float& at) {
    at = 0.0f;
    return ClipLineToBox(sweep.origin, sweep.dir, ToGlm(node.volume.Mins()) - grown, ToGlm(node.volume.Maxs()) + grown,
                         at, limit, nullptr, &inverse);
  };
  for (const btDbvt* tree : trees) {
    float at = 0.0f;
    if (!tree || !tree->m_root || !enters(*tree->m_root, query.reach(), at)) continue;
    stack.clear();
    stack.push_back({tree->m_root, at});
    while (!stack.empty()) {
      const auto [node, entry] = stack.back();
      stack.pop_back();
      const float limit = query.reach();
      if (entry > limit) continue;
      if (node->isleaf()) {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
        if (!query.Visit(*static_cast<btCollisionObject*>(proxy->m_clientObject))) return;
        continue;
      }
      float t0 = 0.0f, t1 = 0.0f;
      const bool in0 = enters(*node->childs[0], limit, t0), in1 = enters(*node->childs[1], limit, t1);
      // The nearer child goes on top.
      if (in0 && in1 && t0 < t1) {
        stack.push_back({node->childs[1], t1});
        stack.push_back({node->childs[0], t0});
      } else {
        if (in0) stack.push_back({node->childs[0], t0});
        if (in1) stack.push_back({node->childs[1], t1});
      }
    }
  }
}

// What one object of the world answers to a sweep: its primitives in closed form, piece by piece for a
// compound (the piece's index goes with the hit, as Bullet reports it), the rest through `fallback`.
template <class Report, class Fallback>
void SweepObject(const SphereSweep& sweep, btCollisionObject& object, Report report, Fallback fallback) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  Touch touch = Touch::Miss;
  SweepContact contact;
  if (PrimitiveCompound(shape)) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      const btTransform piecePose = pose * compound.getChildTransform(i);
      SweepPrimitive(InFrame(sweep, piecePose), *compound.getChildShape(i), touch, contact);
      if (touch == Touch::Hit) report(contact, piecePose, i);
    }
  } else if (SweepPrimitive(InFrame(sweep, pose), shape, touch, contact)) {
    if (touch == Touch::Hit) report(contact, pose, -1);
  } else {
    fallback(shape, pose);
  }
}

// What a ray and a swept sphere share: the cast, its ends as Bullet takes them, and the results so far.
template <class Results>
class CastQuery {
 public:
  CastQuery(const SphereSweep& cast, const btVector3& from, const btVector3& to, Results& results)
      : cast_(cast), from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to), results_(results) {}

  // How far along the cast a nearer hit than the nearest so far can lie.
  float reach() const { return cast_.length * results_.m_closestHitFraction; }

 protected:
  // Hands `object` to `look` with the part of the cast still worth looking along, when the results want
  // to see it; false once nothing can come nearer (the walk stops).
  template <class Look>
  bool Offer(btCollisionObject& object, Look look) {
    if (results_.m_closestHitFraction == 0.0f) return false;
    if (results_.needsCollision(object.getBroadphaseHandle())) look(Nearer(cast_, results_.m_closestHitFraction));
    return true;
  }
  // The contact's fraction of the cast; false when it is no nearer than the nearest hit so far.
  bool Improves(const SweepContact& contact, float& fraction) const {
    fraction = contact.distance / cast_.length;
    return fraction < results_.m_closestHitFraction;
  }

  SphereSweep cast_;
  btTransform from_, to_;
  Results& results_;
};

class RayQuery : public CastQuery<btCollisionWorld::RayResultCallback> {
 public:
  using CastQuery::CastQuery;

  bool Visit(btCollisionObject& object) {
    return Offer(object, [&](const SphereSweep& ray) {
      SweepObject(
          ray, object,
          [&](const SweepContact& contact, const btTransform& pose, int piece) {
            float fraction = 0.0f;
            if (!Improves(contact, fraction)) return;
            btCollisionWorld::LocalShapeInfo info{-1, piece};
            btCollisionWorld::LocalRayResult hit(&object, piece >= 0 ? &info : nullptr,
                                                 pose.getBasis() * ToBt(contact.normal), fraction);
            results_.addSingleResult(hit, true);
          },
          [&](const btCollisionShape& shape, const btTransform& pose) {
            btCollisionWorld::rayTestSingle(from_, to_, &object, &shape, pose, results_);
          });
    });
  }
};

// The nearest triangle of a mesh that a sweep (in the mesh's frame) touches. Bullet hands the triangles
// unscaled; `scale` is the mesh's own.
class TriangleSweep : public btTriangleCallback {
 public:
  TriangleSweep(const SphereSweep& sweep, const btVector3& scale, float skin)
      : sweep_(sweep), scale_(scale), skin_(skin) {}

  void processTriangle(btVector3* triangle, int /*part*/, int index) override {
    SweepContact contact;
    if (SweepTriangle(sweep_, ToGlm(triangle[0] * scale_), ToGlm(triangle[1] * scale_), ToGlm(triangle[2] * scale_),
                      contact) != Touch::Hit ||
        contact.distance <= skin_)
      return;
    nearest_ = contact;
    triangle_ = index;
    // Only a nearer triangle matters now: the shorter sweep passes most of the others by early.
    sweep_.length = contact.distance;
  }
  // The nearest touch and its triangle (-1 when none was touched).
  const SweepContact& nearest() const { return nearest_; }
  int triangle() const { return triangle_; }

 private:
  SphereSweep sweep_;
  btVector3 scale_;
  float skin_;
  SweepContact nearest_;
  int triangle_ = -1;
};

class SphereQuery : public CastQuery<btCollisionWorld::ConvexResultCallback> {
 public:
  SphereQuery(const SphereSweep& sweep, const btVector3& from, const btVector3& to, float skin,
              btCollisionWorld::ConvexResultCallback& results)
      : CastQuery(sweep, from, to, results), sphere_(sweep.radius), skin_(skin) {}

  bool Visit(btCollisionObject& object) {
    return Offer(object, [&](const SphereSweep& sweep) {
      SweepObject(
          sweep, object,
          [&](const SweepContact& contact, const btTransform& pose, int piece) {
            if (contact.distance > skin_) Report(object, contact, pose, piece);
          },
          [&](const btCollisionShape& shape, const btTransform& pose) {
            if (!SweepMesh(object, shape, pose, sweep))
              btCollisionWorld::objectQuerySingle(&sphere_, from_, to_, &object, &shape, pose, results_, 0.0f);
          });
    });
  }

 private:
  // A triangle mesh, scaled or not, walked along the sweep's path through its own tree.
  bool SweepMesh(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                 const SphereSweep& sweep) {
    btBvhTriangleMeshShape* tree = nullptr;
    btVector3 scale(1.0f, 1.0f, 1.0f);
    if (shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
      tree = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(&shape));
    } else if (shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
      const auto& scaled = static_cast<const btScaledBvhTriangleMeshShape&>(shape);
      tree = const_cast<btScaledBvhTriangleMeshShape&>(scaled).getChildShape();
      scale = scaled.getLocalScaling();
    } else {
      return false;
    }
    const SphereSweep local = InFrame(sweep, pose);
    TriangleSweep triangles(local, scale, skin_);
    // Scaling maps the swept sphere's box onto a swept box in the unscaled tree.
    const btVector3 reach = btVector3(local.radius, local.radius, local.radius) / scale.absolute();
    const btVector3 start = ToBt(local.origin);
    const btVector3 end = ToBt(local.origin + local.dir * local.length);
    tree->performConvexcast(&triangles, start / scale, end / scale, -reach, reach);
    if (triangles.triangle() >= 0) Report(object, triangles.nearest(), pose, triangles.triangle());
    return true;
  }

  void Report(const btCollisionObject& object, const SweepContact& contact, const btTransform& pose, int index) {
    float fraction = 0.0f;
    if (!Improves(contact, fraction)) return;
    const btVector3 normal = pose.getBasis() * ToBt(contact.normal);
    const btVector3 touch = ToBt(cast_.origin + cast_.dir * contact.distance) - normal * cast_.radius;
    btCollisionWorld::LocalShapeInfo info{-1, index};
    btCollisionWorld::LocalConvexResult hit(&object, index >= 0 ? &info : nullptr, normal, touch, fraction);
    results_.addSingleResult(hit, true);
  }

  btSphereShape sphere_;
  float skin_;
};

SphereSweep Along(const btVector3& from, const btVector3& to, float radius) {
  const glm::vec3 path = ToGlm(to - from);
  const float length = glm::length(path);
  return {ToGlm(from), length > 0.0f ? path / length : glm::vec3(0.0f, 0.0f, 1.0f), length, radius};
}

}  // namespace

void CastRay(const CastTrees& trees, CastStack& stack, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& results) {
  const SphereSweep ray = Along(from, to, 0.0f);
  if (!(ray.length > 0.0f)) return;
  RayQuery query(ray, from, to, results);
  WalkTrees(trees, ray, stack, query);
}

void CastSphere(const CastTrees& trees, CastStack& stack, float radius, const btVector3& from,
                const btVector3& to, float skin, btCollisionWorld::ConvexResultCallback& results) {
  const SphereSweep sweep = Along(from, to, radius);
  if (!(sweep.length > 0.0f)) return;
  SphereQuery query(sweep, from, to, skin, results);
  WalkTrees(trees, sweep, stack, query);
}

}  // namespace kt::physics
