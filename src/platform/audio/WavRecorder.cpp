// The game's sound mixed on the game clock into a WAV file, so a scripted ride can be heard and measured
// without a sound card: every frame adds exactly the samples of its game time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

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
  explicit WavRecorder(std::FILE* file) : file_(file) {
    const auto header = WavHeader(0);
    std::fwrite(header.data(), 1, header.size(), file_);
  }
  ~WavRecorder() override {
    // The header's sizes are known only now.
    const auto header = WavHeader(static_cast<uint32_t>(written_));
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(header.data(), 1, kHeaderBytes, file_) != kHeaderBytes)
      Log("audio: the recording's header could not be written");
    std::fclose(file_);
  }

  void Render(std::span<const AudioChannel* const> channels, float dt) override {
    clock_ += dt;
    const auto due = static_cast<int64_t>(std::llround(clock_ * kRate)) - written_;
    if (due <= 0 || failed_) return;
    mix_.assign(static_cast<size_t>(due), 0.0f);
    for (const AudioChannel* channel : channels) MixChannel(*channel, kRate, mix_);
    pcm_.resize(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i)
      pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    if (std::fwrite(pcm_.data(), sizeof(int16_t), pcm_.size(), file_) != pcm_.size()) {
      Log("audio: the recording could not be written on; it ends here");
      failed_ = true;
      return;
    }
    written_ += due;
  }

 private:
  std::FILE* file_;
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
  return std::make_unique<WavRecorder>(file);
}

}  // namespace kt
