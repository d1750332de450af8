#pragma once
#include <cstdlib>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

class DB;

// The player's profile as the game hands it to a scene: the game owns the one profile and links it into
// every scene it loads before building it, so the scene's components are handed it instead of reaching for
// one of their own.
struct ProfileLink : kt::SceneSystem {
  explicit ProfileLink(kt::Scene&) {}
  DB* profile = nullptr;
};

// The profile of `scene`; a scene built without one is a wiring fault and stops the game.
inline DB& ProfileOf(kt::Scene& scene) {
  DB* profile = scene.System<ProfileLink>().profile;
  if (!profile) {
    kt::Log("kickturn: the scene \"" + scene.name() + "\" was built without the player's profile");
    std::abort();
  }
  return *profile;
}
inline DB& ProfileOf(const kt::Component& component) { return ProfileOf(component.scene()); }
