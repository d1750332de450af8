#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace kt::test {

// A clip of `seconds` at one level throughout, so that what a channel or an output makes of it is plain.
inline std::shared_ptr<AudioClip> SteadyClip(double seconds, int16_t level, int rate = 44100) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->samples.assign(static_cast<size_t>(seconds * rate), level);
  return clip;
}

}  // namespace kt::test
