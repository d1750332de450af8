#pragma once
#include <cstdlib>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

// How a scene's components are handed the game's random generator: set by the game before it builds the
// scene, so every draw of the run comes from the one seeded sequence.
struct RandomLink : SceneSystem {
  explicit RandomLink(Scene&) {}
  Random* random = nullptr;
};

// The generator of `scene`; a scene built without one is a wiring fault and stops the game.
inline Random& RandomOf(Scene& scene) {
  Random* random = scene.System<RandomLink>().random;
  if (!random) {
    Log("kickturn: the scene \"" + scene.name() + "\" was built without the random generator");
    std::abort();
  }
  return *random;
}
inline Random& RandomOf(const Component& component) { return RandomOf(component.scene()); }

}  // namespace kt
