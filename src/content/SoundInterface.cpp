// The interface's three short effects: a bright chime, a swish and a coin.
#include <string>

#include "content/Content.h"
#include "content/SoundInstruments.h"

using synth::Buffer;

namespace {

constexpr int kRate = 44100;

// Two bell notes, the second `after` seconds later.
Buffer TwoBells(double seconds, int first, float firstGain, double after, int second, float secondGain) {
  Buffer b(kRate, seconds);
  synth::Bell(b, 0.0, first, firstGain);
  synth::Bell(b, after, second, secondGain);
  b.Normalise(0.8f, 0.05);
  return b;
}

// "Chi": a short, high chime for a choice made.
Buffer Chime() { return TwoBells(0.45, 91, 0.6f, 0.05, 98, 0.45f); }

// "Shu": air swept past, the band of noise rising and falling.
Buffer Swish() {
  Buffer b(kRate, 0.3);
  synth::Noise noise(901);
  synth::Filter band = synth::Filter::BandPass(kRate, 700.0f, 1.5f);
  for (size_t i = 0; i < b.samples.size(); ++i) {
    const float x = static_cast<float>(i) / b.samples.size(), arc = 4.0f * x * (1.0f - x);
    // The band follows the sweep from 700 Hz up to 5 kHz and back, retuned every few milliseconds.
    if (i % 64 == 0) band.Tune(synth::Filter::BandPass(kRate, 700.0f + 4300.0f * arc, 1.5f));
    b.samples[i] = band(noise()) * arc;
  }
  b.Normalise(0.7f, 0.02);
  return b;
}

// A coin: two quick bright notes, the second ringing on.
Buffer Coin() { return TwoBells(0.6, 83, 0.5f, 0.075, 88, 0.7f); }

}  // namespace

void RegisterInterfaceSounds() {
  synth::RegisterSound("Sounds/seChi", Chime);
  synth::RegisterSound("Sounds/seShu", Swish);
  synth::RegisterSound("Sounds/seCoin", Coin);
}
