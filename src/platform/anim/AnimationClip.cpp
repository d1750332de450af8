/*
 * Finds the two frames around a time and keeps events in time order; sampling by time answers the
 * default pose for an unknown track or a clip without frames.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace kt {

BonePose AnimationClip::Sample(size_t track, float time) const {
  if (frameCount() == 0 || track >= tracks.size()) return {};
  return Sample(track, At(time));
}

AnimationClip::Cursor AnimationClip::At(float time) const {
  const size_t count = frameCount();
  const float f = std::clamp(time, 0.0f, length) * sampleRate;
  // At 60 frames a second, 0.51 s gives f = 30.6: frames 30 and 31, blend 0.6. On the last frame
  // both are the same.
  const size_t i = std::min(static_cast<size_t>(f), count - 1);
  const size_t j = std::min(i + 1, count - 1);
  return {i * tracks.size(), j * tracks.size(), f - static_cast<float>(i)};
}

void AnimationClip::SortEvents() {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace kt
