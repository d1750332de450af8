#pragma once
#include <cstdlib>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"
#include "platform/shell/AdShow.h"
#include "platform/shell/BKMusic.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/ClientIdeSystem.h"
#include "platform/shell/LanguageManager.h"
#include "platform/shell/UIManager.h"
#include "platform/shell/WebPage.h"

namespace kt {

// The shell's services, one set for the game's run: the game owns them and hands them to every scene it
// loads (ShellLink) and the coin wallet to the player's profile.
struct Shell {
  BrawnManager wallet;
  LanguageManager language;
  BKMusic music;
  UIManager panels;
  AdShow ads{language};
  ClientIdeSystem videos;
  WebPage web;
};

// How a scene's components are handed the shell: set by the game before it builds the scene.
struct ShellLink : SceneSystem {
  explicit ShellLink(Scene&) {}
  Shell* shell = nullptr;
};

// The shell of `scene`; a scene built without one is a wiring fault and stops the game.
inline Shell& ShellOf(Scene& scene) {
  Shell* shell = scene.System<ShellLink>().shell;
  if (!shell) {
    Log("kickturn: the scene \"" + scene.name() + "\" was built without the shell's services");
    std::abort();
  }
  return *shell;
}
inline Shell& ShellOf(const Component& component) { return ShellOf(component.scene()); }

}  // namespace kt
