#pragma once
#include <functional>

#include "platform/scene/Link.h"

class BattleClockView;

// The clock of a battle: the waiting ticks before it that let bots enter one by one, the count-down to
// "GO!", the battle's remaining seconds and the "FINISH!" phase. Times are seconds of scene time.
class TimeManager : public kt::Behaviour<TimeManager> {
 public:
  std::function<void()> ActOnFinish;    // every frame while the remaining whole seconds are 0
  std::function<void()> ActEndFinish;   // once, when they reach -3
  std::function<void()> ActBattleWait;  // at the end of each waiting tick
  std::function<void()> ActBattleGo;    // every frame while they are 100

  float startSec = 0;  // scene time at which the timer started, shifted by pauses
  float nowSec = 0;
  float pauseSec = 0;
  int LastSec = 0;  // remaining whole seconds
  float LastSecFloat = 0;
  bool onTime = false;
  float maxTime = 103.4f;  // 3.4 s of count-down, 100 s of battle
  float battleInTime = 0;  // scene time of the last park-in mark; 0: no waiting tick pending
  float maxOneWait = 10;
  // The waiting ticks gather players from a network; with bots alone in the room nobody is waited for, and
  // each tick lasts this share of its draw (the nine bots are in within 15 s).
  static constexpr float kBotsOnlyShare = 0.1f;
  bool botsOnly = false;

  // The HUD's clock texts and panel; nothing is shown while it is unset.
  kt::Link<BattleClockView> view{this, "view", kt::kOptionalLink};

  void StartTimer();
  void Pause();
  void Restart();
  // Arms one waiting tick.
  void battleParkIn();
  void SetWideReso(float margin);

  void Update() override;

 private:
  float Now() const;
  void UpdateWaiting();
  void ShowLastThree();
  void Stop();
};
