/*
 * Gives a trick's type its badge text and scales base points by steps.
 */
#include "core/TrickInfo.h"

#include <cmath>

std::string_view TrickInfo::GetTypeText() const {
  switch (Type) {
    case TrickType::FLIP: return "F";
    case TrickType::GRAB: return "G";
    case TrickType::ONEFOOT: return "O";
    case TrickType::NOLLIE: return "N";
    case TrickType::GRIND: return "GS";
    case TrickType::OTHER: return "F";
  }
  return "F";
}

int32_t TrickScore(int32_t baseScore, int32_t steps) {
  // Base 33 after 2 steps is 39.6, so 40.
  return static_cast<int32_t>(std::nearbyint((1.0 + 0.1 * steps) * baseScore));
}
