#pragma once
// Only the physics layer includes this.
#include "platform/physics/BulletMath.h"

namespace kt::physics {

class CallbackTime;
class Simulation;

// Bullet's dispatcher, except that a pair with a trigger in it is only tested for overlap, straight into the
// step's trigger reports. A trigger needs to know whether it is touched, not where or how deep: full contact
// generation costs a penetration solve for every rider sensor sitting deep inside a rail's trigger box, every
// step. Pairs the overlap test cannot decide (a triangle mesh on either side) get Bullet's contacts, which
// the step reads as before.
class TriggerDispatcher : public btCollisionDispatcher {
 public:
  TriggerDispatcher(btCollisionConfiguration& configuration, Simulation& simulation);

 private:
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  // Reports every overlapping pair of convex pieces of `a` and `b`; false when either is not made of them.
  // The overlap tests are left out of the game's `time`.
  bool ReportOverlaps(const btCollisionObject& a, const btCollisionObject& b, CallbackTime& time);

  Simulation& simulation_;
};

}  // namespace kt::physics
