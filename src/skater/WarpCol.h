#pragma once
#include "platform/scene/Link.h"

namespace kt {
class GameObject;
}
class Skater;

// The sensor of a warp gate. A rider entering it is moved to the gate named by ToWarp (the gate's twin),
// or, without one, to the paired gate of the park's warp list.
class WarpCol : public kt::Behaviour<WarpCol> {
 public:
  // The twin gate; none until the park editor links a pair.
  kt::Link<kt::GameObject> ToWarp{this, "ToWarp", kt::kOptionalLink};
  // The rider object last seen, and its rider.
  kt::Link<kt::GameObject> currentSkaterGo{this, "currentSkaterGo", kt::kOptionalLink};
  Skater* currentSkater = nullptr;

  // A rider entering is warped, unless its warp lock-out still runs; it then stays locked for 4 s.
  void OnTriggerEnter(kt::Collider& other) override;
  // Leaving a gate shortens the lock-out by 2 s.
  void OnTriggerExit(kt::Collider& other) override;

 private:
  // The rider of a collider tagged "Skater", or null.
  Skater* riderOf(kt::Collider& other);
};
