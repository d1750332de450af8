#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "content/Content.h"
#include "content/Noise.h"
#include "content/Paint.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace {

// Soft variation in [-0.5, 0.5] that tiles over the texture, `cells` lattice cells across.
float Mottle(float u, float v, int cells, uint32_t seed) { return TilingFractal(u * cells, v * cells, cells, 3, seed) - 0.5f; }
float Grain(float u, float v, uint32_t seed) { return TilingNoise(u * 128.0f, v * 128.0f, 128, seed) - 0.5f; }
// 1 inside a cell, falling to `dark` within `width` (in cell units) of a seam.
float Seam(float f, float width, float dark) {
  const float d = std::min(f, 1.0f - f);
  return d < width ? dark + (1.0f - dark) * d / width : 1.0f;
}
float Fract(float x) { return x - std::floor(x); }

float SmoothStep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// What years of weather and wheels leave on poured concrete, as a factor on its colour: a tone of its own
// for each slab (`cellU`, `cellV` of `cells` across), faint stains, hairline cracks in some slabs (none
// when `cracks` is false) and chipped light edges along the joints (`seam`: the distance to the nearest
// joint in slab units).
float Weathering(float u, float v, int cellU, int cellV, int cells, float seam, bool cracks, uint32_t seed) {
  const float tone = 1.0f + 0.07f * (TilingNoise(static_cast<float>(cellU), static_cast<float>(cellV), cells, seed + 13) - 0.5f);
  const float stain = SmoothStep(0.62f, 0.78f, TilingFractal(u * 5.0f, v * 5.0f, 5, 4, seed + 7));
  float crack = 0.0f;
  if (cracks && TilingNoise(u * 3.0f, v * 3.0f, 3, seed + 11) > 0.7f)
    crack = 1.0f - SmoothStep(0.0f, 0.004f, std::abs(TilingFractal(u * 3.0f, v * 3.0f, 3, 3, seed + 9) - 0.5f));
  const float chips = seam < 0.03f ? std::max(0.0f, Grain(u * 2.0f, v * 2.0f, seed + 17)) * (1.0f - seam / 0.03f) : 0.0f;
  return tone * (1.0f - 0.1f * stain) * (1.0f - 0.3f * crack) * (1.0f + 0.3f * chips);
}

// The ground textures a park can choose, one tile covering a few metres of floor.
Pattern FloorPattern(int n) {
  const uint32_t seed = static_cast<uint32_t>(n) * 31u + 5u;
  // Poured slabs, `across` of them over a tile, with saw-cut joints.
  auto slabs = [seed](glm::vec3 tint, int across, float joint) -> Pattern {
    return [=](float u, float v) {
      const float fu = Fract(u * across), fv = Fract(v * across);
      const float s = Seam(fu, joint, 0.6f) * Seam(fv, joint, 0.6f);
      const float seam = std::min(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv));
      const float wear =
          Weathering(u, v, static_cast<int>(u * across), static_cast<int>(v * across), across, seam, true, seed);
      return tint * (0.93f + 0.16f * Mottle(u, v, 4, seed) + 0.07f * Grain(u, v, seed + 1)) * s * wear;
    };
  };
  // Bricks or pavers in running bond: `rows` courses, `perRow` units each, colours varied per unit.
  auto pavers = [seed](glm::vec3 a, glm::vec3 b, int rows, int perRow, glm::vec3 joint) -> Pattern {
    return [=](float u, float v) {
      const float row = v * rows;
      const int r = static_cast<int>(row);
      const float col = u * perRow + (r % 2 ? 0.5f : 0.0f);
      const int c = static_cast<int>(std::floor(col));
      const float pick = TilingNoise(static_cast<float>(((c % perRow) + perRow) % perRow), static_cast<float>(r),
                                     std::max(rows, perRow) + 1, seed);
      const float inJoint = (1.0f - Seam(Fract(row), 0.08f, 0.0f)) + (1.0f - Seam(Fract(col), 0.04f, 0.0f));
      const glm::vec3 unit = glm::mix(a, b, pick) * (0.95f + 0.1f * Grain(u, v, seed + 2));
      return glm::mix(unit, joint, std::min(1.0f, inJoint));
    };
  };
  switch (n % 12) {
    case 0: return slabs({0.80f, 0.79f, 0.76f}, 2, 0.012f);
    case 1: return slabs({0.72f, 0.74f, 0.77f}, 2, 0.012f);
    case 2:  // the battle park: smooth skatepark concrete, warm, with long joints
      return slabs({0.84f, 0.80f, 0.72f}, 1, 0.006f);
    case 3:  // asphalt with light stones in it
      return [seed](float u, float v) {
        const float stones = std::max(0.0f, Grain(u * 2.0f, v * 2.0f, seed) - 0.32f) * 3.0f;
        return glm::vec3(0.30f, 0.30f, 0.31f) * (1.0f + 0.2f * Mottle(u, v, 4, seed)) + glm::vec3(stones * 0.5f);
      };
    case 4: return slabs({0.87f, 0.86f, 0.84f}, 1, 0.008f);
    case 5: return pavers({0.66f, 0.30f, 0.20f}, {0.78f, 0.42f, 0.28f}, 24, 12, {0.55f, 0.52f, 0.48f});
    case 6: return pavers({0.60f, 0.60f, 0.60f}, {0.72f, 0.71f, 0.69f}, 8, 8, {0.42f, 0.42f, 0.42f});
    case 7:  // a blue court with white lines
    case 8: {  // and a green one
      const glm::vec3 court = n % 12 == 7 ? glm::vec3(0.22f, 0.40f, 0.66f) : glm::vec3(0.28f, 0.52f, 0.32f);
      return [seed, court](float u, float v) {
        const bool line = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) < 0.012f ||
                          std::abs(u - 0.5f) < 0.006f;
        return line ? glm::vec3(0.93f) : court * (0.96f + 0.08f * Mottle(u, v, 8, seed));
      };
    }
    case 9:  // wooden deck boards
      return [seed](float u, float v) {
        const float board = u * 16.0f;
        const int b = static_cast<int>(board);
        const float tone = TilingNoise(static_cast<float>(b), 0.0f, 17, seed);
        const float grain = 0.08f * std::sin(v * 90.0f + tone * 20.0f + 6.0f * Mottle(u, v, 8, seed));
        return glm::vec3(0.62f, 0.45f, 0.29f) * (0.85f + 0.25f * tone + grain) * Seam(Fract(board), 0.06f, 0.35f);
      };
    case 10:  // plaza checkers
      return [seed](float u, float v) {
        const bool dark = (static_cast<int>(u * 8.0f) + static_cast<int>(v * 8.0f)) % 2 == 1;
        const glm::vec3 stone = dark ? glm::vec3(0.45f, 0.46f, 0.50f) : glm::vec3(0.86f, 0.84f, 0.80f);
        return stone * (0.96f + 0.1f * Grain(u, v, seed)) * Seam(Fract(u * 8.0f), 0.02f, 0.75f) *
               Seam(Fract(v * 8.0f), 0.02f, 0.75f);
      };
    default:  // cobbles
      return pavers({0.52f, 0.50f, 0.47f}, {0.66f, 0.63f, 0.58f}, 16, 16, {0.30f, 0.29f, 0.27f});
  }
}

// Jib surfaces: smooth trowelled concrete, and plywood sheets with their grain.
Pattern BankConcrete() {
  return [](float u, float v) {
    const float s = Seam(Fract(u), 0.006f, 0.7f) * Seam(Fract(v), 0.006f, 0.7f);
    const float seam = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
    return glm::vec3(1.0f) * (0.95f + 0.1f * Mottle(u, v, 4, 91u) + 0.04f * Grain(u, v, 92u)) * s *
           Weathering(u, v, 0, 0, 1, seam, false, 93u);
  };
}
// Bank concrete with a painted tag on it: a row of bubble letters (overlapping blobs) in a fill colour
// with a dark outline and a white highlight, faded by the sun and scuffed where the concrete shows through.
Pattern TaggedConcrete() {
  const Pattern concrete = BankConcrete();
  return [concrete](float u, float v) {
    glm::vec3 c = concrete(u, v);
    // Five letters of two blobs each across the middle of the panel, in tile units.
    float field = 1e9f;
    for (int i = 0; i < 5; ++i) {
      const float x = 0.18f + 0.16f * i, y = 0.5f + 0.05f * std::sin(i * 2.1f);
      const float wobble = 0.04f * std::sin(i * 4.7f + 1.0f);
      for (int k = 0; k < 2; ++k) {
        const float dx = u - (x + (k ? 0.03f : -0.03f)), dy = v - (y + (k ? -0.06f : 0.05f) + wobble);
        field = std::min(field, std::sqrt(dx * dx * 1.4f + dy * dy) - 0.075f);
      }
    }
    const glm::vec3 fill = glm::mix(glm::vec3(0.95f, 0.35f, 0.55f), glm::vec3(0.30f, 0.75f, 0.95f), SmoothStep(0.2f, 0.85f, u));
    const float scuffed = SmoothStep(0.55f, 0.7f, TilingFractal(u * 8.0f, v * 8.0f, 8, 3, 41u));
    glm::vec3 paint = c;
    if (field < 0.0f) paint = fill * (field > -0.012f ? 1.15f : 1.0f) * (0.85f + 0.15f * c.r);
    else if (field < 0.018f) paint = glm::vec3(0.10f, 0.08f, 0.14f);
    return glm::mix(paint, c, scuffed * 0.6f);
  };
}
// Paint on steel, worn through to the dark metal in scuffs where trucks have ground it.
Pattern WornPaint() {
  return [](float u, float v) {
    const float scuff = SmoothStep(0.58f, 0.70f, TilingFractal(u * 8.0f, v * 2.0f, 8, 4, 61u));
    const float speck = std::max(0.0f, Grain(u, v, 62u)) * 0.3f;
    return glm::vec3(1.0f) * (0.97f - speck * 0.3f) * (1.0f - 0.55f * scuff);
  };
}
Pattern Plywood() {
  return [](float u, float v) {
    const float grain = 0.06f * std::sin(u * 140.0f + 9.0f * Mottle(u, v, 4, 71u)) + 0.05f * Mottle(u, v, 8, 72u);
    return glm::vec3(1.0f) * (0.94f + grain) * Seam(Fract(u * 2.0f), 0.004f, 0.55f) * Seam(Fract(v), 0.004f, 0.55f);
  };
}

}  // namespace

void RegisterTextures() {
  // Ground textures "Texture/jib/floor_NN": twelve of them (00-11) for the texture board; other numbers
  // (a hand-edited park file) repeat the set instead of leaving the ground bare.
  kt::Resources::RegisterPrefix<kt::Texture>("Texture/jib/floor_", [](const std::string& path) {
    const std::string number = path.substr(std::string("Texture/jib/floor_").size());
    const int n = std::max(0, std::atoi(number.c_str()));
    return Paint(FloorPattern(n));
  });
  kt::Resources::Register<kt::Texture>("Texture/jib/concrete", [](const std::string&) { return Paint(BankConcrete()); });
  kt::Resources::Register<kt::Texture>("Texture/jib/concrete_tagged", [](const std::string&) { return Paint(TaggedConcrete()); });
  kt::Resources::Register<kt::Texture>("Texture/jib/worn_paint", [](const std::string&) { return Paint(WornPaint()); });
  kt::Resources::Register<kt::Texture>("Texture/jib/plywood", [](const std::string&) { return Paint(Plywood()); });
}
