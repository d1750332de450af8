#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace kt {

// Local pose of one bone.
struct BonePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A named event a clip raises when its playback passes `time` (seconds from the clip's start).
struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

// Motion of some bones of a skeleton, sampled at a fixed rate. Each track moves one bone (by name); a track
// turns its bone and, when `translated`, also moves it (other bones keep their bind positions, so one clip
// suits bodies of other proportions). Playback interpolates between neighbouring frames.
struct AnimationClip {
  struct Track {
    std::string bone;
    bool translated = false;
  };

  std::string name;
  float length = 0.0f;       // seconds
  float sampleRate = 60.0f;  // frames per second
  bool loop = false;         // a looping clip wraps; another holds its last frame after its end
  std::vector<Track> tracks;
  // Frame-major: frame f's pose of track k is at [f * tracks.size() + k].
  std::vector<BonePose> frames;
  std::vector<AnimationEvent> events;  // sorted by time

  // Where a time falls in a clip: between two frames (their first poses in `frames`), the same for every track.
  struct Cursor {
    size_t from = 0, to = 0;
    float blend = 0.0f;  // 0 at `from` … 1 at `to`
  };

  size_t frameCount() const { return tracks.empty() ? 0 : frames.size() / tracks.size(); }
  // Pose of track k at `time` seconds (clamped into the clip).
  BonePose Sample(size_t track, float time) const;
  // The same for a clip with frames, once the time is found: a whole pose finds it once, not per track.
  Cursor At(float time) const;
  BonePose Sample(size_t track, const Cursor& at) const {
    const BonePose& p = frames[at.from + track];
    const BonePose& q = frames[at.to + track];
    // Neighbouring frames are close, so a normalised blend is as good as a slerp and cheaper.
    const glm::quat qr = glm::dot(p.rotation, q.rotation) < 0.0f ? -q.rotation : q.rotation;
    return {glm::mix(p.position, q.position, at.blend), glm::normalize(p.rotation * (1.0f - at.blend) + qr * at.blend)};
  }
  // Events sorted by time; call after adding them out of order.
  void SortEvents();
};

}  // namespace kt
