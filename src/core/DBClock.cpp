// The profile clock and the timers that run on it or on the device clock.
#include <cmath>

#include "core/DB.h"
#include "core/GameClock.h"
#include "platform/scene/Log.h"

namespace {
using std::chrono::milliseconds;
// How long a successful fetch of the park list counts as fresh.
constexpr auto kParkListRefresh = std::chrono::minutes{10};
}  // namespace

DateTime DB::GetUtcTime(bool isLoginTime) const {
  // UtcMilSec is the base that RestoreIdentity takes from the device clock. With isLoginTime the
  // result is that base alone; otherwise game time is added, which is scaled and so can drift from
  // DeviceNow.
  DateTime t = UNIX_EPOCH + milliseconds{std::llround(UtcMilSec)};
  if (!isLoginTime) t += milliseconds{std::llround(GameClock::GameSeconds() * 1000.0)};
  return t;
}

int32_t DB::GetUtcDay() const { return FieldsOf(GetUtcTime(false)).day; }

bool DB::IsBattleMente() const {
  const DateTimeFields t = FieldsOf(GetUtcTime(false));
  kt::LogDebug(std::to_string(t.hour) + " : " + std::to_string(t.minute));
  // The window straddles midnight UTC, hence the two halves: 23:56 through 00:04 match, 23:55 and
  // 00:05 do not.
  return (t.hour == 23 && t.minute > 55) || (t.hour == 0 && t.minute < 5);
}

bool DB::IsTimeUpdateParkList() const {
  // kMinDateTime stands for no successful fetch, so an update is due without any waiting.
  if (dateLastUpdateParkList == kMinDateTime) return true;
  const auto left = dateLastUpdateParkList + kParkListRefresh - GameClock::DeviceNow();
  kt::LogDebug("spanDay.TotalMinutes: " + std::to_string(std::chrono::duration<double, std::ratio<60>>(left).count()));
  return left < milliseconds::zero();
}

void DB::SetTimeUpdateParkList(bool isSuccess) {
  dateLastUpdateParkList = isSuccess ? GameClock::DeviceNow() : kMinDateTime;
}

void DB::ResetUpdateParkListTime() { dateLastUpdateParkList = kMinDateTime; }

void DB::SetLastRelease() { ResetUpdateParkListTime(); }
