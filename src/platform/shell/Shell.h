#pragma once
#include "platform/scene/Handed.h"
#include "platform/shell/AdShow.h"
#include "platform/shell/BKMusic.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/ClientIdeSystem.h"
#include "platform/shell/LanguageManager.h"
#include "platform/shell/UIManager.h"
#include "platform/shell/WebPage.h"

namespace kt {

// The shell's services, one set for the game's run: the game owns them and hands them to every scene it
// loads (HandToScene) and the coin wallet to the player's profile.
struct Shell {
  BrawnManager wallet;
  LanguageManager language;
  BKMusic music;
  UIManager panels;
  AdShow ads{language};
  ClientIdeSystem videos;
  WebPage web;
};

// The shell as it is handed to a scene.
inline Shell& ShellOf(Scene& scene) { return HandedTo<Shell>(scene, "the shell's services"); }
inline Shell& ShellOf(const Component& component) { return ShellOf(component.scene()); }

}  // namespace kt
