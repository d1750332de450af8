// The game's sound mixed on the game clock into a WAV file, so a scripted ride can be heard and measured
// without a sound card: every frame adds exactly the samples of its game time, through the limiter. Beside
// it, "FILE.cues" lists every sound started (or jumped into): the second of its first sample and its clip.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Log.h"

namespace kt {
namespace {

constexpr int kRate = 44100;
constexpr size_t kHeaderBytes = 44;

// The 44-byte header of a PCM WAV of `samples` 16-bit mono samples.
std::array<unsigned char, kHeaderBytes> WavHeader(uint32_t samples) {
  std::array<unsigned char, kHeaderBytes> h{};
  size_t at = 0;
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) h[at++] = static_cast<unsigned char>(value >> (8 * i));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) h[at++] = static_cast<unsigned char>(t[i]);
  };
  const uint32_t data = samples * 2;
  tag("RIFF");
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  return h;
}

class WavRecorder : public AudioOutput {
 public:
  WavRecorder(std::FILE* file, std::FILE* cues) : file_(file), cues_(cues) {
    const auto header = WavHeader(0);
    std::fwrite(header.data(), 1, header.size(), file_);
  }
  ~WavRecorder() override {
    // The header's sizes are known only now.
    const auto header = WavHeader(static_cast<uint32_t>(written_));
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, kHeaderBytes, file_) != kHeaderBytes)
      Log("audio: the recording's header could not be written");
    std::fclose(file_);
    std::fclose(cues_);
  }

  void Render(std::span<const AudioChannel* const> channels, float dt) override {
    clock_ += dt;
    const auto due = static_cast<int64_t>(std::llround(clock_ * kRate)) - written_;
    if (due <= 0 || failed_) return;
    mix_.assign(static_cast<size_t>(due), 0.0f);
    for (const AudioChannel* channel : channels) {
      noteStart(*channel);
      MixChannel(*channel, kRate, mix_);
    }
    limiter_.Apply(mix_);
    pcm_.resize(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) pcm_[i] = static_cast<int16_t>(std::lround(mix_[i] * 32767.0f));
    if (std::fwrite(pcm_.data(), sizeof(int16_t), pcm_.size(), file_) != pcm_.size()) {
      Log("audio: the recording could not be written on; it ends here");
      failed_ = true;
      return;
    }
    written_ += due;
  }

 private:
  // A cue for a channel that sounds a start (or a jump) this recording has not heard yet.
  void noteStart(const AudioChannel& channel) {
    const AudioClip* clip = channel.sounding();
    uint64_t& heard = startsHeard_[channel.id()];
    if (!clip || heard == channel.starts()) return;
    heard = channel.starts();
    std::fprintf(cues_, "%.6f %s\n", static_cast<double>(written_) / kRate, clip->name.c_str());
  }

  std::FILE* file_;
  std::FILE* cues_;
  Limiter limiter_{kRate};
  std::unordered_map<uint64_t, uint64_t> startsHeard_;  // channel id: its starts() last heard
  double clock_ = 0.0;
  int64_t written_ = 0;
  bool failed_ = false;
  std::vector<float> mix_;
  std::vector<int16_t> pcm_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenWavRecorder(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return nullptr;
  std::FILE* cues = std::fopen((path + ".cues").c_str(), "w");
  if (!cues) {
    std::fclose(file);
    return nullptr;
  }
  return std::make_unique<WavRecorder>(file, cues);
}

}  // namespace kt
