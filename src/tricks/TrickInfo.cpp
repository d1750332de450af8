/*
 * Turns a trick type into its badge text; OTHER shares "F" with FLIP.
 */
#include "tricks/TrickInfo.h"

std::string_view TrickInfo::GetTypeText() const {
  switch (Type) {
    case TrickType::FLIP: return "F";
    case TrickType::GRAB: return "G";
    case TrickType::ONEFOOT: return "O";
    case TrickType::NOLLIE: return "N";
    case TrickType::GRIND: return "GS";
    case TrickType::OTHER: return "F";
  }
  // Reached just by a value outside the enum.
  return "F";
}
