#pragma once
#include <cstdint>

// The kind of a grindable edge, rail or pipe lip; it decides how a grind changes the rider's speed.
// The rider's grind step (SkaterGrind::GrindType) uses these same values.
enum class GrindType : int32_t {
  NONE = 0,   // not grinding
  EDGE = 1,   // the edge of a box or ledge
  PIPE = 2,   // the lip of a pipe or bank, ridden side-on
  RAIL = 3,   // a rail
  BOOST = 4,  // a rail that speeds the rider up
};
