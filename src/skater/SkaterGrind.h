#pragma once
#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"
#include "skater/GrindType.h"

class Skater;

// Grinding: keeps a rider sliding along a rail while it stays in a rail trigger. This is the part the
// riding step relies on; the rails themselves (contact, trick choice, sliding, sparks) come with grinding,
// and until then a rider never grinds (grindType stays NONE).
class SkaterGrind : public kt::Behaviour<SkaterGrind> {
 public:
  using GrindType = ::GrindType;
  // "NONE", "EDGE", "PIPE", "RAIL" or "BOOST".
  static std::string_view TypeName(GrindType type);

  Skater* skater = nullptr;
  GrindType grindType = GrindType::NONE;  // kind of the rail being ground; NONE when not grinding
  float railSlowTime = 0.0f;              // time stalled on the rail; cleared by stick and ollie input

  void Init();
  // The grind step, run by the riding step while grinding.
  void OnGrind();
  void StopSparks();
};
