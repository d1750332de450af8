/*
 * Answers what time it is from function-local statics, so the whole program shares one device
 * clock and one game time. A replaced clock function wins, then a run started at a fixed time,
 * then the system clock.
 */
#include "core/GameClock.h"

#include <cmath>
#include <optional>

namespace {
std::function<DateTime()>& DeviceClock() {
  static std::function<DateTime()> clock;
  return clock;
}
double& GameTime() {
  static double seconds = 0.0;
  return seconds;
}
// The start of a run's own device clock and the unscaled seconds the frames have added to it.
struct RunClock {
  std::optional<DateTime> start;
  double seconds = 0.0;
};
RunClock& DeviceRun() {
  static RunClock clock;
  return clock;
}
}  // namespace

DateTime GameClock::DeviceNow() {
  if (DeviceClock()) return DeviceClock()();
  // Seconds are summed as a double and rounded only here, so frames shorter than a millisecond
  // still add up.
  if (const RunClock& run = DeviceRun(); run.start)
    return *run.start + std::chrono::milliseconds{std::llround(run.seconds * 1000.0)};
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

double GameClock::GameSeconds() { return GameTime(); }

void GameClock::AdvanceGame(double scaledSeconds) { GameTime() += scaledSeconds; }

// The sum restarts at zero, which discards time added before the start.
void GameClock::StartDeviceClockAt(DateTime start) { DeviceRun() = {start, 0.0}; }

void GameClock::AdvanceDevice(double realSeconds) { DeviceRun().seconds += realSeconds; }

void GameClock::SetDeviceClock(std::function<DateTime()> now) { DeviceClock() = std::move(now); }

void GameClock::SetGameSeconds(double seconds) { GameTime() = seconds; }
