#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/ClipBaker.h"

// The rider's motions: riding, landing and falling, on-foot, lying on the board, air tricks and grinds,
// each described by a few parameters that the generators below turn into key poses.
namespace rider {

// The clip called `name`, or nothing when no motion has that name.
std::optional<ClipSpec> MotionSpec(const std::string& name);
// Every clip name there is a motion for.
std::vector<std::string> MotionNames();
// Whether `name` is an air trick (a clip played while the rider flies).
bool IsAirTrick(const std::string& name);

// Key poses shared by the generators.
Pose Stance(float crouch);  // riding on the board, 0 standing tall … 1 deep crouch
Pose Catch();               // the end of every air trick and the start of a landing

}  // namespace rider
