/*
 * Measures text, finds caret positions and draws glyphs from one cached layout. Measuring, carets
 * and drawing go through Layout(), which rebuilds when the text, size, spacing or wrap width has
 * changed. LineOrigin then places a line in the rectangle by the alignment, and Draw converts
 * canvas units to pixels before handing quads to the batch.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"

namespace kt {

const TextLayout& Text::Layout() {
  const float wrapWidth = wrap ? rectTransform().width() : 0.0f;
  // The remembered wrap width starts at -1, which differs from the 0 used for no wrapping, so the
  // first call builds even for empty text.
  if (text != laidOutText_ || fontSize != laidOutSize_ || lineSpacing != laidOutSpacing_ ||
      wrapWidth != laidOutWrapWidth_) {
    Font& font = Font::Default();
    // The unwrapped build only measures the natural width. It must come first, because both builds
    // fill layout_ and the wrapped one has to remain.
    if (wrapWidth > 0.0f) {
      layout_.Build(font, text, fontSize, lineSpacing, 0.0f);
      unwrappedWidth_ = layout_.width;
    }
    layout_.Build(font, text, fontSize, lineSpacing, wrapWidth);
    if (wrapWidth <= 0.0f) unwrappedWidth_ = layout_.width;
    laidOutText_ = text;
    laidOutSize_ = fontSize;
    laidOutSpacing_ = lineSpacing;
    laidOutWrapWidth_ = wrapWidth;
  }
  return layout_;
}

float Text::preferredWidth() {
  Layout();
  return unwrappedWidth_;
}

float Text::preferredHeight() { return Layout().height(); }

// Top-left of a line's box in canvas units.
glm::vec2 Text::LineOrigin(const TextLayout& layout, uint32_t line) {
  const UiRect& r = rect();
  // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float lineWidth = line < layout.lineWidths.size() ? layout.lineWidths[line] : 0.0f;
  const float x = column == 0 ? r.min.x : column == 1 ? r.center().x - lineWidth * 0.5f : r.max.x - lineWidth;
  const float top = row == 0 ? r.max.y : row == 1 ? r.center().y + layout.height() * 0.5f : r.min.y + layout.height();
  return {x, top - layout.lineHeight * static_cast<float>(line)};
}

glm::vec3 Text::CaretAt(size_t at) {
  const TextLayout& layout = Layout();
  uint32_t line = 0;
  float x = 0.0f;
  for (const PlacedChar& p : layout.chars) {
    // Stops at the first character starting at or after `at`; if there is none, the caret is left
    // at the right edge of the last placed character.
    if (p.byteOffset >= at) {
      line = p.line;
      x = p.x;
      break;
    }
    line = p.line;
    x = p.x + p.advance;
  }
  const glm::vec2 origin = LineOrigin(layout, line);
  return {origin.x + x, origin.y - layout.lineHeight, layout.lineHeight};
}

void Text::Draw(UiBatch& batch) {
  const glm::vec4 fill = drawColor();
  if (fill.a <= 0.0f || text.empty()) return;
  const TextLayout& layout = Layout();
  Font& font = Font::Default();
  const float scale = batch.scale();
  // Glyphs are rasterised at their final pixel size: 40 units at scale 0.5 become 20 pixels. A
  // visible outline keeps at least one pixel however small the scale.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  const int outlinePixels = outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * scale))) : 0;
  // The outline takes on the fill's alpha, so both fade together.
  const glm::vec4 outline(glm::vec3(outlineColor), outlineColor.a * fill.a);
  const float atlasSize = static_cast<float>(Font::kAtlasSize);

  // The outlines of every glyph go first, so that no outline covers a neighbour's fill.
  for (int pass = outlinePixels > 0 && outline.a > 0.0f ? 0 : 1; pass < 2; ++pass) {
    const int grow = pass == 0 ? outlinePixels : 0;
    const glm::vec4& passColor = pass == 0 ? outline : fill;
    for (const PlacedChar& p : layout.chars) {
      const Font::Glyph& g = font.Raster(p.c, pixelSize, grow);
      if (!g.valid) continue;
      const glm::vec2 origin = LineOrigin(layout, p.line);
      // Rounding the pen to whole pixels keeps glyph bitmaps aligned with the pixel grid.
      const glm::vec2 pen = glm::round(glm::vec2(origin.x + p.x, origin.y - layout.ascender) * scale);
      const glm::vec2 topLeft = pen + glm::vec2(g.bearing);
      const UiRect quad{{topLeft.x, topLeft.y - static_cast<float>(g.size.y)}, {topLeft.x + static_cast<float>(g.size.x), topLeft.y}};
      const glm::vec4 uv(glm::vec2(g.atlas) / atlasSize, glm::vec2(g.atlas + g.size) / atlasSize);
      batch.AddGlyph(quad, uv, passColor);
    }
  }
}

}  // namespace kt
