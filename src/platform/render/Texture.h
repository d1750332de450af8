#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

struct GpuTexture;

// An RGBA8 image used by materials and the UI. Pixels are rows from the top.
struct Texture {
  std::string name;  // loaded by path: the path's last part ("floor_03")
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
  bool repeat = true;           // wrap (tiling ground) or clamp (sprites)
  bool filterNearest = false;
  bool mipmaps = true;

  Texture();
  Texture(int w, int h);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  uint8_t* pixel(int x, int y) {
    Paint();
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }

  // A generated texture can leave its pixels to `painter`, which fills them the first time anything asks
  // for them (drawing, or pixel()): most of a park's textures are never drawn headless, nor some at all.
  std::function<void(Texture&)> painter;
  // Runs the painter, once.
  void Paint() {
    if (!painter) return;
    auto paint = std::move(painter);
    painter = nullptr;
    paint(*this);
  }
  void MarkChanged() { ++version; }

  uint64_t version = 1;
  std::unique_ptr<GpuTexture> gpu;
};

}  // namespace kt
