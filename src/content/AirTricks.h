#pragma once
#include <functional>
#include <map>
#include <string>

#include "content/ClipBaker.h"

namespace rider {

using MotionTable = std::map<std::string, std::function<ClipSpec()>>;

// Adds the air tricks of the trick catalogue (flips, grabs, one-foot tricks and their mixes).
void AddAirTricks(MotionTable& motions);

}  // namespace rider
