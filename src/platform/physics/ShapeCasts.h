#pragma once
// Rays and swept spheres through a Bullet world, reported to Bullet's own result callbacks exactly as
// btCollisionWorld::rayTest and convexSweepTest report them. Boxes, spheres, capsules and bodies made of
// them, and for swept spheres also triangle meshes, are answered in closed form (SweptSphere.h); any
// other shape by Bullet. Only the physics layer includes this.
#include "platform/physics/BulletMath.h"

namespace kt::physics {

void CastRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& results);

// Touches closer than `skin` to the start count as starting inside: the shape, or the mesh triangle, is
// passed over.
void CastSphere(btBroadphaseInterface& broadphase, float radius, const btVector3& from, const btVector3& to,
                float skin, btCollisionWorld::ConvexResultCallback& results);

}  // namespace kt::physics
