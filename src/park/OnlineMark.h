#pragma once
#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class Text;
}  // namespace kt
class ParkScreens;

// The header's small online mark: "ONLINE" while the game holds a line to its server, "OFFLINE" while it
// has none; nothing without a server set. It also tells the player, once, what the online session has to
// say (a lost key).
class OnlineMark : public kt::Behaviour<OnlineMark> {
 public:
  kt::Text* txOnline = nullptr;
  ParkScreens* uiController = nullptr;

  void Update() override;
};

// Puts the mark ("txOnline") at the foot of the header bar `header`.
OnlineMark& AddOnlineMark(kt::GameObject& header, ParkScreens& screens);
