#pragma once
#include <vector>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Link.h"

namespace kt {
class GameObject;
}
class Skater;

// Walking and running off the board. While the rider is on foot (OnRun) this takes over the riding step:
// the stick sets the velocity directly (running at runSpeed, stopping at once), turns the rider, and the
// ollie button only hops. The park's step plates (objects tagged "RunPlate") exist only for walkers: they
// are shown exactly while the player is on foot.
class SkaterRun : public kt::Behaviour<SkaterRun> {
 public:
  kt::Link<Skater> skater{this, "skater", kt::kOptionalLink};  // found by Init
  bool OnRun = false;                    // the rider is on foot
  std::vector<kt::GameObject*> plates;   // the park's step plates, as last collected
  float runSpeed = 10.0f;

  void Init();
  // Collects the park's step plates and, for the player, shows them exactly when on foot. Called again
  // when the park changes, because the plates belong to the park.
  void InitStepPlate();
  // Steps off the board.
  void RunStart();
  // Steps back onto the board.
  void RunEnd();
  // The on-foot step, run by the riding step while on foot.
  void RunUpdate();

 private:
  kt::RaycastHit hit_;
};
