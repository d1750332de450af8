#pragma once
#include <glm/vec3.hpp>

namespace kt {
class Scene;
}

// Where a rider asked to start at `wanted` on the ground, facing `facing`, can start riding: `wanted`
// itself when the ground there is open and stays open for a run-up towards `facing`, else the nearest such
// spot on rings round it. A park may put a ramp over any point; a rider started inside one would be stuck,
// one started at a ramp's foot could not push off. When no spot near enough is open, `wanted`.
glm::vec3 OpenStartPlace(kt::Scene& scene, const glm::vec3& wanted, const glm::vec3& facing);
