#pragma once
#include <vector>

#include "platform/scene/Component.h"

class Skater;

// Brings back every rider of the park (the player and the bots, DB.Skaters) that has been below the ground
// or outside the park's edge for more than kLostSeconds: to an open start place inside the edge near where
// it left, facing the middle, as a fall. The wall holds riders in; this catches whatever it does not.
// Sits on the park root.
class RiderRescue : public kt::Behaviour<RiderRescue> {
 public:
  static constexpr float kLostSeconds = 2.0f;
  static constexpr float kBelowGround = -2.0f;   // lower than any ride on the ground goes, metres
  static constexpr float kEdgeMargin = 10.0f;    // how far inside the edge a rider is brought back

  void Awake() override;
  void FixedUpdate() override;

 private:
  struct Lost {
    const Skater* rider;
    float seconds;
  };
  std::vector<Lost>::iterator find(const Skater& rider);
  void bringBack(Skater& rider);

  std::vector<Lost> lost_;  // riders seen lost, and for how long
};
