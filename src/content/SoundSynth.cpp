/*
 * Implements the filters, the buffer operations and the three sound generators, and turns a
 * finished buffer into a 16-bit clip. Generators add to the buffer in floating point, where sums
 * may exceed 1.0; Normalise brings them to a chosen peak, and ToClip clamps whatever still sticks
 * out. RegisterSound ties the path together: a resource load calls the builder function and
 * converts its buffer.
 */
#include "content/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"

namespace synth {
// Coefficients from the well-known "audio EQ cookbook" forms.
Filter Filter::LowPass(int rate, float hz, float q) {
  // The cap keeps the corner below half the sample rate, where sin(w) would reach zero and then
  // turn negative, making the filter unstable. At 22050 Hz the highest corner is 9922.5 Hz.
  const float w = kTau * std::min(hz, 0.45f * rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
  return Filter((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Filter Filter::HighPass(int rate, float hz, float q) {
  const float w = kTau * std::min(hz, 0.45f * rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
  return Filter((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Filter Filter::BandPass(int rate, float hz, float q) {
  const float w = kTau * std::min(hz, 0.45f * rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
  // The gain is 1 at `hz` whatever `q` is; a higher `q` only narrows the band.
  return Filter(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Buffer::Mix(const Buffer& other, double seconds, float gain) {
  // Samples are paired one to one without resampling, so both buffers need the same rate.
  const size_t start = Index(seconds);
  for (size_t i = 0; i < other.samples.size() && start + i < samples.size(); ++i)
    samples[start + i] += other.samples[i] * gain;
}

void Buffer::Normalise(float peak, double fadeSeconds) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale to, and dividing by it would fill the buffer with invalid values.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  const size_t fade = std::min(samples.size(), Index(fadeSeconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t left = samples.size() - i;
    // `left` runs down to 1, so with a fade of 441 frames the last sample keeps 1/441 of its
    // level. A fade of 0 never takes the dividing branch.
    samples[i] *= scale * (left < fade ? static_cast<float>(left) / fade : 1.0f);
  }
}

void Buffer::Saturate(float drive) {
  // Dividing by tanh(drive) keeps 1.0 at 1.0, so `drive` must not be zero. With drive 2, a sample
  // of 0.5 rises to 0.76 / 0.96 = 0.79.
  const float scale = 1.0f / std::tanh(drive);
  for (float& s : samples) s = std::tanh(drive * s) * scale;
}

void Buffer::MakeLoop(double seconds) {
  // At most half the buffer, so the blended head and the removed tail cannot overlap.
  const size_t n = std::min(Index(seconds), samples.size() / 2);
  const size_t tail = samples.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const float w = static_cast<float>(i) / n;
    // The first sample becomes samples[tail], which originally followed the sample that now ends
    // the buffer, so the wrap is continuous.
    samples[i] = samples[i] * w + samples[tail + i] * (1.0f - w);
  }
  samples.resize(tail);
}

void AddMode(Buffer& b, double at, float hz, float decay, float gain) {
  // Seven decays take the level down to e^-7, about 0.001, where stopping is inaudible.
  const size_t start = b.Index(at), length = std::min(b.samples.size() - std::min(start, b.samples.size()),
                                                      static_cast<size_t>(decay * 7.0f * b.rate));
  const float w = kTau * hz / b.rate, fall = std::exp(-1.0f / (decay * b.rate));
  float amp = gain;
  for (size_t i = 0; i < length; ++i, amp *= fall) b.samples[start + i] += amp * std::sin(w * i);
}

void AddThump(Buffer& b, double at, float fromHz, float toHz, float decay, float gain) {
  const size_t start = b.Index(at), length = std::min(b.samples.size() - std::min(start, b.samples.size()),
                                                      static_cast<size_t>(decay * 7.0f * b.rate));
  const float fall = std::exp(-1.0f / (decay * b.rate));
  // The pitch settles within a quarter of the decay.
  const float settle = std::exp(-4.0f / (decay * b.rate));
  float amp = gain, hz = fromHz, phase = 0.0f;
  for (size_t i = 0; i < length; ++i, amp *= fall) {
    b.samples[start + i] += amp * std::sin(phase);
    // The phase is accumulated because the pitch changes every frame; computing it as pitch times
    // time would make it jump.
    phase += kTau * hz / b.rate;
    hz = toHz + (hz - toHz) * settle;
  }
}

void AddNoiseBurst(Buffer& b, double at, float hz, float q, float attack, float decay, float gain, uint32_t seed) {
  Noise noise(seed);
  Filter band = Filter::BandPass(b.rate, hz, q);
  const size_t start = b.Index(at), length = std::min(b.samples.size() - std::min(start, b.samples.size()),
                                                      static_cast<size_t>((attack + decay * 7.0f) * b.rate));
  // Noise and filter both carry state, so each must be called exactly once per frame, in order,
  // for a seed to repeat its sound.
  for (size_t i = 0; i < length; ++i)
    b.samples[start + i] += gain * Strike(static_cast<float>(i) / b.rate, attack, decay) * band(noise());
}

std::shared_ptr<kt::AudioClip> ToClip(const Buffer& b) {
  auto clip = std::make_shared<kt::AudioClip>();
  clip->sampleRate = b.rate;
  clip->samples.resize(b.samples.size());
  // Clamping comes before the cast, as a louder sample would not fit in 16 bits; 1.0 maps to 32767
  // and -1.0 to -32767.
  for (size_t i = 0; i < b.samples.size(); ++i)
    clip->samples[i] = static_cast<int16_t>(std::lround(std::clamp(b.samples[i], -1.0f, 1.0f) * 32767.0f));
  return clip;
}

void RegisterSound(const std::string& path, Buffer (*make)()) {
  kt::Resources::Register<kt::AudioClip>(path, [make](const std::string&) { return ToClip(make()); });
}

}  // namespace synth
