#include "skater/SkaterGrind.h"

#include "platform/scene/GameObject.h"
#include "skater/Skater.h"

std::string_view SkaterGrind::TypeName(GrindType type) {
  switch (type) {
    case GrindType::EDGE: return "EDGE";
    case GrindType::PIPE: return "PIPE";
    case GrindType::RAIL: return "RAIL";
    case GrindType::BOOST: return "BOOST";
    default: return "NONE";
  }
}

void SkaterGrind::Init() {
  skater = GetComponent<Skater>();
  StopSparks();
}

// Nothing slides a rider along a rail yet, so the grind step has nothing to do.
void SkaterGrind::OnGrind() {}

// No spark effects exist yet.
void SkaterGrind::StopSparks() {}
