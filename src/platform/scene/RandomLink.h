#pragma once
#include "platform/scene/Handed.h"
#include "platform/scene/Random.h"

namespace kt {

// The game's random generator as it is handed to a scene, so every draw of the run comes from the one seeded
// sequence.
inline Random& RandomOf(Scene& scene) { return HandedTo<Random>(scene, "the random generator"); }
inline Random& RandomOf(const Component& component) { return RandomOf(component.scene()); }

}  // namespace kt
