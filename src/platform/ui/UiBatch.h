#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/ui/UiRect.h"

namespace kt {

struct Texture;

// One corner of a UI quad. Shapes are rounded rectangles evaluated per pixel from `local` and `shape`;
// glyphs take their coverage from the font atlas.
struct UiVertex {
  glm::vec2 position;  // window pixels, y up
  glm::vec2 uv;
  glm::vec2 local;     // pixels from the shape's centre
  glm::vec4 shape;     // half width, half height, corner radius, outline width (pixels; outline 0 = filled)
  uint32_t color;      // RGBA, 8 bits each
  float mode;          // kShape or kGlyph
};

// A run of quads drawn with one sprite texture (null: plain white) and one clip rectangle.
struct UiDrawCommand {
  Texture* texture = nullptr;
  bool textureChosen = false;  // a run of glyphs only takes whatever texture the next shape needs
  bool clipped = false;
  glm::ivec4 scissor{0};  // x, y, width, height in pixels
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// The UI geometry of one frame, built on the CPU in draw order; the renderer uploads and draws it. Its
// buffers keep their capacity from frame to frame.
class UiBatch {
 public:
  static constexpr float kShape = 0.0f;
  static constexpr float kGlyph = 1.0f;

  void Begin(const glm::ivec2& screenPixels);
  // Pixels per canvas unit of the canvas being drawn.
  void SetScale(float pixelsPerUnit) { scale_ = pixelsPerUnit; }
  float scale() const { return scale_; }
  // Cuts what follows to `canvasRect` (canvas units), or nothing for null.
  void SetClip(const UiRect* canvasRect);

  // A rectangle in canvas units with rounded corners (radius in canvas units), filled or as an outline.
  void AddRect(const UiRect& rect, const glm::vec4& color, float cornerRadius = 0.0f, float outlineWidth = 0.0f,
               Texture* texture = nullptr);
  // A glyph in pixels, with its place in the font atlas (u0, v0, u1, v1; v0 at the glyph's top).
  void AddGlyph(const UiRect& pixels, const glm::vec4& uv, const glm::vec4& color);
  // Whether a pixel rectangle lies at least partly inside the current clip.
  bool Visible(const UiRect& pixels) const { return !clipped_ || pixels.Overlaps(clipPixels_); }

  const glm::ivec2& screen() const { return screen_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UiDrawCommand>& commands() const { return commands_; }

 private:
  UiDrawCommand& CommandFor(bool glyph, Texture* texture);
  void Quad(const UiRect& pixels, const glm::vec4& uv, const glm::vec4& shape, const glm::vec4& color, float mode);

  glm::ivec2 screen_{0};
  float scale_ = 1.0f;
  bool clipped_ = false;
  UiRect clipPixels_;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiDrawCommand> commands_;
};

uint32_t PackColor(const glm::vec4& color);

}  // namespace kt
