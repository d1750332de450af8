#pragma once
#include <glm/vec3.hpp>

namespace kt {
class GameObject;
}

// The floor of the park under `root`: the riding "ground" (tag "Ground", a 500 x 500 slab whose texture the
// editor tiles 100 times while riding), the "backfield" that carries the same texture on under the wall as
// the pavement outside it, a low wall round the ground ("wallguard", tag "Ground") standing on the park's
// edge, and the neighbourhood beyond ("surroundings", drawn only: ParkSurroundings.h). The wall's collider
// rises far above it and reaches far out, so it holds a rider at any speed and jump height.
void AddParkGround(kt::GameObject& root);

// Half the width of the riding ground.
inline constexpr float kParkGroundHalfSize = 250.0f;

// The park's edge: the square line |x| = |z| = kParkEdgeHalfSize round the middle, at the rim of the riding
// ground. The wall's inner face stands on it, riders are kept within it (RiderRescue), and whatever is
// drawn along the edge stands on the same line.
inline constexpr float kParkEdgeHalfSize = kParkGroundHalfSize;

// Whether `p` lies within the park's edge, at least `margin` inside it.
inline bool WithinParkEdge(const glm::vec3& p, float margin = 0.0f) {
  const float h = kParkEdgeHalfSize - margin;
  return p.x >= -h && p.x <= h && p.z >= -h && p.z <= h;
}
