#pragma once
#include <cstdint>

#include "content/SoundSynth.h"

// The band behind the game's music: a drum kit, an electric bass, a distorted and a clean guitar, an
// electric piano and a bell. Each plays one note into a buffer at a time in seconds.
namespace synth {

// Frequency of a MIDI note (69 = A 440 Hz).
float NoteHz(int midi);

void Kick(Buffer& b, double at, float gain);
void Snare(Buffer& b, double at, float gain, uint32_t seed);
void HiHat(Buffer& b, double at, bool open, float gain, uint32_t seed);
void Crash(Buffer& b, double at, float gain, uint32_t seed);
// A picked bass note held for `seconds`.
void Bass(Buffer& b, double at, int midi, double seconds, float gain);
// A power chord (root, fifth, octave) through an overdriven amp; `muted` is the palm-muted chug.
void PowerChord(Buffer& b, double at, int rootMidi, double seconds, bool muted, float gain);
// An electric piano note: a bright strike that mellows as it rings.
void ElectricPiano(Buffer& b, double at, int midi, double seconds, float gain);
// A plucked clean guitar string.
void Pluck(Buffer& b, double at, int midi, double seconds, float gain, uint32_t seed);
void Bell(Buffer& b, double at, int midi, float gain);

// Makes a music track of `loopSeconds` that loops seamlessly: the sound past the loop's end (the notes still
// ringing) is laid back over its start; then the loop repeats until the track lasts at least `atLeast`
// seconds, and the track is brought to full level.
void MakeTrackLoop(Buffer& b, double loopSeconds, double atLeast);

}  // namespace synth
