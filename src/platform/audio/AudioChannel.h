#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace kt {

// A sound cut off by a stop, another start or a jump fades out over this many seconds instead of ending in a
// click.
inline constexpr double kStopRamp = 0.001;

// One voice of the game's sound: a clip playing at a volume and a pitch, once or looping. Its state is the
// game's own and moves on the game clock (AudioSystem advances it every frame); an output only follows it,
// so tests read what is playing without a sound card.
class AudioChannel {
 public:
  explicit AudioChannel(uint64_t id) : id_(id) {}

  std::shared_ptr<const AudioClip> clip;  // what Play plays
  bool loop = false;                      // Play's clip starts again at its end

  // Plays `clip` from `from` seconds into it.
  void Play(double from = 0.0);
  // Plays `once` from its start to its end, not looping, in place of whatever sounds.
  void PlayOneShot(std::shared_ptr<const AudioClip> once);
  void Stop();

  bool isPlaying() const { return playing_; }
  // The clip sounding now (Play's or a one-shot's), or null.
  const AudioClip* sounding() const { return playing_ ? sounding_.get() : nullptr; }
  // The same clip, shared, for outputs that keep something made from it (while it plays).
  std::shared_ptr<const AudioClip> soundingShared() const { return playing_ ? sounding_ : nullptr; }
  bool looping() const { return playing_ && soundingLoops_; }

  float volume() const { return volume_; }
  void SetVolume(float volume);  // kept within 0 … 1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // kept within 0.05 … 3
  // Seconds into the sounding clip.
  double time() const { return time_; }
  void SetTime(double seconds);

  uint64_t id() const { return id_; }
  // Counts starts and jumps, so an output that follows the channel notices a restart of the same clip.
  uint64_t starts() const { return starts_; }
  // Seconds of the clip played since the last start or jump (a loop's wrap goes on counting).
  double sinceStart() const { return sinceStart_; }

  // What sounded until the last stop, start or jump, fading out over kStopRamp from `left` seconds before
  // its end (the game's own mix plays it; an output that follows the channel may let it go at once).
  struct Tail {
    std::shared_ptr<const AudioClip> clip;  // null once faded
    double time = 0.0;
    bool loops = false;
    float volume = 0.0f;
    float pitch = 1.0f;
    double left = 0.0;
  };
  const Tail& tail() const { return tail_; }

  // Moves the playback on by `dt` seconds of game time: a loop wraps, a clip that ends stops the channel.
  void Advance(float dt);

 private:
  void start(std::shared_ptr<const AudioClip> what, bool loops, double from);
  // Keeps what sounds now as the tail, before it is stopped or replaced.
  void release();
  // Moves to `seconds` into the sounding clip, as a new start.
  void seek(double seconds);

  uint64_t id_;
  std::shared_ptr<const AudioClip> sounding_;
  bool soundingLoops_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  double time_ = 0.0;
  double sinceStart_ = 0.0;
  uint64_t starts_ = 0;
  Tail tail_;
};

}  // namespace kt
