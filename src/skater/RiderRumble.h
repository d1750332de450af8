#pragma once
#include <optional>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Link.h"
#include "skater/SkaterLinks.h"

class PlayerControls;

// The player's pad (or phone) buzzing with the ride: a short kick at the pop, a thump at a landing as hard
// as it came down, a light buzz along a rail that follows the speed, a heavy shake at a fall, and a pulse at
// a battle's GO and FINISH. Nothing while the player has switched vibration off. Lives on "Attach"; the
// riders and the battle find it there.
class RiderRumble : public kt::Behaviour<RiderRumble>, public SkaterRumble {
 public:
  // The grind's buzz is asked again this often (s), each time for kGrindMs, so it stops soon after the rail.
  static constexpr double kGrindRenewal = 0.1;
  static constexpr int kGrindMs = 150;

  kt::Link<const PlayerControls> controls{this, "controls", kt::kOptionalLink};  // the vibration switch; on while unset

  // The rumble of a moment (a landing's grows with `strength`), and of a grind at `speed` m/s.
  static kt::Rumble Of(Moment moment, float strength);
  static kt::Rumble OfGrind(float speed);

  // SkaterRumble.
  void Felt(Moment moment, float strength) override;
  void Grinding(float speed) override;

  // The rumble started since the last call (a grind's buzz counts once, at the rail), for the ride's trace.
  std::optional<kt::Rumble> TakeStarted() { return std::exchange(started_, std::nullopt); }

 private:
  bool on() const;
  void start(const kt::Rumble& rumble);

  double lastGrindStep_ = -1.0;  // the fixed time of the last grinding step, and of the last buzz asked
  double lastGrindBuzz_ = -1.0;
  std::optional<kt::Rumble> started_;
};
