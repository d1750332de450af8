#pragma once
#include <memory>

namespace kt {

class Scene;

// Draws the scene's canvases over the current framebuffer with OpenGL 3.3: one dynamic vertex buffer,
// rounded shapes evaluated per pixel, glyphs from the font atlas, scissor clipping. Needs a current GL
// context for its whole life.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Lays the UI out for a framebuffer of the given size in pixels, then draws it.
  void Draw(Scene& scene, int width, int height);

  struct Stats {
    int drawCalls = 0;
    int quads = 0;
  };
  const Stats& lastStats() const { return stats_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace kt
