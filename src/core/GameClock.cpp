/*
 * Supplies the device's date-time, which can be replaced, and a running count of game seconds,
 * both held in function-local statics that are created on first use.
 */
#include "core/GameClock.h"

namespace {
std::function<DateTime()>& DeviceClock() {
  static std::function<DateTime()> clock;
  return clock;
}
double& GameTime() {
  static double seconds = 0.0;
  return seconds;
}
}  // namespace

DateTime GameClock::DeviceNow() {
  if (DeviceClock()) return DeviceClock()();
  // The system clock may tick finer than DateTime, so the rest is cut off.
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

double GameClock::GameSeconds() { return GameTime(); }

void GameClock::AdvanceGame(double scaledSeconds) { GameTime() += scaledSeconds; }

void GameClock::SetDeviceClock(std::function<DateTime()> now) { DeviceClock() = std::move(now); }

void GameClock::SetGameSeconds(double seconds) { GameTime() = seconds; }
