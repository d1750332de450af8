#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

// A sound: mono 16-bit samples at its own rate. Content generates them under "Sounds/…".
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<int16_t> samples;

  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
  // The sound at `seconds` into the clip, −1 … 1, read between samples; 0 outside the clip.
  float SampleAt(double seconds) const {
    const double at = seconds * sampleRate;
    if (at < 0.0) return 0.0f;
    const size_t i = static_cast<size_t>(at);
    if (i >= samples.size()) return 0.0f;
    const float a = samples[i], b = i + 1 < samples.size() ? samples[i + 1] : 0.0f;
    return (a + (b - a) * static_cast<float>(at - static_cast<double>(i))) / 32768.0f;
  }
};

}  // namespace kt
