#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

struct Texture;

// An RGB picture, rows from the top: a captured frame, a thumbnail.
class Image {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  Image Resized(int newWidth, int newHeight) const;
  bool SavePng(const std::filesystem::path& path) const;
  std::vector<uint8_t> EncodeJpeg(int quality) const;
  // A sprite of the picture (clamped, no mip levels); null for an empty picture.
  std::shared_ptr<Texture> ToTexture() const;

  // Reads a JPEG (or PNG) picture of at most `maxSide` pixels each way; none for bytes that are not one.
  static std::optional<Image> Decode(const std::vector<uint8_t>& bytes, int maxSide);
};

// A texture's RGB pixels over `background` (an offscreen shot, for saving or encoding).
Image FlattenedImage(const Texture& texture, const glm::vec3& background = glm::vec3(1.0f));

}  // namespace kt
