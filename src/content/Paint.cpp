/*
 * Wraps a colour function as a square, opaque RGBA texture whose pixels are filled by a callback.
 */
#include "content/Paint.h"

#include <algorithm>

std::shared_ptr<kt::Texture> Paint(const Pattern& pattern, int size) {
  auto texture = std::make_shared<kt::Texture>(size, size);
  // Painted when first drawn or read.
  texture->painter = [pattern](kt::Texture& t) {
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) {
        // Samples texel centres, so at width 256 the first u is 0.5 / 256. Clamping before the
        // scale keeps the casts below within a byte.
        const glm::vec3 c = glm::clamp(pattern((x + 0.5f) / t.width, (y + 0.5f) / t.height), 0.0f, 1.0f) * 255.0f;
        uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
        p[0] = static_cast<uint8_t>(c.r);
        p[1] = static_cast<uint8_t>(c.g);
        p[2] = static_cast<uint8_t>(c.b);
        p[3] = 255;
      }
  };
  return texture;
}
