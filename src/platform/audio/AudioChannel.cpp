/*
 * Moves one voice along its clip by game time. A start, stop or jump first hands what sounds to
 * the tail and only then changes the state, because the tail is taken from that state; Advance
 * moves tail and voice on separately.
 */
#include "platform/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

namespace kt {

void AudioChannel::Play(double from) { start(clip, loop, from); }

void AudioChannel::PlayOneShot(std::shared_ptr<const AudioClip> once) { start(std::move(once), false, 0.0); }

void AudioChannel::start(std::shared_ptr<const AudioClip> what, bool loops, double from) {
  release();
  sounding_ = std::move(what);
  soundingLoops_ = loops;
  playing_ = sounding_ && !sounding_->samples.empty();
  time_ = 0.0;
  sinceStart_ = 0.0;
  ++starts_;
  // seek counts a start as well, so a start that sounds raises starts_ by two: compare it for
  // change, not for a step of one.
  if (playing_) seek(from);
}

void AudioChannel::Stop() {
  release();
  playing_ = false;
  time_ = 0.0;
}

void AudioChannel::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.05f, 3.0f); }

void AudioChannel::SetTime(double seconds) {
  release();
  seek(seconds);
}

void AudioChannel::seek(double seconds) {
  const double length = sounding_ ? sounding_->length() : 0.0;
  time_ = std::clamp(seconds, 0.0, length);
  sinceStart_ = 0.0;
  ++starts_;
}

void AudioChannel::release() {
  // Volume and pitch are copied, so later settings do not touch the fade. A second cut within the
  // ramp replaces the tail.
  if (playing_) tail_ = {sounding_, time_, soundingLoops_, volume_, pitch_, kStopRamp};
}

void AudioChannel::Advance(float dt) {
  if (tail_.clip) {
    tail_.time += static_cast<double>(dt) * tail_.pitch;
    tail_.left -= dt;
    const double length = tail_.clip->length();
    if (tail_.time >= length && tail_.loops) tail_.time = std::fmod(tail_.time, length);
    if (tail_.left <= 0.0 || tail_.time >= length) tail_.clip.reset();
  }
  if (!playing_) return;
  time_ += static_cast<double>(dt) * pitch_;
  sinceStart_ += static_cast<double>(dt) * pitch_;
  const double length = sounding_->length();
  if (time_ < length) return;
  if (soundingLoops_) time_ = std::fmod(time_, length);
  else Stop();
}

}  // namespace kt
