#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace kt {

struct Texture;

// An RGB picture, rows from the top: a captured frame, a thumbnail.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  Image Resized(int newWidth, int newHeight) const;
  bool SavePng(const std::filesystem::path& path) const;
  std::vector<uint8_t> EncodeJpeg(int quality) const;
};

// A texture's RGB pixels over `background` (an offscreen shot, for saving or encoding).
Image FlattenedImage(const Texture& texture, const glm::vec3& background = glm::vec3(1.0f));

}  // namespace kt
