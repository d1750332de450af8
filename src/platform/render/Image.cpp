#include "platform/render/Image.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include "platform/render/Texture.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

namespace kt {

// An empty source gives a black picture of the requested size, since the new pixels start at zero.
// The strides of 0 tell stb that rows follow each other directly.
Image Image::Resized(int newWidth, int newHeight) const {
  Image out{newWidth, newHeight, std::vector<uint8_t>(static_cast<size_t>(newWidth) * newHeight * 3)};
  if (!empty())
    stbir_resize_uint8(rgb.data(), width, height, 0, out.rgb.data(), newWidth, newHeight, 0, 3);
  return out;
}

bool Image::SavePng(const std::filesystem::path& path) const {
  std::string png;
  if (!empty())
    stbi_write_png_to_func([](void* context, void* data, int size) {
      static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    }, &png, width, height, 3, rgb.data(), width * 3);
  // Written whole or not at all: a full disk leaves no half picture behind.
  if (png.empty() || !WriteFileAtomically(path, png)) {
    Log("Cannot write the picture " + path.string());
    return false;
  }
  return true;
}

std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
  std::vector<uint8_t> out;
  if (empty()) return out;
  // The encoder hands over its output in pieces, which the callback appends in order to `out`
  // through the context pointer.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width, height, 3, rgb.data(), quality);
  return out;
}

// Blends by alpha. A channel of 200 with alpha 128 over white gives 200 * 0.502 + 255 * 0.498,
// about 227. The background must lie within 0 to 1, as the cast to a byte does not clamp.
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

std::shared_ptr<Texture> Image::ToTexture() const {
  if (empty()) return nullptr;
  auto texture = std::make_shared<Texture>(width, height);
  // A lone picture must not pick up colour from its opposite edge when filtered.
  texture->repeat = false;
  texture->mipmaps = false;
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    for (int c = 0; c < 3; ++c) texture->pixels[i * 4 + c] = rgb[i * 3 + c];
    texture->pixels[i * 4 + 3] = 255;
  }
  return texture;
}

namespace {

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A PNG's pixel stream may inflate to far more than its header's size says (a few megabytes to gigabytes),
// and the decoder grows its buffer until the stream ends. So the stream is first inflated into a buffer of
// the size a `width` x `height` picture allows (its pixel rows, a filter byte each, and a margin for
// interlaced passes): a stream that does not fit, or does not inflate at all, is no picture. Not a PNG: true.
bool PixelStreamFits(const std::vector<uint8_t>& bytes, int width, int height) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return true;
  // The header is the first chunk: its bit depth and colour type give the bytes of a pixel.
  constexpr size_t kHeader = 8 + 8;
  if (bytes.size() < kHeader + 13 || std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR")
    return false;
  static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const uint8_t depth = bytes[kHeader + 8], colour = bytes[kHeader + 9];
  if (colour > 6 || kChannels[colour] == 0 || depth == 0 || depth > 16) return false;
  const uint64_t rowBytes = (uint64_t(width) * kChannels[colour] * depth + 7) / 8 + 1;
  const uint64_t bound = uint64_t(height) * (rowBytes + 4) + 1024;

  std::string stream;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    if (type == "IDAT") stream.append(reinterpret_cast<const char*>(&bytes[at + 8]), length);
    if (type == "IEND") break;
    at += 12 + length;
  }
  if (stream.empty() || bound > uint64_t(INT_MAX)) return false;
  std::vector<char> pixels(static_cast<size_t>(bound));
  return stbi_zlib_decode_buffer(pixels.data(), static_cast<int>(bound), stream.data(),
                                 static_cast<int>(stream.size())) >= 0;
}

}  // namespace

std::optional<Image> Image::Decode(const std::vector<uint8_t>& bytes, int maxSide) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  const auto* data = bytes.data();
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The size is read first, so a picture claiming to be huge is refused before anything is allocated.
  if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w <= 0 || h <= 0 || w > maxSide || h > maxSide ||
      !PixelStreamFits(bytes, w, h))
    return std::nullopt;
  uint8_t* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 3);
  if (!pixels) return std::nullopt;
  Image out{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 3)};
  stbi_image_free(pixels);
  return out;
}

}  // namespace kt
