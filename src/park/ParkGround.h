#pragma once

namespace kt {
class GameObject;
}

// The floor of the park under `root`: the riding "ground" (tag "Ground", a 500 x 500 slab whose texture the
// editor tiles 100 times while riding), the "backfield" that carries the same texture out to the horizon,
// and a low wall round the ground ("wallguard", tag "Ground") that keeps riders in the park.
void AddParkGround(kt::GameObject& root);

// Half the width of the riding ground.
inline constexpr float kParkGroundHalfSize = 250.0f;
