#pragma once

#include "platform/scene/Event.h"

namespace kt {

// The shell's panel manager. Its panels are the game's own dialogs; the UI subscribes to the requests.
class UIManager {
 public:
  // A purchase lacks coins: offer coins.
  void GetCoinsPanel() { coinsPanelRequested.Invoke(); }
  // The screen controller is back at the menu: the in-game button panel.
  void GamePanel() { gamePanelRequested.Invoke(); }

  Event<> coinsPanelRequested;
  Event<> gamePanelRequested;
};

}  // namespace kt
