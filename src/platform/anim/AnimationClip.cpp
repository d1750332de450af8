#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace kt {

BonePose AnimationClip::Sample(size_t track, float time) const {
  const size_t count = frameCount();
  if (count == 0 || track >= tracks.size()) return {};
  const float f = std::clamp(time, 0.0f, length) * sampleRate;
  const size_t i = std::min(static_cast<size_t>(f), count - 1);
  const size_t j = std::min(i + 1, count - 1);
  const float a = f - static_cast<float>(i);
  const BonePose& p = frames[i * tracks.size() + track];
  const BonePose& q = frames[j * tracks.size() + track];
  // Neighbouring frames are close, so a normalised blend is as good as a slerp and cheaper.
  const glm::quat qr = glm::dot(p.rotation, q.rotation) < 0.0f ? -q.rotation : q.rotation;
  return {glm::mix(p.position, q.position, a), glm::normalize(p.rotation * (1.0f - a) + qr * a)};
}

void AnimationClip::SortEvents() {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace kt
