/*
 * Collects a frame's rectangles and glyphs into shared vertex and index arrays, split into as few
 * draw commands as the drawing order readily allows. Begin resets the state, then the scale and
 * clip apply to whatever is added next. AddRect and AddGlyph drop quads outside the clip, extend
 * or open a command through CommandFor, and append the geometry with Quad.
 */
#include "platform/ui/UiBatch.h"

#include <cmath>

namespace kt {

uint32_t PackColor(const glm::vec4& color) {
  // Adding 0.5 makes the integer cast round to nearest: 0.5 becomes 127.5, then 128.
  const glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f)) * 255.0f + 0.5f;
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
         static_cast<uint32_t>(c.a) << 24;
}

void UiBatch::Begin(const glm::ivec2& screenPixels) {
  screen_ = screenPixels;
  scale_ = 1.0f;
  clipped_ = false;
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void UiBatch::SetClip(const UiRect* canvasRect) {
  clipped_ = canvasRect != nullptr;
  // The clip is converted with the current scale, so SetScale has to come before SetClip; a later
  // scale change does not move it.
  if (clipped_) clipPixels_ = canvasRect->Scaled(scale_);
}

UiDrawCommand& UiBatch::CommandFor(bool glyph, Texture* texture) {
  glm::ivec4 scissor(0);
  if (clipped_) {
    // Rounds outwards so partly covered edge pixels stay: 10.4 to 20.2 becomes start 10, width 11.
    const glm::ivec2 low(glm::floor(clipPixels_.min)), high(glm::ceil(clipPixels_.max));
    scissor = glm::ivec4(low, glm::max(high - low, glm::ivec2(0)));
  }
  if (!commands_.empty()) {
    UiDrawCommand& last = commands_.back();
    const bool sameClip = last.clipped == clipped_ && (!clipped_ || last.scissor == scissor);
    // Only the last command may grow, which preserves draw order. Glyphs join whatever its
    // texture; a shape joins if the texture matches or is still open. Glyphs followed by a shape
    // with texture A share one command, and a shape with texture B then starts another.
    if (sameClip && (glyph || !last.textureChosen || last.texture == texture)) {
      if (!glyph && !last.textureChosen) {
        last.texture = texture;
        last.textureChosen = true;
      }
      return last;
    }
  }
  UiDrawCommand& c = commands_.emplace_back();
  c.texture = glyph ? nullptr : texture;
  c.textureChosen = !glyph;
  c.clipped = clipped_;
  c.scissor = scissor;
  // The new run starts at the current end of the indices, so callers must get the command before
  // appending their quad.
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  return c;
}

void UiBatch::Quad(const UiRect& p, const glm::vec4& uv, const glm::vec4& shape, const glm::vec4& color, float mode) {
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  const uint32_t packed = PackColor(color);
  const glm::vec2 half = p.size() * 0.5f;
  // Corners bottom-left, bottom-right, top-right, top-left; v runs from the top of the picture.
  vertices_.push_back({p.min, {uv.x, uv.w}, -half, shape, packed, mode});
  vertices_.push_back({{p.max.x, p.min.y}, {uv.z, uv.w}, {half.x, -half.y}, shape, packed, mode});
  vertices_.push_back({p.max, {uv.z, uv.y}, half, shape, packed, mode});
  vertices_.push_back({{p.min.x, p.max.y}, {uv.x, uv.y}, {-half.x, half.y}, shape, packed, mode});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void UiBatch::AddRect(const UiRect& rect, const glm::vec4& color, float cornerRadius, float outlineWidth,
                      Texture* texture) {
  const UiRect p = rect.Scaled(scale_);
  if (p.empty() || color.a <= 0.0f || !Visible(p)) return;
  const glm::vec2 half = p.size() * 0.5f;
  // A radius beyond half the shorter side is cut down: a 100 by 40 pixel box allows at most 20.
  const float radius = std::min(cornerRadius * scale_, std::min(half.x, half.y));
  CommandFor(false, texture).indexCount += 6;
  Quad(p, {0.0f, 0.0f, 1.0f, 1.0f}, {half, radius, outlineWidth * scale_}, color, kShape);
}

void UiBatch::AddGlyph(const UiRect& pixels, const glm::vec4& uv, const glm::vec4& color) {
  if (!Visible(pixels)) return;
  CommandFor(true, nullptr).indexCount += 6;
  Quad(pixels, uv, glm::vec4(0.0f), color, kGlyph);
}

}  // namespace kt
