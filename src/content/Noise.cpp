/*
 * Hashes whole lattice points to pseudo-random values in [0, 1] and blends the four around a
 * sample, first along x and then along y. Coordinates are wrapped before they are hashed, and that
 * makes opposite edges of a tile meet without a seam.
 */
#include "content/Noise.h"

#include <cmath>

namespace {
float Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
// C++ % keeps the sign of its left operand, so a second step is needed: with period 4, -1 first
// gives -1, then 3.
int Wrap(int v, int period) { return ((v % period) + period) % period; }
}  // namespace

float TilingNoise(float x, float y, int period, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
  auto v = [&](int dx, int dy) { return Lattice(Wrap(x0 + dx, period), Wrap(y0 + dy, period), seed); };
  const float top = v(0, 0) + (v(1, 0) - v(0, 0)) * fx;
  const float bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

float TilingFractal(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += TilingNoise(x, y, period, seed + static_cast<uint32_t>(o)) * amplitude;
    total += amplitude;
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // Doubling the period with the coordinates keeps each octave repeating over the same distance
    // of the original x and y.
    period *= 2;
  }
  return sum / total;
}
