#pragma once
#include <cstdint>

#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class GameObject;
class Random;
}
class BattleManager;
class CameraController;
class ParkEditor;
class Skater;
class UIController;

// Starts the park scene: loads the profile, lets the park editor build the park, creates the player's rider
// from the rider template and wires it to the HUD, the rider itself, the screens and the camera; the screens'
// start-up ends in riding. Later makes computer-driven
// riders on demand. Lives on the object "Attach"; the scene sets its fields before the object wakes up.
class ProgressManager : public kt::Behaviour<ProgressManager>, public BattleRoom {
 public:
  static constexpr float kPlayerStartX = -100.0f;

  kt::Link<const kt::GameObject> skaterTemplate{this, "skaterTemplate"};  // "SkaterPeer"
  kt::Link<UIController> uiController{this, "uiController"};
  kt::Link<ParkEditor> parkEditor{this, "parkEditor"};
  kt::Link<CameraController> cameraController{this, "cameraController"};
  kt::Link<kt::GameObject> goCanvasSkate{this, "goCanvasSkate"};  // the skate HUD's canvas (carries the HUD)
  kt::Link<kt::GameObject> goCanvasJoy{this, "goCanvasJoy"};  // the canvas of the two virtual sticks
  kt::Link<BattleManager> battleManager{this, "battleManager"};
  Skater* skater = nullptr;                 // the player's rider once made
  int32_t roomPlayerCount = 0;
  bool DELETEDATA = false;                  // wipe every stored value at start, and set up nothing else
  // Set by the scene from the command line: the bots at start instead of the draw (-1 draws), and the park
  // to start in (2: the battle park, without a battle).
  int32_t botsAtStart = -1;
  int32_t startParkId = 0;

  // The start-up sequence, once, when the scene object wakes.
  void Awake() override;
  void Update() override;

  Skater& PutBot();
  void AddPlayerCount(int32_t n) { roomPlayerCount += n; }
  void OnJoinedRoom();
  // From the main menu's battle prompt: the entry's stamina, the battle park, the player's entry.
  void EnterBattle() override;
  std::array<int32_t, 3> Prizes() const override;
  void AwakeBattle();
  void OnJoinedLobby();
  void OnReceivedRoomListUpdate() {}
  void MakeNewRoom(int32_t) {}
  void OnMasterClientSwitched() {}

  // How many bots a fresh battle room brings for a draw of 1 … 55 (10/55 none, 9/55 one, … 1/55 nine).
  static int BotsForDraw(int draw);
  // A draw of `random`, mapped by BotsForDraw.
  static int DrawBots(kt::Random& random);
  // The settings' "Bot" switch: off takes every bot out of the park, on brings a new draw of them.
  void SwitchBots(bool on);
  // The bots of a park the player arrives in: the command line's count, else a draw while "Bot" is on.
  void PutParkBots();

 private:
  void gameAwake();
  void AwakeSolo();
  void showCanvases();
  // A bot made live at a spawn point (PutBot without its battle entry).
  Skater& makeBot();
  // Gives the player's rider the camera, the screens and the HUD, and starts the HUD on it.
  void wirePlayer();
  // The player's rider enters the room of the park it is in: riding, the camera behind it, and in a battle
  // the battle overlay and the player's announcement.
  void enterRoom();
  // Says in the dialog box when this run's progress cannot be saved, once a scene.
  void tellWhenNothingIsSaved();
  bool toldNothingSaved_ = false;
};
