#include "skater/RiderRumble.h"

#include <algorithm>

#include "core/ControlSettings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace {
// The grind's buzz: the light motor, from a touch at walking pace to this much at kGrindFullSpeed.
constexpr float kGrindLightest = 0.12f, kGrindStrongest = 0.4f, kGrindFullSpeed = 15.0f;
}  // namespace

kt::Rumble RiderRumble::Of(Moment moment, float strength) {
  switch (moment) {
    case Moment::Pop: return {0.2f, 0.5f, 90};
    case Moment::Landing: {
      const float s = std::clamp(strength, 0.15f, 1.0f);
      return {s, 0.6f * s, 80 + static_cast<int>(120.0f * s)};
    }
    case Moment::Fall: return {1.0f, 0.8f, 400};
    case Moment::Go: return {0.5f, 0.5f, 200};
    case Moment::Finish: return {0.8f, 0.8f, 500};
  }
  return {};
}

kt::Rumble RiderRumble::OfGrind(float speed) {
  const float share = std::clamp(speed / kGrindFullSpeed, 0.0f, 1.0f);
  return {0.0f, kGrindLightest + (kGrindStrongest - kGrindLightest) * share, kGrindMs};
}

bool RiderRumble::on() const { return !controls || controls->settings().vibration; }

void RiderRumble::start(const kt::Rumble& rumble) { scene().System<kt::UiSystem>().input().StartRumble(rumble); }

void RiderRumble::Felt(Moment moment, float strength) {
  if (!on()) return;
  const kt::Rumble rumble = Of(moment, strength);
  start(rumble);
  started_ = rumble;
}

void RiderRumble::Grinding(float speed) {
  const double now = scene().time().fixedTime;
  const double step = scene().time().fixedDeltaTime;
  // A step missed means the rider left the rail in between: this is a new grind.
  const bool newGrind = lastGrindStep_ < 0.0 || now - lastGrindStep_ > 1.5 * step;
  lastGrindStep_ = now;
  if (!on() || (!newGrind && now - lastGrindBuzz_ < kGrindRenewal)) return;
  lastGrindBuzz_ = now;
  const kt::Rumble rumble = OfGrind(speed);
  start(rumble);
  if (newGrind) started_ = rumble;
}
