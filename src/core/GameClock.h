#pragma once
#include <functional>

#include "core/DateTime.h"

// The clocks the profile reads: the device's date-time, and the game time that keeps running across scene
// loads (scaled like the scenes' own time).
class GameClock {
 public:
  // The device's clock now (the real clock unless a test set another).
  static DateTime DeviceNow();
  // Scaled seconds of game time since the game started.
  static double GameSeconds();
  // The frame loop adds each frame's scaled time.
  static void AdvanceGame(double scaledSeconds);

  // A run on a clock of its own (`--clock`): the device clock starts at `start` and then moves only with the
  // frames' unscaled time, so stamina, rentals and visit times can be played again the same way.
  static void StartDeviceClockAt(DateTime start);
  // The frame loop adds each frame's unscaled time; nothing moves unless the device clock was started above.
  static void AdvanceDevice(double realSeconds);

  // Tests: a device clock of their own (an empty function restores the real one), a game time of their own.
  static void SetDeviceClock(std::function<DateTime()> now);
  static void SetGameSeconds(double seconds);
};
