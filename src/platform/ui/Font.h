#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace kt {

// A scalable font (FreeType) with a glyph atlas: a list of font files, each character taken from the first
// that has it. Layout uses unhinted metrics in em units, the same at every scale; glyphs are rasterised at
// the pixel size they appear on screen, so text stays crisp at any window size.
class Font {
 public:
  static constexpr int kAtlasSize = 2048;
  // Latin from DejaVu Sans; Japanese and Chinese from Droid Sans Fallback, which has no Latin letters.
  static constexpr const char* kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kCjkPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

  // The game's font, loaded on first use. A missing file is logged; what no file has shows as a box, and
  // without any file texts measure and draw as nothing.
  static Font& Default();

  explicit Font(const std::vector<std::string>& paths);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const;
  // Metrics in em (multiply by the font size): above and below the baseline (descender is negative), and
  // the distance between two baselines.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineHeight() const { return lineHeight_; }
  // The pen advance of one character in em.
  float Advance(char32_t c);

  // A glyph's bitmap in the atlas: `atlas` is its top-left texel, `size` its size and `bearing` the offset
  // from the pen on the baseline to the bitmap's top-left (x right, y up), all in pixels.
  struct Glyph {
    bool valid = false;  // false for empty glyphs (spaces) and when the atlas is full
    glm::ivec2 atlas{0};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};
  };
  // Rasterises (once) the character at `pixelSize`, grown by `outlinePixels` for an outline when not 0.
  const Glyph& Raster(char32_t c, int pixelSize, int outlinePixels);

  // The single-channel atlas, kAtlasSize squared, rows from the top.
  const std::vector<uint8_t>& atlas() const { return atlas_; }
  // Changes every time the atlas is cleared, so the GPU copy is replaced as a whole.
  uint64_t atlasGeneration() const { return generation_; }
  // The rows written since the last call (first, end), or false when none were.
  bool TakeDirtyRows(int& first, int& end);
  // Once per frame before drawing: a full atlas is cleared (the frame's glyphs are rasterised again).
  void BeginFrame();

 private:
  struct Impl;
  struct CharInfo {
    uint32_t face = 0;
    uint32_t index = 0;
    float advance = 0.0f;
  };
  const CharInfo& Char(char32_t c);
  bool Place(glm::ivec2 size, glm::ivec2& at);
  void ClearAtlas();

  std::unique_ptr<Impl> impl_;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
  std::vector<uint8_t> atlas_;
  uint64_t generation_ = 1;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
  int dirtyFirst_ = 0, dirtyEnd_ = 0;
};

}  // namespace kt
