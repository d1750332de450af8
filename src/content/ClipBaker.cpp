/*
 * Turns key poses on a time line into a clip of evenly spaced frames. Bake walks the frames in
 * time order, finds the two keys around the current time and has Solve blend them. Keys must come
 * sorted by time, because the key index never moves back.
 */
#include "content/ClipBaker.h"

#include <algorithm>
#include <cmath>

namespace rider {

std::shared_ptr<kt::AnimationClip> Bake(const ClipSpec& spec) {
  auto clip = std::make_shared<kt::AnimationClip>();
  clip->name = spec.name;
  clip->length = spec.length;
  clip->loop = spec.loop;
  clip->events = spec.events;
  clip->SortEvents();
  const kt::Skeleton& skeleton = *Skeleton();
  for (const kt::Skeleton::Bone& bone : skeleton.bones)
    clip->tracks.push_back({bone.name, bone.name == "hips" || bone.name == "board"});

  std::vector<Key> keys = spec.keys;
  if (keys.empty()) keys.push_back({});
  // Closes the loop: the first pose returns at the end unless a key already sits there.
  if (spec.loop && keys.back().time < spec.length) keys.push_back({spec.length, keys.front().pose, false});

  const int frames = static_cast<int>(std::lround(spec.length * clip->sampleRate)) + 1;
  clip->frames.reserve(static_cast<size_t>(frames) * kBoneCount);
  size_t k = 0;
  for (int f = 0; f < frames; ++f) {
    const float t = std::min(spec.length, static_cast<float>(f) / clip->sampleRate);
    while (k + 1 < keys.size() && keys[k + 1].time <= t) ++k;
    const Key& a = keys[k];
    // Past the last key both are the same key, so its pose holds.
    const Key& b = keys[std::min(k + 1, keys.size() - 1)];
    float w = 0.0f;
    if (b.time > a.time) {
      w = std::clamp((t - a.time) / (b.time - a.time), 0.0f, 1.0f);
      if (!a.linear) w = w * w * (3.0f - 2.0f * w);
    }
    const auto pose = Solve(a.pose, b.pose, w, spec.spins, t);
    clip->frames.insert(clip->frames.end(), pose.begin(), pose.end());
  }
  return clip;
}

}  // namespace rider
