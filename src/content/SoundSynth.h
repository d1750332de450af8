#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {
struct AudioClip;
}

// The pieces the game's sounds are built from: noise, filters, struck modes and a sample buffer to lay
// them into. Everything is seeded, so every run makes the same sounds.
namespace synth {

constexpr float kTau = 6.28318530718f;

// White noise, −1 … 1, from its own seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float operator()() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// A two-pole filter (the usual audio "biquad"): low-, high- or band-pass at a corner frequency.
class Filter {
 public:
  static Filter LowPass(int rate, float hz, float q = 0.707f);
  static Filter HighPass(int rate, float hz, float q = 0.707f);
  static Filter BandPass(int rate, float hz, float q);
  // Takes another filter's shape and keeps this one's history, for a sweep without clicks.
  void Tune(const Filter& shape) {
    b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
  }
  float operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Filter(float b0, float b1, float b2, float a0, float a1, float a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  float b0_, b1_, b2_, a1_, a2_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Samples being laid out at one rate; sounds are added at a time in seconds.
struct Buffer {
  Buffer(int samplesPerSecond, double seconds)
      : rate(samplesPerSecond), samples(static_cast<size_t>(seconds * samplesPerSecond) + 1, 0.0f) {}
  int rate;
  std::vector<float> samples;

  size_t Index(double seconds) const { return static_cast<size_t>(seconds > 0.0 ? seconds * rate : 0.0); }
  // Adds `other` starting at `seconds`, times `gain`, as far as this buffer reaches.
  void Mix(const Buffer& other, double seconds, float gain = 1.0f);
  // Scales to a loudest sample of `peak` and fades the last `fadeSeconds` out.
  void Normalise(float peak, double fadeSeconds = 0.01);
  // Saturates the sound as a loud source does (soft clipping): quieter parts come up towards the peaks.
  void Saturate(float drive);
  // Makes the end run seamlessly into the start: the last `seconds` are blended into the first and cut off.
  void MakeLoop(double seconds);
};

// Rises over `attack` seconds, then decays by e every `decay` seconds.
inline float Strike(float t, float attack, float decay) {
  if (t < 0.0f) return 0.0f;
  const float rise = attack > 0.0f && t < attack ? t / attack : 1.0f;
  return rise * std::exp(-(t > attack ? t - attack : 0.0f) / decay);
}

// A struck resonance: a sine at `hz` that dies away by e every `decay` seconds (wood, metal, a drum head).
void AddMode(Buffer& b, double at, float hz, float decay, float gain);
// A thump whose pitch falls from `fromHz` to `toHz` (a body, a kick drum, a board hitting the ground).
void AddThump(Buffer& b, double at, float fromHz, float toHz, float decay, float gain);
// A burst of noise through a band-pass at `hz`, shaped by Strike(attack, decay).
void AddNoiseBurst(Buffer& b, double at, float hz, float q, float attack, float decay, float gain, uint32_t seed);

// The buffer as a 16-bit clip.
std::shared_ptr<kt::AudioClip> ToClip(const Buffer& b);
// Serves the sound that `make` builds under the resource path `path`, built on its first load.
void RegisterSound(const std::string& path, Buffer (*make)());


}  // namespace synth
