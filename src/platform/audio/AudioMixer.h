#pragma once
#include <span>

namespace kt {

class AudioChannel;

// Every sound fades in over its first millisecond after a start or a jump, so a clip that begins
// loud (or is entered in its middle) never clicks.
inline constexpr double kStartRamp = 0.001;
// The gain of a sound `played` seconds of its clip after its start: 0 rising to 1 over kStartRamp.
inline float StartRamp(double played) { return played < kStartRamp ? static_cast<float>(played / kStartRamp) : 1.0f; }

// Adds what `channel` sounds from its current time onwards into `out`, one sample every 1/`rate` seconds of
// game time, at its volume and pitch, wrapping a loop and ending with a clip, as AudioChannel::Advance moves;
// and the fading tail of what it sounded before its last stop, start or jump.
void MixChannel(const AudioChannel& channel, int rate, std::span<float> out);

// Keeps a mix inside −kCeiling … kCeiling: where a sample would go beyond, the gain drops at once just
// enough, then recovers over about kRelease seconds. Loud moments get quieter instead of clipping.
class Limiter {
 public:
  static constexpr float kCeiling = 0.97f;
  static constexpr float kRelease = 0.08f;

  explicit Limiter(int rate);
  void Apply(std::span<float> mix);

 private:
  float recovery_;  // the share of the gain's shortfall that remains after one sample
  float gain_ = 1.0f;
};

}  // namespace kt
