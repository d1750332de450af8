#include "platform/render/Image.h"

#include <cmath>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include "platform/render/Texture.h"
#include "platform/scene/Log.h"

namespace kt {

Image Image::Resized(int newWidth, int newHeight) const {
  Image out{newWidth, newHeight, std::vector<uint8_t>(static_cast<size_t>(newWidth) * newHeight * 3)};
  if (!empty())
    stbir_resize_uint8(rgb.data(), width, height, 0, out.rgb.data(), newWidth, newHeight, 0, 3);
  return out;
}

bool Image::SavePng(const std::filesystem::path& path) const {
  if (empty() || !stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    Log("Cannot write the picture " + path.string());
    return false;
  }
  return true;
}

std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
  std::vector<uint8_t> out;
  if (empty()) return out;
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width, height, 3, rgb.data(), quality);
  return out;
}

Image FlattenedImage(const Texture& texture, const glm::vec3& background) {
  Image image{texture.width, texture.height, std::vector<uint8_t>(static_cast<size_t>(texture.width) * texture.height * 3)};
  for (size_t i = 0; i < static_cast<size_t>(texture.width) * texture.height; ++i) {
    const float alpha = texture.pixels[i * 4 + 3] / 255.0f;
    for (int c = 0; c < 3; ++c)
      image.rgb[i * 3 + c] =
          static_cast<uint8_t>(std::lround(texture.pixels[i * 4 + c] * alpha + background[c] * 255.0f * (1.0f - alpha)));
  }
  return image;
}

}  // namespace kt
