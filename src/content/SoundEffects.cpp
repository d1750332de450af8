// The riding sounds: wheels, kicks, pops, landings, brakes, grinds, falls and steps. Each is built from
// what makes it in a real park: urethane on concrete, a maple deck's tail striking the ground, steel trucks
// on a steel rail.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/Content.h"
#include "content/SoundSynth.h"

using synth::Buffer;
using synth::Filter;
using synth::Noise;
using synth::AddMode;

namespace {

constexpr int kRate = 44100;

struct Band {
  float hz, q, gain;
};

// Friction noise: noise through a few bands, roughened by a slow random grain (the surface's texture),
// rising over `attack` and dying away over the last `release` seconds.
void AddScrape(Buffer& b, double at, double seconds, std::initializer_list<Band> bands, float grainHz,
               float roughness, float attack, float release, float gain, uint32_t seed) {
  Noise noise(seed), grainNoise(seed + 7);
  std::vector<Filter> filters;
  for (const Band& band : bands) filters.push_back(Filter::BandPass(kRate, band.hz, band.q));
  Filter grain = Filter::LowPass(kRate, grainHz, 0.7f);
  // Nothing above the top band's second octave: friction on concrete is not a hiss of air.
  float top = 0.0f;
  for (const Band& band : bands) top = std::max(top, band.hz);
  Filter ceiling = Filter::LowPass(kRate, 4.0f * top, 0.7f);
  const size_t start = b.Index(at), n = std::min(b.samples.size() - std::min(start, b.samples.size()),
                                                 static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, left = static_cast<float>(seconds) - t;
    const float env = std::min({1.0f, attack > 0 ? t / attack : 1.0f, release > 0 ? left / release : 1.0f});
    const float x = noise();
    float y = 0.0f;
    size_t k = 0;
    for (const Band& band : bands) y += band.gain * filters[k++](x);
    const float g = std::clamp(1.0f - roughness + roughness * 6.0f * std::fabs(grain(grainNoise())), 0.0f, 2.5f);
    b.samples[start + i] += gain * env * g * ceiling(y);
  }
}

// Metal singing under friction: narrow resonances at a rail's partials, fed by noise that flutters as the
// trucks chatter along, with the partials drifting slightly.
void AddMetalGrind(Buffer& b, double at, double seconds, std::initializer_list<float> partials, float chatterHz,
                   float attack, float release, float gain, uint32_t seed) {
  Noise noise(seed), chatterNoise(seed + 3);
  std::vector<Filter> rings;
  for (float hz : partials) rings.push_back(Filter::BandPass(kRate, hz, 60.0f));
  Filter chatter = Filter::LowPass(kRate, chatterHz, 0.7f);
  const size_t start = b.Index(at), n = std::min(b.samples.size() - std::min(start, b.samples.size()),
                                                 static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate, left = static_cast<float>(seconds) - t;
    const float env = std::min({1.0f, t / attack, left / release});
    const float x = noise() * (0.3f + 5.0f * std::fabs(chatter(chatterNoise())));
    float y = 0.0f;
    for (Filter& ring : rings) y += ring(x);
    b.samples[start + i] += gain * env * y;
  }
}

// A hard knock of steel on steel: a few inharmonic partials that ring on briefly.
void AddClank(Buffer& b, double at, std::initializer_list<float> partials, float decay, float gain) {
  float share = 1.0f;
  for (float hz : partials) {
    AddMode(b, at, hz, decay * share, gain * share);
    share *= 0.75f;
  }
  synth::AddNoiseBurst(b, at, 5000.0f, 0.8f, 0.0005f, 0.004f, gain * 0.8f, static_cast<uint32_t>(at * 1000) + 11);
}

// The deck striking the ground: a maple board's few low modes, a click where it hits, a little thud.
void AddWoodKnock(Buffer& b, double at, float size, float gain) {
  const float f = 1.0f / size;
  synth::AddMode(b, at, 185.0f * f, 0.07f, gain);
  synth::AddMode(b, at, 460.0f * f, 0.045f, gain * 0.7f);
  synth::AddMode(b, at, 1020.0f * f, 0.025f, gain * 0.45f);
  synth::AddMode(b, at, 2350.0f * f, 0.012f, gain * 0.3f);
  synth::AddNoiseBurst(b, at, 3500.0f, 0.7f, 0.0003f, 0.003f, gain * 1.5f, static_cast<uint32_t>(at * 977) + 5);
  synth::AddThump(b, at, 120.0f, 70.0f, 0.03f, gain * 0.5f);
}

// A shoe on concrete: the heel's thud and the sole's short scuff.
void AddFootstep(Buffer& b, double at, float weight, uint32_t seed) {
  synth::AddThump(b, at, 110.0f, 65.0f, 0.035f * weight, 0.9f * weight);
  synth::AddNoiseBurst(b, at + 0.005, 1400.0f, 0.9f, 0.008f, 0.035f, 1.2f, seed);
  synth::AddNoiseBurst(b, at + 0.01, 3800.0f, 1.2f, 0.004f, 0.02f, 0.4f, seed + 1);
}

// The wheels rolling on out of a landing, dying away over `seconds`.
void AddRollAway(Buffer& b, double at, double seconds, float gain, uint32_t seed) {
  AddScrape(b, at, seconds, {{250.0f, 0.8f, 1.0f}, {600.0f, 0.9f, 0.4f}}, 9.0f, 0.4f, 0.03f,
            static_cast<float>(seconds) * 0.8f, gain, seed);
}

// Urethane wheels rolling over concrete: a soft, even rumble with the grit of the surface in it and the
// knock of the slab joints under four wheels. It loops seamlessly; its volume follows the speed.
Buffer Rolling() {
  Buffer b(kRate, 3.2);
  Noise noise(101), wobbleNoise(102), grains(103);
  Filter rumble = Filter::LowPass(kRate, 180.0f, 1.1f), body = Filter::BandPass(kRate, 480.0f, 0.9f);
  Filter grit = Filter::BandPass(kRate, 1500.0f, 0.8f), ceiling = Filter::LowPass(kRate, 2400.0f, 0.7f);
  Filter wobble = Filter::LowPass(kRate, 8.0f, 0.7f);
  for (size_t i = 0; i < b.samples.size(); ++i) {
    const float x = noise();
    // The surface changes under the wheels: the rumble swells and settles a few times a second.
    const float w = 1.0f + 4.0f * wobble(wobbleNoise());
    // Now and then a grain of grit clicks under a wheel.
    const float pebble = grains() > 0.9993f ? 8.0f : 0.0f;
    b.samples[i] = ceiling(2.2f * rumble(x) * w + 0.45f * body(x) * w + 0.1f * grit(x + pebble));
  }
  // Slab joints: front wheels, then back wheels a board's length later.
  for (double joint : {0.7, 2.2}) {
    synth::AddThump(b, joint, 95.0f, 60.0f, 0.02f, 0.35f);
    synth::AddThump(b, joint + 0.09, 95.0f, 60.0f, 0.02f, 0.3f);
    synth::AddNoiseBurst(b, joint, 700.0f, 1.0f, 0.001f, 0.01f, 0.2f, 104);
  }
  b.MakeLoop(0.2);
  b.Normalise(0.85f, 0.0);
  return b;
}

// A kick off the ground: the foot plants and the sole drags back over the concrete.
Buffer Push(bool fast) {
  Buffer b(kRate, fast ? 0.3 : 0.45);
  synth::AddThump(b, 0.0, 100.0f, 60.0f, 0.03f, 0.6f);
  AddScrape(b, 0.005, fast ? 0.16 : 0.28, {{1200.0f, 0.8f, 1.0f}, {3200.0f, 1.0f, 0.5f}}, 60.0f, 0.5f, 0.02f,
            fast ? 0.12f : 0.2f, 1.4f, fast ? 21 : 20);
  b.Normalise(0.9f);
  return b;
}

// The ollie: the tail snaps down on the concrete ("pop") and the front foot's shoe drags up the grip tape.
Buffer Ollie() {
  Buffer b(kRate, 0.45);
  AddWoodKnock(b, 0.0, 1.0f, 1.0f);
  synth::AddNoiseBurst(b, 0.0, 7000.0f, 0.7f, 0.0002f, 0.002f, 1.5f, 31);
  AddScrape(b, 0.05, 0.2, {{2800.0f, 0.9f, 1.0f}, {5500.0f, 1.2f, 0.6f}}, 90.0f, 0.6f, 0.06f, 0.12f, 0.5f, 32);
  b.Normalise(0.95f);
  return b;
}

// Landing on the board: four wheels and two trucks slam down a moment apart; bushings and hangers rattle.
Buffer Landing() {
  Buffer b(kRate, 0.7);
  synth::AddThump(b, 0.0, 90.0f, 48.0f, 0.11f, 1.0f);
  AddWoodKnock(b, 0.0, 1.15f, 0.8f);
  AddWoodKnock(b, 0.022, 1.1f, 0.6f);
  AddClank(b, 0.004, {1650.0f, 2870.0f, 4310.0f}, 0.06f, 0.35f);
  AddClank(b, 0.026, {1720.0f, 3010.0f, 4480.0f}, 0.05f, 0.25f);
  synth::AddNoiseBurst(b, 0.0, 600.0f, 0.7f, 0.001f, 0.05f, 1.2f, 41);
  AddRollAway(b, 0.03, 0.55, 0.35f, 42);
  b.Normalise(0.95f);
  return b;
}

// Landing on foot: two shoes hit the ground.
Buffer FootLanding() {
  Buffer b(kRate, 0.35);
  AddFootstep(b, 0.0, 1.3f, 51);
  AddFootstep(b, 0.045, 1.1f, 53);
  b.Normalise(0.9f);
  return b;
}

// A smooth landing: the wheels touch down softly and roll away.
Buffer SmoothLanding() {
  Buffer b(kRate, 0.6);
  synth::AddThump(b, 0.0, 75.0f, 50.0f, 0.08f, 0.8f);
  AddWoodKnock(b, 0.0, 1.2f, 0.3f);
  AddRollAway(b, 0.0, 0.55, 0.5f, 61);
  b.Normalise(0.85f);
  return b;
}

// Braking: the tail and the wheels drag sideways over the concrete, rough and hissing, dying out.
Buffer Brake() {
  Buffer b(kRate, 0.95);
  AddScrape(b, 0.0, 0.95, {{450.0f, 0.7f, 0.6f}, {1500.0f, 0.6f, 1.0f}, {3600.0f, 0.9f, 0.5f}}, 70.0f, 0.7f,
            0.03f, 0.6f, 1.0f, 71);
  b.Normalise(0.9f);
  return b;
}

// Steel trucks grinding along steel: a clank as they land, then the ringing of the jib under the grinding
// and the scrape of the hangers, saturated as loud friction is. Long enough for the longest jibs.
struct SteelGrind {
  double seconds;
  std::initializer_list<float> clank;
  float clankDecay;
  std::initializer_list<float> rings;
  float chatterHz, ringGain;
  std::initializer_list<Band> scrape;
  float grainHz, roughness;
  uint32_t seed;
};
Buffer Grind(const SteelGrind& g) {
  Buffer b(kRate, g.seconds);
  AddClank(b, 0.0, g.clank, g.clankDecay, 0.6f);
  AddMetalGrind(b, 0.0, g.seconds, g.rings, g.chatterHz, 0.02f, 0.35f, g.ringGain, g.seed);
  AddScrape(b, 0.0, g.seconds, g.scrape, g.grainHz, g.roughness, 0.02f, 0.35f, 0.6f, g.seed + 1);
  b.Normalise(1.0f);
  b.Saturate(2.5f);
  b.Normalise(0.9f);
  return b;
}

// A rail grind: a round steel rail singing high under the trucks.
Buffer Rail() {
  return Grind({6.0, {1180.0f, 2430.0f, 3890.0f, 5620.0f}, 0.18f, {1870.0f, 3140.0f, 4410.0f, 6020.0f, 7730.0f}, 40.0f,
                0.9f, {{2500.0f, 1.5f, 0.7f}, {5200.0f, 2.0f, 0.5f}}, 45.0f, 0.6f, 81});
}

// An edge grind: a box's painted steel edge, lower and grittier than a round rail.
Buffer Edge() {
  return Grind({5.0, {720.0f, 1560.0f, 2620.0f}, 0.12f, {980.0f, 1730.0f, 2650.0f, 3900.0f}, 30.0f, 0.7f,
                {{1200.0f, 1.0f, 1.0f}, {2800.0f, 1.5f, 0.7f}}, 35.0f, 0.7f, 91});
}

// A truck knocking on steel, the deck's wood knocking with it.
Buffer TruckKnock(std::initializer_list<float> clank, float clankDecay, double woodAt, float woodSize, float woodGain) {
  Buffer b(kRate, 0.5);
  AddClank(b, 0.0, clank, clankDecay, 0.7f);
  AddWoodKnock(b, woodAt, woodSize, woodGain);
  b.Normalise(0.85f);
  return b;
}

// Popping off a rail: the trucks leave the steel with a ringing knock.
Buffer RailOff() { return TruckKnock({1320.0f, 2710.0f, 4120.0f, 5870.0f}, 0.14f, 0.0, 1.0f, 0.35f); }

// A fast slide on a pipe's coping: the board's wood sliding over steel, smooth and hissing.
Buffer Slide() {
  Buffer b(kRate, 1.4);
  AddWoodKnock(b, 0.0, 1.1f, 0.5f);
  AddScrape(b, 0.0, 1.4, {{700.0f, 0.8f, 1.0f}, {2100.0f, 1.0f, 0.6f}}, 20.0f, 0.35f, 0.03f, 0.6f, 0.9f, 101);
  AddMetalGrind(b, 0.0, 1.4, {1480.0f, 2960.0f}, 20.0f, 0.03f, 0.6f, 0.2f, 102);
  b.Normalise(0.85f);
  return b;
}

// A slow stall on a coping: the truck knocks onto the steel and stops.
Buffer NoSlide() { return TruckKnock({620.0f, 1480.0f, 2390.0f, 3610.0f}, 0.12f, 0.005, 1.2f, 0.6f); }

// A fall: the body hits the ground and slides, the board clatters away end over end and rolls off.
Buffer Fall() {
  Buffer b(kRate, 1.4);
  synth::AddThump(b, 0.0, 85.0f, 45.0f, 0.16f, 1.0f);
  AddScrape(b, 0.02, 0.35, {{500.0f, 0.7f, 1.0f}, {1100.0f, 0.8f, 0.5f}}, 30.0f, 0.5f, 0.01f, 0.25f, 0.7f, 111);
  const double knocks[] = {0.12, 0.29, 0.43, 0.61, 0.74};
  float gain = 0.9f;
  for (int i = 0; i < 5; ++i, gain *= 0.72f) {
    AddWoodKnock(b, knocks[i], 0.9f + 0.08f * (i % 3), gain);
    if (i % 2 == 0) AddClank(b, knocks[i] + 0.006, {1540.0f + 90.0f * i, 2950.0f, 4390.0f}, 0.05f, gain * 0.4f);
  }
  AddRollAway(b, 0.75, 0.65, 0.25f, 112);
  b.Normalise(0.95f);
  return b;
}

// Running on foot: quick steps on concrete.
Buffer Running() {
  Buffer b(kRate, 1.7);
  for (int i = 0; i < 5; ++i) AddFootstep(b, 0.02 + 0.31 * i, i % 2 ? 0.9f : 1.0f, 121 + 2 * static_cast<uint32_t>(i));
  b.Normalise(0.9f);
  return b;
}

}  // namespace

void RegisterRidingSounds() {
  synth::RegisterSound("Sounds/ride", Rolling);
  synth::RegisterSound("Sounds/pushOnly", [] { return Push(false); });
  synth::RegisterSound("Sounds/pushOnly2", [] { return Push(true); });
  synth::RegisterSound("Sounds/ollie", Ollie);
  synth::RegisterSound("Sounds/randing", Landing);
  synth::RegisterSound("Sounds/rand", FootLanding);
  synth::RegisterSound("Sounds/idle2", SmoothLanding);
  synth::RegisterSound("Sounds/brake2", Brake);
  synth::RegisterSound("Sounds/rail", Rail);
  synth::RegisterSound("Sounds/railto", RailOff);
  synth::RegisterSound("Sounds/edge", Edge);
  synth::RegisterSound("Sounds/slide3", Slide);
  synth::RegisterSound("Sounds/noslide2", NoSlide);
  synth::RegisterSound("Sounds/fallover2", Fall);
  synth::RegisterSound("Sounds/running", Running);
}
