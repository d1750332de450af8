// The music tracks: a laid-back hip-hop beat while riders gather for a battle, fast skate punk for the
// battle itself, a bright, building loop for the trick draw, a soft lo-fi loop for the menus and an easy
// groove for riding in the player's own park.
#include <string>

#include "content/Content.h"
#include "content/SoundInstruments.h"

using synth::Buffer;

namespace {

constexpr int kRate = 22050;
// Room after the last bar for the notes that still ring.
constexpr double kTail = 2.0;

// Time in a song of `bpm` beats a minute with four beats a bar.
struct Meter {
  double bpm;
  double beat() const { return 60.0 / bpm; }
  double bar() const { return 4.0 * beat(); }
  double at(int bar, double beatInBar) const { return bar * this->bar() + beatInBar * beat(); }
};

// Waiting for a battle: 92 bpm boom-bap in A minor, swung hats, a warm electric piano and a plucked guitar
// answering it. 24 bars loop seamlessly and repeat to over two minutes, as the music starts anywhere
// between 5 and 100 s in.
Buffer WaitingMusic() {
  const Meter m{92.0};
  constexpr int kBars = 24;
  Buffer b(kRate, kBars * m.bar() + kTail);
  // Am9, Fmaj7, Dm9, E7: one bar each.
  const int bass[] = {45, 41, 38, 40};
  const int chords[4][4] = {{57, 60, 64, 71}, {53, 57, 64, 67}, {53, 57, 60, 64}, {56, 59, 62, 64}};
  const int lick[4][3] = {{69, 72, 76}, {69, 72, 77}, {69, 74, 77}, {68, 71, 76}};
  constexpr double kSwing = 0.08;  // the late half of every beat
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = bar % 4;
    const bool second = bar >= 16;  // the guitar's part
    // Drums: kick on 1, the "a" of 2 and the "and" of 3; snare on 2 and 4.
    for (double k : {0.0, 1.75, 2.5}) synth::Kick(b, m.at(bar, k), 0.9f);
    if (bar % 4 == 3) synth::Kick(b, m.at(bar, 3.5), 0.6f);
    for (double s : {1.0, 3.0}) synth::Snare(b, m.at(bar, s), 0.55f, 200 + static_cast<uint32_t>(bar * 4 + s));
    for (int e = 0; e < 8; ++e) {
      const double beat = e * 0.5 + (e % 2 ? kSwing : 0.0);
      const bool open = e == 7 && bar % 2 == 1;
      synth::HiHat(b, m.at(bar, beat), open, e % 2 ? 0.18f : 0.28f, 300 + static_cast<uint32_t>(bar * 8 + e));
    }
    // Bass: the root on 1, again before 3, a step up at the end of the bar.
    synth::Bass(b, m.at(bar, 0.0), bass[c], m.beat() * 1.4, 0.55f);
    synth::Bass(b, m.at(bar, 2.5 + kSwing), bass[c], m.beat() * 0.8, 0.45f);
    synth::Bass(b, m.at(bar, 3.5 + kSwing), bass[c] + (c == 3 ? -1 : 2), m.beat() * 0.4, 0.35f);
    // Keys: the chord on 1 and pushed on the "and" of 2.
    for (int note : chords[c]) {
      synth::ElectricPiano(b, m.at(bar, 0.0), note, m.beat() * 1.3, second ? 0.08f : 0.11f);
      synth::ElectricPiano(b, m.at(bar, 1.5 + kSwing), note, m.beat() * 2.0, second ? 0.06f : 0.09f);
    }
    if (second)
      for (int i = 0; i < 3; ++i)
        synth::Pluck(b, m.at(bar, 2.0 + 0.5 * i + kSwing * (i % 2)), lick[c][i], m.beat(), 0.25f,
                     400 + static_cast<uint32_t>(bar * 3 + i));
  }
  synth::MakeTrackLoop(b, kBars * m.bar(), 110.0);
  return b;
}

// The battle: 172 bpm skate punk in E, palm-muted verse and open chorus, 16 bars that loop.
Buffer BattleMusic() {
  const Meter m{172.0};
  constexpr int kBars = 16;
  Buffer b(kRate, kBars * m.bar() + kTail);
  // E5, C5, G5, D5: two bars each.
  const int roots[] = {40, 48, 43, 50};
  for (int bar = 0; bar < kBars; ++bar) {
    const int root = roots[(bar / 2) % 4];
    const bool chorus = bar >= 8;
    const uint32_t seed = 500 + static_cast<uint32_t>(bar) * 16;
    if (bar % 4 == 0) synth::Crash(b, m.at(bar, 0.0), 0.35f, seed);
    if (chorus) {
      // Double time: kick on every beat, snare on every "and".
      for (int q = 0; q < 4; ++q) {
        synth::Kick(b, m.at(bar, q), 0.85f);
        synth::Snare(b, m.at(bar, q + 0.5), 0.5f, seed + 1 + static_cast<uint32_t>(q));
      }
      synth::PowerChord(b, m.at(bar, 0.0), root, m.beat() * 2.4, false, 0.3f);
      synth::PowerChord(b, m.at(bar, 2.5), root, m.beat() * 1.4, false, 0.3f);
    } else {
      for (double k : {0.0, 1.5, 2.0}) synth::Kick(b, m.at(bar, k), 0.85f);
      for (double s : {1.0, 3.0}) synth::Snare(b, m.at(bar, s), 0.55f, seed + 1 + static_cast<uint32_t>(s));
      for (int e = 0; e < 8; ++e) synth::PowerChord(b, m.at(bar, e * 0.5), root, m.beat() * 0.45, true, 0.35f);
    }
    for (int e = 0; e < 8; ++e) {
      synth::HiHat(b, m.at(bar, e * 0.5), chorus && e % 2, 0.16f, seed + 8 + static_cast<uint32_t>(e));
      synth::Bass(b, m.at(bar, e * 0.5), root - 12, m.beat() * 0.45, 0.4f);
    }
    // A snare fill into every fourth bar.
    if (bar % 4 == 3)
      for (int s = 0; s < 4; ++s) synth::Snare(b, m.at(bar, 3.0 + 0.25 * s), 0.35f + 0.08f * s, seed + 12 + s);
  }
  synth::MakeTrackLoop(b, kBars * m.bar(), 40.0);
  return b;
}

// The trick draw: 128 bpm, bright plucked arpeggios over C, G, Am, F that build for eight bars (15 s, where
// the draw screen starts it over), then a last ringing chord.
Buffer DrawMusic() {
  const Meter m{128.0};
  constexpr int kBars = 8;
  Buffer b(kRate, (kBars + 1) * m.bar() + kTail);
  const int bass[] = {36, 43, 45, 41};
  const int arp[4][4] = {{60, 64, 67, 72}, {59, 62, 67, 71}, {60, 64, 69, 72}, {60, 65, 69, 72}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = bar % 4;
    const uint32_t seed = 700 + static_cast<uint32_t>(bar) * 32;
    const float build = 0.6f + 0.4f * bar / (kBars - 1);
    if (bar % 4 == 0) synth::Crash(b, m.at(bar, 0.0), 0.3f, seed);
    synth::Bell(b, m.at(bar, 0.0), arp[c][3] + 12, 0.12f);
    for (int q = 0; q < 4; ++q) synth::Kick(b, m.at(bar, q), q % 2 ? 0.55f : 0.8f);
    for (double s : {1.0, 3.0}) synth::Snare(b, m.at(bar, s), 0.45f, seed + 1 + static_cast<uint32_t>(s));
    for (int s = 0; s < 16; ++s) {
      synth::HiHat(b, m.at(bar, s * 0.25), false, (s % 2 ? 0.08f : 0.14f) * build, seed + 4 + static_cast<uint32_t>(s));
      // The arpeggio climbs an octave in the last two bars.
      const int lift = bar >= kBars - 2 ? 12 : 0;
      synth::Pluck(b, m.at(bar, s * 0.25), arp[c][s % 4] + lift, m.beat() * 0.5, 0.2f * build, seed + 20 + s);
    }
    for (int e = 0; e < 8; ++e) synth::Bass(b, m.at(bar, e * 0.5), bass[c], m.beat() * 0.4, 0.4f);
    if (bar == kBars - 1)
      for (int s = 0; s < 8; ++s) synth::Snare(b, m.at(bar, 2.0 + 0.25 * s), 0.2f + 0.05f * s, seed + 40 + s);
  }
  synth::Crash(b, m.at(kBars, 0.0), 0.35f, 799);
  synth::Kick(b, m.at(kBars, 0.0), 0.9f);
  synth::Bass(b, m.at(kBars, 0.0), 36, m.bar(), 0.45f);
  for (int note : {60, 64, 67, 72}) synth::Pluck(b, m.at(kBars, 0.0), note, m.bar() + 1.0, 0.25f, 800 + note);
  b.Normalise(0.9f);
  return b;
}

// The menus: 78 bpm lo-fi in D, a soft kick and brushed hats under electric piano chords, Dmaj9, Bm9,
// Gmaj7, A7sus, with a bell on top; eight bars loop.
Buffer MenuMusic() {
  const Meter m{78.0};
  constexpr int kBars = 8;
  Buffer b(kRate, kBars * m.bar() + kTail);
  const int bass[] = {38, 35, 43, 45};
  const int chords[4][4] = {{62, 66, 69, 76}, {59, 62, 66, 73}, {55, 59, 62, 66}, {57, 62, 64, 67}};
  const int bell[] = {78, 74, 71, 76};
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = bar % 4;
    const uint32_t seed = 900 + static_cast<uint32_t>(bar) * 16;
    synth::Kick(b, m.at(bar, 0.0), 0.5f);
    synth::Kick(b, m.at(bar, 2.5), 0.35f);
    synth::Snare(b, m.at(bar, 2.0), 0.22f, seed);
    for (int e = 0; e < 8; ++e) synth::HiHat(b, m.at(bar, e * 0.5 + (e % 2 ? 0.06 : 0.0)), false, 0.08f, seed + 1 + e);
    synth::Bass(b, m.at(bar, 0.0), bass[c], m.beat() * 2.5, 0.35f);
    for (int note : chords[c]) synth::ElectricPiano(b, m.at(bar, 0.0), note, m.bar() * 0.9, 0.09f);
    if (bar % 2 == 1) synth::Bell(b, m.at(bar, 2.0), bell[c], 0.06f);
  }
  synth::MakeTrackLoop(b, kBars * m.bar(), 60.0);
  return b;
}

// Riding in the own park: 98 bpm, an easy groove in G, Gmaj7, Em7, Cmaj7, D, with a plucked guitar riff
// answering the keys; sixteen bars loop.
Buffer ParkMusic() {
  const Meter m{98.0};
  constexpr int kBars = 16;
  Buffer b(kRate, kBars * m.bar() + kTail);
  const int bass[] = {43, 40, 36, 38};
  const int chords[4][4] = {{55, 59, 62, 66}, {52, 55, 59, 62}, {48, 55, 59, 64}, {50, 54, 57, 62}};
  const int riff[4][4] = {{67, 71, 74, 71}, {67, 71, 74, 76}, {67, 72, 76, 72}, {66, 69, 74, 69}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int c = bar % 4;
    const uint32_t seed = 1200 + static_cast<uint32_t>(bar) * 24;
    for (double k : {0.0, 1.5, 2.5}) synth::Kick(b, m.at(bar, k), 0.75f);
    for (double s : {1.0, 3.0}) synth::Snare(b, m.at(bar, s), 0.4f, seed + static_cast<uint32_t>(s));
    for (int e = 0; e < 8; ++e) synth::HiHat(b, m.at(bar, e * 0.5), e == 7, e % 2 ? 0.12f : 0.2f, seed + 4 + e);
    synth::Bass(b, m.at(bar, 0.0), bass[c], m.beat() * 1.5, 0.5f);
    synth::Bass(b, m.at(bar, 2.0), bass[c] + 7, m.beat() * 0.9, 0.4f);
    for (int note : chords[c]) synth::ElectricPiano(b, m.at(bar, 0.5), note, m.beat() * 1.5, 0.07f);
    if (bar >= 8)
      for (int i = 0; i < 4; ++i)
        synth::Pluck(b, m.at(bar, 2.0 + 0.5 * i), riff[c][i], m.beat() * 0.6, 0.2f, seed + 12 + static_cast<uint32_t>(i));
  }
  synth::MakeTrackLoop(b, kBars * m.bar(), 80.0);
  return b;
}

}  // namespace

void RegisterMusic() {
  synth::RegisterSound("Sounds/bgmWait", WaitingMusic);
  synth::RegisterSound("Sounds/bgmBattle", BattleMusic);
  synth::RegisterSound("Sounds/bgmGacha", DrawMusic);
  synth::RegisterSound("Sounds/bgmMenu", MenuMusic);
  synth::RegisterSound("Sounds/bgmPark", ParkMusic);
}
