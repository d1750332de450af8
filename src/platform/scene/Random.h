#pragma once
#include <cstdint>
#include <random>

namespace kt {

// The game's one random generator, which the game owns and hands out (HandToScene). Seeded once at start
// (--seed); the same seed gives the same game.
class Random {
 public:

  void Seed(uint64_t seed);
  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  float Range(float min, float max);
  // Uniform float in [0, 1].
  float Value();

 private:
  std::mt19937_64 engine_{0x6b69636bULL};
};

}  // namespace kt
