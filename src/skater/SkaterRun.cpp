#include "skater/SkaterRun.h"

#include "platform/scene/GameObject.h"
#include "skater/Skater.h"

void SkaterRun::Init() {
  skater = GetComponent<Skater>();
  InitStepPlate();
}

// No rider gets off the board yet, so there are no step plates to show.
void SkaterRun::InitStepPlate() {}

void SkaterRun::RunUpdate() {}
