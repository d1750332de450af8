#pragma once
// Only the physics layer includes this.
#include "platform/physics/BulletMath.h"

namespace kt::physics {

// Bullet's solver with its work pools sized up front for a park full of riders. The pools grow to the
// busiest step so far, so without this the first step with more contacts than ever before allocates in
// the middle of a ride.
class PresizedSolver : public btSequentialImpulseConstraintSolver {
 public:
  PresizedSolver() {
    constexpr int kBodies = 64, kContacts = 512;
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(kContacts);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(2 * kContacts);
  }
};

}  // namespace kt::physics
