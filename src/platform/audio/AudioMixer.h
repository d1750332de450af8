#pragma once
#include <span>

namespace kt {

class AudioChannel;

// Adds what `channel` sounds from its current time onwards into `out`, one sample every 1/`rate` seconds of
// game time, at its volume and pitch, wrapping a loop and ending with a clip, as AudioChannel::Advance moves.
void MixChannel(const AudioChannel& channel, int rate, std::span<float> out);

}  // namespace kt
