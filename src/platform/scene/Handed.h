#pragma once
#include <cstdlib>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

// What the game owns for its whole run and hands to every scene it loads, before building it (the player's
// profile, the shell's services, the random generator): a scene's components are handed it here instead of
// reaching for a process-wide instance.
template <class T>
struct Handed : SceneSystem {
  explicit Handed(Scene&) {}
  T* object = nullptr;
};

template <class T>
void HandToScene(Scene& scene, T& object) {
  scene.System<Handed<T>>().object = &object;
}

// The T handed to `scene`. A scene built without one is a wiring fault: the message names `what` is missing
// and the game stops.
template <class T>
T& HandedTo(Scene& scene, const char* what) {
  T* object = scene.System<Handed<T>>().object;
  if (!object) {
    Log("kickturn: the scene \"" + scene.name() + "\" was built without " + what);
    std::abort();
  }
  return *object;
}

}  // namespace kt
