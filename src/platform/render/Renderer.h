#pragma once
#include <memory>

#include "platform/render/Image.h"

namespace kt {

class Scene;
class Camera;
struct OffscreenShot;

// Draws a scene with OpenGL 3.3: a shadow map from the sun, the sky, lit and fogged meshes, then
// transparent ones, then the bloom of a GlowEffect on the camera when something visible glows. Needs a
// current GL context for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the scene's waiting offscreen shots (OffscreenShots), then the scene from its main camera into the
  // window's framebuffer of the given size in pixels.
  void Draw(Scene& scene, int width, int height);
  // Draws one shot of the scene's objects into its target texture at once.
  void DrawShot(Scene& scene, const OffscreenShot& shot);
  // The pixels of the current framebuffer.
  Image Capture(int width, int height) const;
  // Depth comparisons per pixel for the sun's soft shadow edges: 9, 4 or 1; 0 (the default) takes 9 on a
  // GPU and 4 on a software rasteriser.
  void SetShadowTaps(int taps);

  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };
  const Stats& lastStats() const { return stats_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace kt
