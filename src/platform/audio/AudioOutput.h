#pragma once
#include <memory>
#include <span>
#include <string>

namespace kt {

class AudioChannel;

// Where the game's sound goes: the sound card, nowhere, or a WAV file. The frame loop owns one for the whole
// run; every frame the scene's AudioSystem hands it the channels before they move on.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Sounds what `channels` play over the next `dt` seconds of game time. Channels missing from the list
  // have ended (their scene is gone) and fall silent.
  virtual void Render(std::span<const AudioChannel* const> channels, float dt) = 0;
};

// Plays nothing (headless runs, and a game without a working sound card).
std::unique_ptr<AudioOutput> OpenSilentOutput();
// The sound card, through OpenAL. Without one, or when it fails later, one log line and the game runs silent.
std::unique_ptr<AudioOutput> OpenSoundDevice();
// Mixes the game's sound on the game clock, through a limiter, into a 16-bit mono WAV file at `path`, and
// lists each sound's start in `path` + ".cues" ("SECONDS NAME" a line); null when either cannot be written.
std::unique_ptr<AudioOutput> OpenWavRecorder(const std::string& path);

}  // namespace kt
