#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/Noise.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace {

struct Tint {
  float r, g, b;
};

// Poured concrete slabs: soft mottling, fine grain and dark seams at the tile's edges.
std::shared_ptr<kt::Texture> MakeConcrete(const Tint& tint, uint32_t seed, int size = 256) {
  auto texture = std::make_shared<kt::Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / size * 4.0f, v = static_cast<float>(y) / size * 4.0f;
      const float mottling = TilingFractal(u, v, 4, 4, seed) - 0.5f;
      const float grain = TilingNoise(u * 32.0f, v * 32.0f, 128, seed + 7u) - 0.5f;
      const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
      const float seam = edge < 2 ? 0.72f : (edge < 4 ? 0.9f : 1.0f);
      const float shade = (0.92f + mottling * 0.16f + grain * 0.06f) * seam;
      uint8_t* p = texture->pixel(x, y);
      p[0] = static_cast<uint8_t>(std::clamp(tint.r * shade, 0.0f, 1.0f) * 255.0f);
      p[1] = static_cast<uint8_t>(std::clamp(tint.g * shade, 0.0f, 1.0f) * 255.0f);
      p[2] = static_cast<uint8_t>(std::clamp(tint.b * shade, 0.0f, 1.0f) * 255.0f);
      p[3] = 255;
    }
  }
  return texture;
}

}  // namespace

void RegisterTextures() {
  // Ground textures "Texture/jib/floor_NN": concrete in a few tints, picked by number.
  kt::Resources::RegisterPrefix<kt::Texture>("Texture/jib/floor_", [](const std::string& path) {
    static const Tint tints[] = {{0.80f, 0.79f, 0.76f}, {0.74f, 0.76f, 0.78f}, {0.82f, 0.76f, 0.68f},
                                 {0.66f, 0.68f, 0.66f}, {0.84f, 0.82f, 0.80f}, {0.70f, 0.64f, 0.60f}};
    const std::string number = path.substr(std::string("Texture/jib/floor_").size());
    const int n = std::max(0, std::atoi(number.c_str()));
    return MakeConcrete(tints[n % std::size(tints)], static_cast<uint32_t>(n) + 11u);
  });
}
