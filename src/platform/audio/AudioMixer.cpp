/*
 * Renders a channel into samples and keeps a mix within bounds. MixChannel only reads the channel
 * and adds to the buffer, so several channels can share one buffer that starts at zero; the
 * channel's own Advance moves it on. A Limiter carries its gain from one buffer to the next, so
 * each continuous stream needs its own.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioChannel.h"

namespace kt {

namespace {

void mixTail(const AudioChannel::Tail& tail, int rate, std::span<float> out) {
  if (!tail.clip || tail.volume <= 0.0f) return;
  const double length = tail.clip->length();
  const double step = static_cast<double>(tail.pitch) / rate;
  double t = tail.time;
  double left = tail.left;
  for (float& sample : out) {
    if (left <= 0.0) return;
    if (t >= length) {
      if (!tail.loops) return;
      t -= length;
    }
    // At 48000 samples a second the ramp lasts 48 samples; after 24 of them this factor is 0.5.
    sample += tail.clip->SampleAt(t) * tail.volume * static_cast<float>(left / kStopRamp);
    t += step;
    left -= 1.0 / rate;
  }
}

}  // namespace

void MixChannel(const AudioChannel& channel, int rate, std::span<float> out) {
  mixTail(channel.tail(), rate, out);
  const AudioClip* clip = channel.sounding();
  if (!clip || channel.volume() <= 0.0f) return;
  const double length = clip->length();
  const double step = static_cast<double>(channel.pitch()) / rate;
  const bool loops = channel.looping();
  double t = channel.time();
  double played = channel.sinceStart();
  for (float& sample : out) {
    if (t >= length) {
      if (!loops) return;
      t -= length;
    }
    sample += clip->SampleAt(t) * channel.volume() * StartRamp(played);
    t += step;
    played += step;
  }
}

Limiter::Limiter(int rate) : recovery_(std::exp(-1.0f / (kRelease * static_cast<float>(rate)))) {}

void Limiter::Apply(std::span<float> mix) {
  for (float& sample : mix) {
    gain_ = 1.0f - (1.0f - gain_) * recovery_;
    const float level = std::abs(sample) * gain_;
    // A sample of 1.94 at gain 1 halves the gain and comes out at 0.97; the next sample starts
    // from slightly more than 0.5.
    if (level > kCeiling) gain_ *= kCeiling / level;
    sample = std::clamp(sample * gain_, -kCeiling, kCeiling);
  }
}

}  // namespace kt
