#pragma once
// Rays and swept spheres through a Bullet world, reported to Bullet's own result callbacks as
// btCollisionWorld::rayTest and convexSweepTest report them. Boxes, spheres, capsules and bodies made of
// them, and for swept spheres also triangle meshes, are answered in closed form (SweptSphere.h); any
// other shape by Bullet. Only the physics layer includes this.
#include <array>
#include <utility>
#include <vector>

#include "platform/physics/BulletMath.h"

namespace kt::physics {

// The broadphase nodes a cast still has to look at, with where its path enters each: kept by the caller so
// that casts do not allocate.
using CastStack = std::vector<std::pair<const btDbvtNode*, float>>;
// The trees a cast walks (the second may be null); their leaves hold broadphase proxies.
using CastTrees = std::array<const btDbvt*, 2>;

void CastRay(const CastTrees& trees, CastStack& stack, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& results);

// Touches closer than `skin` to the start count as starting inside: the shape, or the mesh triangle, is
// passed over.
void CastSphere(const CastTrees& trees, CastStack& stack, float radius, const btVector3& from,
                const btVector3& to, float skin, btCollisionWorld::ConvexResultCallback& results);

}  // namespace kt::physics
