#pragma once

#include "platform/shell/ShellEvent.h"

namespace kt {

// The shell's panel manager. Its panels are the game's own dialogs; the UI subscribes to the requests.
class UIManager {
 public:
  static UIManager& Instance();

  // A purchase lacks coins: offer coins.
  void GetCoinsPanel() { coinsPanelRequested.Raise(); }
  // The screen controller is back at the menu: the in-game button panel.
  void GamePanel() { gamePanelRequested.Raise(); }

  ShellEvent<> coinsPanelRequested;
  ShellEvent<> gamePanelRequested;
};

}  // namespace kt
