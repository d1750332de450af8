#pragma once
#include "platform/scene/Component.h"

class Skater;

// Walking and running off the board. This is the part the riding step and the set-up rely on; getting
// off the board, the on-foot step and the step plates come with on-foot running, and until then a rider
// never leaves its board (OnRun stays false).
class SkaterRun : public kt::Behaviour<SkaterRun> {
 public:
  Skater* skater = nullptr;
  bool OnRun = false;  // the rider is on foot
  float runSpeed = 10.0f;

  void Init();
  // Collects the park's step plates; called again when the park changes.
  void InitStepPlate();
  // The on-foot step, run by the riding step while on foot.
  void RunUpdate();
};
