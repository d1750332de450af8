/*
 * Adds one channel to a buffer others may share, stepping a local time so the channel itself does
 * not move.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioChannel.h"

namespace kt {

void MixChannel(const AudioChannel& channel, int rate, std::span<float> out) {
  const AudioClip* clip = channel.sounding();
  if (!clip || channel.volume() <= 0.0f) return;
  const double length = clip->length();
  const double step = static_cast<double>(channel.pitch()) / rate;
  const bool loops = channel.looping();
  double t = channel.time();
  for (float& sample : out) {
    if (t >= length) {
      if (!loops) return;
      // Keeps the part past the end: 2.01 s in a 2 s loop reads at 0.01 s.
      t -= length;
    }
    sample += clip->SampleAt(t) * channel.volume();
    t += step;
  }
}

}  // namespace kt
