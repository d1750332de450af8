#pragma once
#include <cstdint>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
}
class CameraController;
class ParkEditor;
class Skater;
class SkaterBattle;
class SkaterScreens;

// Starts the park scene: loads the profile, lets the park editor build the park, creates the player's rider
// from the rider template and wires it to the HUD, the screens and the camera. Later makes computer-driven
// riders on demand. Lives on the object "Attach"; the scene sets its fields before the object wakes up.
class ProgressManager : public kt::Behaviour<ProgressManager> {
 public:
  static constexpr float kPlayerStartX = -100.0f;
  // How long a new rider's first animation blend takes before it accepts a change of state.
  static constexpr float kSettleSeconds = 0.1f;

  const kt::GameObject* skaterTemplate = nullptr;  // "SkaterPeer"
  SkaterScreens* uiController = nullptr;
  ParkEditor* parkEditor = nullptr;
  CameraController* cameraController = nullptr;
  kt::GameObject* goCanvasSkate = nullptr;  // the skate HUD's canvas (carries the HUD)
  kt::GameObject* goCanvasJoy = nullptr;    // the canvas of the two virtual sticks
  SkaterBattle* battleManager = nullptr;
  Skater* skater = nullptr;                 // the player's rider once made
  int32_t roomPlayerCount = 0;
  bool DELETEDATA = false;                  // wipe every stored value at start, and set up nothing else

  // The start-up sequence, once, when the scene object wakes.
  void Awake() override;

  Skater& PutBot();
  void AddPlayerCount(int32_t n) { roomPlayerCount += n; }
  void OnJoinedRoom();
  void AwakeBattle();
  void OnJoinedLobby();
  void OnReceivedRoomListUpdate() {}
  void MakeNewRoom(int32_t) {}
  void OnMasterClientSwitched() {}

  // How many bots a fresh battle room brings for a draw of 1 … 55 (10/55 none, 9/55 one, … 1/55 nine).
  static int BotsForDraw(int draw);

 private:
  void gameAwake();
  void AwakeSolo();
  void showCanvases();
  // Puts the player's rider into riding, as the riding view does when it opens.
  void openSkate();
  // Gives the player's rider the camera, the screens and the HUD, and starts the HUD on it.
  void wirePlayer();
};
