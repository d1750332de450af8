#include "platform/render/Image.h"

#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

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

}  // namespace kt
