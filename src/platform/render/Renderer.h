#pragma once
#include <memory>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/Quality.h"

namespace kt {

class Scene;
class Camera;
struct OffscreenShot;

// Draws a scene with OpenGL 3.3: a shadow map from the sun (the park's still casters kept from frame to
// frame, the moving ones drawn over them), the sky, lit and fogged meshes, then transparent ones, then the
// bloom of a GlowEffect on the camera when something visible glows. The quality preset sets the scene's
// share of the window, its multisampling and the shadow map. Needs a current GL context for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the scene's waiting offscreen shots (OffscreenShots), then the scene from its main camera onto the
  // window's framebuffer of the given size in pixels, which is left bound for the UI.
  void Draw(Scene& scene, int width, int height);
  // Draws one shot of the scene's objects into its target texture at once.
  void DrawShot(Scene& scene, const OffscreenShot& shot);
  // The pixels of the current framebuffer.
  Image Capture(int width, int height) const;
  // Depth comparisons per pixel for the sun's soft shadow edges: 9, 4 or 1, over the preset's; 0 (the
  // default) leaves them to the preset.
  void SetShadowTaps(int taps);
  // Low, Medium or High from the next frame on (Auto is the caller's to resolve: it draws as High).
  void SetQuality(Quality quality);
  Quality quality() const;
  // The name of the GPU or rasteriser that draws ("llvmpipe (LLVM 15.0.6, 256 bits)").
  std::string DeviceName() const;

  // What the last Draw did.
  struct Stats {
    int drawCalls = 0;        // of the lit pass
    int alphaTestedDrawCalls = 0;  // of those, with the shader that may discard (holes, blending)
    int triangles = 0;        // of the lit pass
    int shadowDrawCalls = 0;  // into the shadow map
    int shadowRedraws = 0;    // 1 when the still casters' layer of the shadow map was drawn again
    int uniformCalls = 0;     // single uniforms set (the rest goes in blocks)
    int renderWidth = 0, renderHeight = 0;  // the scene's size in pixels, before it is stretched over the window
  };
  const Stats& lastStats() const { return stats_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace kt
