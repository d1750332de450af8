/*
 * Mixes drum hits and pitched notes into a shared sample buffer, adding to what is already there,
 * so notes may overlap and be laid down in any order. The drums and the bell only combine the
 * mode, thump and noise primitives; the other voices run their own sample loop, bounded by Fit and
 * ended by Release. MakeTrackLoop has to come after the last note, because it folds, repeats and
 * rescales the finished buffer.
 */
#include "content/SoundInstruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {
namespace {

// Frames of `seconds` at the buffer's rate that still fit from `start`.
size_t Fit(const Buffer& b, size_t start, double seconds) {
  // Clamping `start` first keeps the unsigned subtraction from wrapping: a note placed past the
  // end gets 0 frames, so the callers' loops write nothing.
  return std::min(b.samples.size() - std::min(start, b.samples.size()), static_cast<size_t>(seconds * b.rate));
}

// A short fade at the end of a held note, so it never clicks.
float Release(double t, double seconds, double release = 0.03) {
  // Callers ask Fit for `release` seconds beyond `seconds`, so the ramp has room to reach zero.
  // Change both together, or the note is cut off mid-fade.
  return t < seconds ? 1.0f : static_cast<float>(std::max(0.0, 1.0 - (t - seconds) / release));
}

}  // namespace

float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

void Kick(Buffer& b, double at, float gain) {
  AddThump(b, at, 160.0f, 50.0f, 0.14f, gain);
  AddNoiseBurst(b, at, 2500.0f, 0.8f, 0.0003f, 0.004f, gain * 0.6f, 7);
}

void Snare(Buffer& b, double at, float gain, uint32_t seed) {
  AddMode(b, at, 185.0f, 0.05f, gain * 0.6f);
  AddMode(b, at, 330.0f, 0.03f, gain * 0.3f);
  AddNoiseBurst(b, at, 3800.0f, 0.5f, 0.001f, 0.09f, gain * 1.3f, seed);
  // The next seed gives this band its own noise instead of a refiltered copy of the first burst.
  AddNoiseBurst(b, at, 1700.0f, 0.8f, 0.001f, 0.05f, gain * 0.7f, seed + 1);
}

void HiHat(Buffer& b, double at, bool open, float gain, uint32_t seed) {
  AddNoiseBurst(b, at, 9000.0f, 1.2f, 0.0005f, open ? 0.14f : 0.025f, gain, seed);
}

void Crash(Buffer& b, double at, float gain, uint32_t seed) {
  AddNoiseBurst(b, at, 7000.0f, 0.6f, 0.002f, 0.9f, gain, seed);
  AddNoiseBurst(b, at, 4200.0f, 0.8f, 0.002f, 0.5f, gain * 0.6f, seed + 1);
}

void Bass(Buffer& b, double at, int midi, double seconds, float gain) {
  const float hz = NoteHz(midi);
  const size_t start = b.Index(at), n = Fit(b, start, seconds + 0.03);
  // A plucked string: the higher harmonics die first.
  constexpr int kHarmonics = 8;
  float amp[kHarmonics], fall[kHarmonics];
  for (int h = 0; h < kHarmonics; ++h) {
    amp[h] = 1.0f / (h + 1);
    // A per-frame factor: the fundamental falls by e in 1 / 3.5 = 0.29 s, the eighth harmonic in 1
    // / 17.5 = 0.06 s.
    fall[h] = std::exp(-(1.5f + 2.0f * (h + 1)) / b.rate);
  }
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / b.rate;
    float y = 0.0f;
    for (int h = 0; h < kHarmonics; ++h) {
      y += std::sin(kTau * hz * (h + 1) * t) * amp[h];
      amp[h] *= fall[h];
    }
    b.samples[start + i] += gain * y * Release(t, seconds);
  }
}

void PowerChord(Buffer& b, double at, int rootMidi, double seconds, bool muted, float gain) {
  const float root = NoteHz(rootMidi);
  const float strings[] = {root, root * 0.997f, root * 1.4983f, root * 1.5028f, root * 2.0f};
  float phase[5] = {0.0f, 0.3f, 0.1f, 0.7f, 0.5f};
  Filter tone = Filter::LowPass(b.rate, muted ? 900.0f : 2800.0f, 0.9f);
  Filter cabinet = Filter::LowPass(b.rate, 4000.0f, 0.7f);
  const double ring = muted ? 0.12 : seconds;
  const size_t start = b.Index(at), n = Fit(b, start, ring + 0.05);
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / b.rate;
    float x = 0.0f;
    for (int s = 0; s < 5; ++s) {
      phase[s] += strings[s] / b.rate;
      // Keeps the phase within one cycle, 0 to 1, which the next line maps to a sawtooth from -1
      // to 1.
      phase[s] -= std::floor(phase[s]);
      x += 2.0f * phase[s] - 1.0f;
    }
    const float env = muted ? std::exp(-t / 0.07f) : 0.7f + 0.3f * std::exp(-t * 4.0f);
    // The envelope is applied before tanh, so a fading chord is driven less and loses distortion
    // as well as volume.
    const float driven = std::tanh(4.0f * x * env);
    b.samples[start + i] += gain * cabinet(tone(driven)) * Release(t, ring, 0.05);
  }
}

void ElectricPiano(Buffer& b, double at, int midi, double seconds, float gain) {
  const float hz = NoteHz(midi);
  const size_t start = b.Index(at), n = Fit(b, start, seconds + 0.25);
  const float brightFall = std::exp(-1.0f / (0.25f * b.rate)), ringFall = std::exp(-1.0f / (1.4f * b.rate));
  float bright = 1.8f, ring = 1.0f;
  for (size_t i = 0; i < n; ++i, bright *= brightFall, ring *= ringFall) {
    const float t = static_cast<float>(i) / b.rate, w = kTau * hz * t;
    // A sine bends the phase of another at the same pitch, and the depth sets how many overtones
    // appear. It starts at 2.1 and sinks towards 0.3; after 0.25 s it is 0.3 + 1.8 / e = 0.96.
    b.samples[start + i] += gain * ring * std::sin(w + (0.3f + bright) * std::sin(w)) * Release(t, seconds, 0.25);
  }
}

void Pluck(Buffer& b, double at, int midi, double seconds, float gain, uint32_t seed) {
  // A string as a delay line whose averaging damps it: the classic plucked-string model.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(b.rate / NoteHz(midi)));
  std::vector<float> line(period);
  Noise noise(seed);
  Filter soft = Filter::LowPass(b.rate, 3000.0f, 0.7f);
  for (float& s : line) s = soft(noise());
  const size_t start = b.Index(at), n = Fit(b, start, seconds + 0.05);
  for (size_t i = 0; i < n; ++i) {
    const size_t k = i % period;
    const float y = line[k];
    // Each pass over the line is one period of the note, and averaging neighbours wears away the
    // high frequencies first. The 0.996 also drains a little level each pass, so low notes, with
    // fewer passes a second, ring longer.
    line[k] = 0.996f * 0.5f * (y + line[(k + 1) % period]);
    b.samples[start + i] += gain * y * Release(static_cast<float>(i) / b.rate, seconds, 0.05);
  }
}

void Bell(Buffer& b, double at, int midi, float gain) {
  const float hz = NoteHz(midi);
  AddMode(b, at, hz, 0.7f, gain);
  AddMode(b, at, hz * 2.0f, 0.45f, gain * 0.5f);
  AddMode(b, at, hz * 2.76f, 0.3f, gain * 0.35f);
  AddMode(b, at, hz * 5.4f, 0.15f, gain * 0.2f);
}

void MakeTrackLoop(Buffer& b, double loopSeconds, double atLeast) {
  const size_t loop = std::min(b.samples.size(), b.Index(loopSeconds));
  if (loop == 0) return;
  // Must run before the resize and copy below, which overwrite the tail. The modulo wraps a tail
  // longer than the loop itself.
  for (size_t i = loop; i < b.samples.size(); ++i) b.samples[(i - loop) % loop] += b.samples[i];
  // Rounds up to whole loops: 62.6 s with `atLeast` 110 gives 2, a track of about 125 s.
  const size_t times = std::max<size_t>(1, (b.Index(atLeast) + loop - 1) / loop);
  b.samples.resize(times * loop);
  // Reads one loop back, so later repeats copy from repeats already filled in.
  for (size_t i = loop; i < b.samples.size(); ++i) b.samples[i] = b.samples[i - loop];
  // No fade here, since a fade at the end would be heard as a dip at every seam.
  b.Normalise(0.9f, 0.0);
}

}  // namespace synth
