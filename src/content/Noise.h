#pragma once
#include <cstdint>

// Smooth value noise that tiles with the given period (in lattice cells), for procedural textures.
float TilingNoise(float x, float y, int period, uint32_t seed);
// Sum of octaves of TilingNoise, in [0, 1].
float TilingFractal(float x, float y, int period, int octaves, uint32_t seed);
