#pragma once
#include "platform/scene/Component.h"

namespace kt {
class GameObject;
}
class Skater;

// The sensor of a warp gate. A rider entering it is moved to the gate named by ToWarp (the gate's twin),
// or, without one, to the paired gate of the park's warp list.
class WarpCol : public kt::Behaviour<WarpCol> {
 public:
  kt::GameObject* ToWarp = nullptr;           // the twin gate; none until the park editor links a pair
  kt::GameObject* currentSkaterGo = nullptr;  // the rider object last seen
  Skater* currentSkater = nullptr;            // and its rider

  // A rider entering is warped, unless its warp lock-out still runs; it then stays locked for 4 s.
  void OnTriggerEnter(kt::Collider& other) override;
  // Leaving a gate shortens the lock-out by 2 s.
  void OnTriggerExit(kt::Collider& other) override;
  // Links inside a copied tree follow the copy; links to gates outside it stay.
  void RemapReferences(const kt::CloneMap& map) override;

 private:
  // The rider of a collider tagged "Skater", or null.
  Skater* riderOf(kt::Collider& other);
};
