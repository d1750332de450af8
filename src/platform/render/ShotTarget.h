#pragma once

namespace kt {

struct Texture;

// The framebuffer offscreen shots are drawn into: colour and depth, grown to the largest size asked for.
// Needs a current GL context for its whole life.
class ShotTarget {
 public:
  ShotTarget() = default;
  ~ShotTarget();
  ShotTarget(const ShotTarget&) = delete;
  ShotTarget& operator=(const ShotTarget&) = delete;

  // Makes the target at least `width` x `height`; returns its framebuffer, to draw into its lower-left corner.
  unsigned Bind(int width, int height);
  // Reads the lower-left (texture size × `factor`) pixels, averages each `factor` x `factor` block into one
  // texel of `texture` (rows from the top) and marks it changed. Colours are averaged by coverage, so edges
  // against a clear background keep their colour instead of darkening.
  void ReadInto(Texture& texture, int factor);

 private:
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace kt
