/*
 * Composes a line of text into a texture on the CPU. A first walk over the text adds up the
 * advances to size the picture; a second stamps each character's outline and fill from the font
 * atlas into two separate coverage layers. The layers are then merged into grey and alpha, so a
 * later letter's outline cannot darken an earlier letter's fill.
 */
#include "platform/ui/TextImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace kt {

namespace {
// Coverage of one glyph's bitmap copied into a picture-sized layer, keeping the stronger value.
void Stamp(const Font& font, const Font::Glyph& g, int penX, int baseline, int width, int height,
           std::vector<uint8_t>& layer) {
  if (!g.valid) return;
  const std::vector<uint8_t>& atlas = font.atlas();
  for (int y = 0; y < g.size.y; ++y) {
    // Rows count downwards here, so the bearing above the baseline is subtracted.
    const int py = baseline - g.bearing.y + y;
    if (py < 0 || py >= height) continue;
    for (int x = 0; x < g.size.x; ++x) {
      const int px = penX + g.bearing.x + x;
      if (px < 0 || px >= width) continue;
      const uint8_t c = atlas[static_cast<size_t>(g.atlas.y + y) * Font::kAtlasSize + static_cast<size_t>(g.atlas.x + x)];
      uint8_t& out = layer[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
      // Neighbouring glyph boxes can overlap; taking the maximum stops an empty corner of one from
      // erasing the other.
      out = std::max(out, c);
    }
  }
}
}  // namespace

std::shared_ptr<Texture> TextImage(Font& font, std::string_view text, int pixelSize, int outline) {
  float advance = 0.0f;
  // DecodeUtf8 moves `at` past the character it reads, so the loop has no step of its own.
  for (size_t at = 0; at < text.size();) advance += font.Advance(DecodeUtf8(text, at));
  // Leaves two outline widths on each side, matching the pen's start: advances of 2.5 at 32 pixels
  // with outline 2 give 80 + 8 = 88.
  const int width = std::max(1, static_cast<int>(std::ceil(advance * static_cast<float>(pixelSize))) + 4 * outline);
  const int height = text.empty() ? 1 : static_cast<int>(std::ceil(font.lineHeight() * pixelSize)) + 2 * outline;
  const int baseline = outline + static_cast<int>(std::round(font.ascender() * static_cast<float>(pixelSize)));

  std::vector<uint8_t> rim(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  std::vector<uint8_t> fill(rim.size(), 0);
  float pen = static_cast<float>(2 * outline);
  for (size_t at = 0; at < text.size();) {
    const char32_t c = DecodeUtf8(text, at);
    const int penX = static_cast<int>(std::round(pen));
    // The outline glyph first: rasterising one may clear a full atlas, so each is stamped at once.
    Stamp(font, font.Raster(c, pixelSize, outline), penX, baseline, width, height, rim);
    Stamp(font, font.Raster(c, pixelSize, 0), penX, baseline, width, height, fill);
    pen += font.Advance(c) * static_cast<float>(pixelSize);
  }

  auto image = std::make_shared<Texture>(width, height);
  image->repeat = false;
  constexpr float kRim = 30.0f;  // the outline's grey
  for (size_t i = 0; i < rim.size(); ++i) {
    const float f = fill[i] / 255.0f;
    // Fill coverage blends from the rim's grey to white: coverage 51 is 0.2, giving 30 + 225 * 0.2
    // = 75. Alpha takes the stronger layer.
    const uint8_t grey = static_cast<uint8_t>(kRim + (255.0f - kRim) * f);
    uint8_t* p = &image->pixels[i * 4];
    p[0] = p[1] = p[2] = grey;
    p[3] = std::max(rim[i], fill[i]);
  }
  return image;
}

}  // namespace kt
