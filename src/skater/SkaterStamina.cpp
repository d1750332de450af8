// The player's stamina: a point spent about every 6 s of riding, a point back per minute in the menus, EX for
// every 10th point spent in a park, and the exhausted state when a landing ends with none left.
#include <chrono>

#include "core/DB.h"
#include "core/GameClock.h"
#include "core/ProfileLink.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shell/Shell.h"
#include "skater/Skater.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"

using State = SkaterState::State;
using namespace std::chrono_literals;

namespace {
// Less than a whole second left of `span` (its minutes and seconds both at most 0).
bool Due(DateTime::duration span) { return span < 1s; }

std::string ByLang(const DB& profile, const char* japanese, const char* other) { return profile.Lang == "ja" ? japanese : other; }
}  // namespace

bool Skater::staminaStep() {
  if (IsAi || !uiController || ProfileOf(*this).gameMode == DB::BATTLE) return true;
  const bool check = cntCheckSpan >= kCheckSpan;
  cntCheckSpan = check ? 0 : cntCheckSpan + 1;
  if (uiController->IsMenu()) {
    if (check) staminaCheckOnMenu();
    return false;
  }
  if (check && !isCameraMode(SkaterCamera::ModeCamera::GACHA)) staminaCheckRiding();
  return true;
}

void Skater::staminaCheckOnMenu() {
  DB& db = ProfileOf(*this);
  staTime = db.StartRecover;
  staLastTime = staTime + 1min - GameClock::DeviceNow();
  if (!Due(staLastTime)) return;
  db.FluctStamina(1);
  uiController->ResetHeaderInfo();
}

void Skater::staminaCheckRiding() {
  DB& db = ProfileOf(*this);
  staLastTime = db.StartRecover + 6s - GameClock::DeviceNow();
  if (!Due(staLastTime)) return;
  db.consumStamina();
  if (++consumptionStaminaOnePark < kTicksForEx) return;
  db.AddEx(score ? score->Points : 0, score ? score->SumExScore : 0.0f);
  consumptionStaminaOnePark = 0;
}

bool Skater::toTired() {
  // A battle's stamina is paid at its entry and none is spent inside it, so it never exhausts the rider.
  const DB& db = ProfileOf(*this);
  if (IsAi || !uiController || !isCameraMode(SkaterCamera::ModeCamera::SKATE) || db.CurrentSta != 0 ||
      db.gameMode == DB::BATTLE)
    return false;
  cntTired = 0;
  skst->ToState(State::TIRED, true);
  uiController->ShowSkateUI(false);
  return true;
}

void Skater::tiredStep() {
  // Each step divides the speed by 1.02: from 5 it takes 82 steps to fall below 1 if nothing else
  // acts on the rider. The step limit ends the braking even where a slope keeps the speed up.
  if (Speed() > 1.0f && cntTired < kTiredSteps) {
    Rigi->SetVelocity(Rigi->velocity() / 1.02f);
    ++cntTired;
    return;
  }
  Rigi->SetVelocity(glm::vec3(0.0f));
  // This is reached on each step after the stop, so the dialog test keeps a second dialog from
  // being put over the first, and the menu test ends the asking once the player has left.
  if (!IsAi && uiController && !uiController->IsDialogActive() && !uiController->IsMenu()) putTiredDialog();
}

void Skater::putTiredDialog() {
  DB& db = ProfileOf(*this);
  if (db.GetTotalX() < kRefillX) {
    uiController->PutDialogOk(ByLang(ProfileOf(*this), "スタミナが切れました\nメニューに戻ります", "Physical exhaustion"), [this] { ToMenu(); });
    return;
  }
  uiController->PutDialogYesNo(
      ByLang(ProfileOf(*this), "スタミナが切れました。\nX5消費して回復しますか？", "I'm out of energy\nYou want to reply through purchase X 5？"),
      [this] {
        ProfileOf(*this).PayX(
            kRefillX, true,
            [this] {
              skst->ToState(State::IDLE, false);
              ProfileOf(*this).FluctStamina(100);
              uiController->ShowHeader(false);
              uiController->ShowSkateUI(true);
              uiController->PutDialogOk(
                  ByLang(ProfileOf(*this), "スタミナが回復しました", kt::ShellOf(*this).language.Choose("他的体力已恢复。", "His strength has recovered.").c_str()), nullptr);
            },
            [this] {
              uiController->PutDialogOk(ByLang(ProfileOf(*this), "通信に失敗しました\nメニューに戻ります", "Failed to data connection."),
                                        [this] { ToMenu(); });
            });
      },
      [this] { ToMenu(); });
  uiController->ShowHeader(true);
}
