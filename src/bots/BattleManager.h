#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Link.h"
#include "skater/SkaterLinks.h"

class CameraController;
class GameSound;
class Skater;
class TimeManager;
class UIBattle;

// A timed score attack of ten riders in the battle park: riders are announced as they come in (one bot per
// waiting tick of the battle clock), the entry list shows over a wide shot, the clock counts down to "GO!",
// 100 seconds of tricks are ranked live, and at the end the player's place goes into the rank history and
// places 1-3 win EX. Leaving always reloads the park scene in the player's own park. Lives on "Attach".
class BattleManager : public kt::Behaviour<BattleManager>, public SkaterBattle {
 public:
  static constexpr size_t kField = 10;
  static constexpr float kPrepareDelay = 3.0f;  // from the tick that finds the field full to the closed entry
  static constexpr float kShowEntryDelay = 3.0f;
  // How long the entry list shows before the count-down; the battle room that would start it is ours.
  static constexpr float kEntryListSeconds = 5.0f;

  kt::Link<CameraController> cameraController{this, "cameraController"};
  kt::Link<UIBattle> uiBattle{this, "uiBattle"};
  TimeManager* timeManager = nullptr;  // on the same object
  GameSound* sound = nullptr;          // on the same object: the battle's music
  kt::Link<SkaterRumble> rumble{this, "rumble", kt::kOptionalLink};  // the player's pad, at GO and FINISH
  kt::Link<SkaterScreens> uiController{this, "uiController"};
  // Puts one more bot into the battle (the scene's start-up does it, and announces the bot through Entry).
  std::function<void()> putBot;
  // The battle's moments for traces: "entry NAME", "go", "finish", "result PLACE".
  std::function<void(std::string_view)> OnBattleEvent;

  std::vector<Skater*> sortedPlayers;
  int32_t rankMine = 0;
  int32_t AddEx = 0;
  std::array<int32_t, 3> Achieves{};

  void Start() override;

  // Announces rider `nmb` (its place in DB.Skaters) and arms the next waiting tick.
  void Entry(int32_t nmb, const std::string& dname);
  void PrepareBattle() override;
  void StartBattle() override;
  void ReList() override;
  std::vector<int32_t> GetRankOrder() const;
  // Back to the player's own park: the scene is built again from nothing.
  void EndBattle();
  void StopPlayer();
  // The name a rider goes by in the battle's lists: its name label, "YOU" for a player without a name.
  static std::string BattleName(const Skater& rider);
  bool IsPrepared() const { return prepared_; }

 private:
  void onWait();
  void showEntry();
  void onGo();
  void onFinish();
  void onEnd();
  void announce(std::string_view event);

  std::vector<int32_t> order_;
  bool prepared_ = false;
  bool going_ = false;
  bool finishing_ = false;
};
