#include "skater/SkaterGrind.h"

#include "platform/scene/GameObject.h"
#include "skater/Skater.h"

void SkaterGrind::Init() {
  skater = GetComponent<Skater>();
  StopSparks();
}

// Nothing slides a rider along a rail yet, so the grind step has nothing to do.
void SkaterGrind::OnGrind() {}

// No spark effects exist yet.
void SkaterGrind::StopSparks() {}
