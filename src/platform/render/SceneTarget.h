#pragma once

namespace kt {

// Where the 3D scene is drawn when the window's own framebuffer will not do: at a fraction of the window's
// size (the render scale), multisampled, or to be smoothed by FXAA. Present resolves it and stretches it over
// the window, and the UI is then drawn on top at full size. Needs a current GL context for its whole life.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Makes the target `width` x `height` with `samples` per pixel (0: none), binds it and returns it. The
  // window's own framebuffer (0) when the scene fills the window as it is.
  unsigned Bind(int width, int height, int samples, bool fxaa, int windowWidth, int windowHeight);
  // Copies what was drawn into the bound target onto the window's framebuffer, which stays bound.
  void Present(int windowWidth, int windowHeight);

 private:
  struct Buffers {
    unsigned framebuffer = 0, color = 0, depth = 0;
    bool colorTexture = false;
  };
  static void Make(Buffers& b, int width, int height, int samples, bool depth);
  static void Free(Buffers& b);

  Buffers multisampled_, resolved_;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool direct_ = true;  // drawn straight into the window
  bool fxaa_ = false;
  unsigned fxaaProgram_ = 0, emptyVao_ = 0;
};

}  // namespace kt
