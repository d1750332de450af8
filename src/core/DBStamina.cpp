// Stamina: spent while riding, restored over time, by a draw or by paying X.
#include <algorithm>

#include "core/DB.h"
#include "core/GameClock.h"
#include "core/ProfileKeys.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr int32_t kMaxStamina = 100;
}

void DB::FluctStamina(int32_t num) {
  // The sum is taken in 64 bits so that a large num cannot overflow before the clamp. From 95,
  // adding 10 gives 100.
  CurrentSta = static_cast<int32_t>(std::clamp<int64_t>(int64_t{CurrentSta} + num, 0, kMaxStamina));
  StartRecover = GameClock::DeviceNow();
  SaveStamina();
}

void DB::consumStamina() {
  // At 0 the value stays 0, yet the start time still moves to now.
  CurrentSta = std::max(CurrentSta - 1, 0);
  StartRecover = GameClock::DeviceNow();
  SaveStamina();
}

void DB::SaveStamina() {
  // Amount and start time are written together so that they still belong together after a restart.
  auto& store = kt::PreferenceStore::Player();
  store.SetInt(profile_keys::kCurrentSta, CurrentSta);
  store.SetString(profile_keys::kStartRecover, FormatDateTime(StartRecover));
}
