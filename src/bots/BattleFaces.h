#pragma once
#include <memory>

namespace kt {
struct Texture;
}
class Skater;

// A picture of the rider's head and shoulders for the battle's entry and result lists, drawn away from the
// screen before the next frame (without a window it stays clear).
std::shared_ptr<kt::Texture> BattleFace(const Skater& rider);
