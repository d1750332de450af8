#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/RiderPose.h"
#include "platform/anim/AnimationClip.h"

// A rider clip as key poses on a time line; baking samples the blend of the keys into a clip.
namespace rider {

struct Key {
  float time = 0.0f;  // seconds
  Pose pose;
  bool linear = false;  // the blend towards the next key runs at an even pace instead of easing in and out
};

struct ClipSpec {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<Key> keys;  // by time; a looping clip returns to its first key at its end
  std::vector<Spin> spins;
  std::vector<kt::AnimationEvent> events;
};

std::shared_ptr<kt::AnimationClip> Bake(const ClipSpec& spec);

}  // namespace rider
