/*
 * Runs one clock that Update advances in one of two modes, chosen by onTime. While it is false,
 * only the waiting tick armed by battleParkIn is watched; once StartTimer sets it, the remaining
 * whole seconds pick the phase, its texts and its callback. Pause and Restart freeze and resume
 * that count, and Stop ends it.
 */
#include "core/TimeManager.h"

#include <cmath>

#include "core/BattleClockView.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kGoSecond = 100;  // the remaining whole seconds when the battle starts
constexpr int kEndSecond = -3;  // "FINISH!" stays up until then
constexpr float kMinWait = 5, kMaxWait = 15;
}  // namespace

float TimeManager::Now() const { return static_cast<float>(scene().time().time); }

void TimeManager::StartTimer() {
  if (view) {
    view->SetCountDown("3");
    view->ShowCountDown(true);
  }
  startSec = Now();
  battleInTime = 0;
  onTime = true;
}

void TimeManager::Pause() {
  if (!onTime) return;
  onTime = false;
  pauseSec = Now();
}

void TimeManager::Restart() {
  if (onTime) return;
  onTime = true;
  if (view) view->SetCountDownColour(BattleClockView::kBlack);
  // Paused at 20 and resumed at 26, the start moves 6 s later, so nowSec goes on from its old
  // value.
  startSec += Now() - pauseSec;  // the paused interval does not count
}

void TimeManager::battleParkIn() { battleInTime = Now(); }

void TimeManager::SetWideReso(float margin) {
  if (view) view->MovePanelRight(margin);
}

void TimeManager::UpdateWaiting() {
  if (battleInTime > 0 && Now() - battleInTime > maxOneWait * (botsOnly ? kBotsOnlyShare : 1.0f)) {
    // Cleared before the callback, so a battleParkIn called from it arms the next tick instead of
    // being wiped.
    battleInTime = 0;
    maxOneWait = kt::RandomOf(*this).Range(kMinWait, kMaxWait);
    if (ActBattleWait) ActBattleWait();
  }
}

void TimeManager::Update() {
  if (!onTime) {
    UpdateWaiting();
    // ActBattleWait may have called StartTimer, in which case the count-down begins in this same
    // frame.
    if (!onTime) return;
  }
  nowSec = Now() - startSec;
  // Rounded up, so with 103.4 s in total LastSec is 100 from about 3.4 s to 4.4 s after the start.
  LastSec = static_cast<int>(std::ceil(maxTime - nowSec));

  if (LastSec >= 0) {
    if (view) view->SetLastSec(LastSec);
    if (LastSec > kGoSecond) {
      static constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
      const int shown = LastSec - kGoSecond;
      if (view && shown < 10) view->SetCountDown(kDigits[shown]);
    } else if (LastSec == kGoSecond) {
      if (view) {
        view->SetCountDown("GO!");
        view->ShowPanel(true);
      }
      if (ActBattleGo) ActBattleGo();
    } else if (LastSec == kGoSecond - 1) {
      if (view) {
        view->SetCountDown("");
        view->ShowCountDown(false);
      }
    } else if (LastSec >= 1 && LastSec <= 3) {
      ShowLastThree();
    } else if (LastSec == 0) {
      if (view) {
        view->SetCountDownColour(BattleClockView::kWhite);
        view->SetCountDown("FINISH!");
      }
      if (ActOnFinish) ActOnFinish();
    }
  }
  if (LastSec == kEndSecond) Stop();
}

// The last three seconds count down in red, a third of the remaining time each.
void TimeManager::ShowLastThree() {
  LastSecFloat = maxTime - nowSec;
  // From 3 to 2.7 s left no digit is set yet; then 2.5 gives "3", 1.2 gives "2" and 0.5 gives "1".
  if (LastSecFloat >= 2.7f || !view) return;
  if (!view->IsCountDownShown()) {
    view->SetCountDownColour(BattleClockView::kRed);
    view->ShowCountDown(true);
  }
  view->SetCountDown(LastSecFloat > 1.8f ? "3" : LastSecFloat > 0.9f ? "2" : "1");
}

void TimeManager::Stop() {
  onTime = false;
  if (view) {
    view->SetCountDown("");
    view->ShowCountDown(false);
    view->ShowPanel(false);
  }
  if (ActEndFinish) ActEndFinish();
}
