#include "content/Paint.h"

#include <algorithm>

std::shared_ptr<kt::Texture> Paint(const Pattern& pattern, int size) {
  auto texture = std::make_shared<kt::Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec3 c = glm::clamp(pattern((x + 0.5f) / size, (y + 0.5f) / size), 0.0f, 1.0f) * 255.0f;
      uint8_t* p = texture->pixel(x, y);
      p[0] = static_cast<uint8_t>(c.r);
      p[1] = static_cast<uint8_t>(c.g);
      p[2] = static_cast<uint8_t>(c.b);
      p[3] = 255;
    }
  return texture;
}
