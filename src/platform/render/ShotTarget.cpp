/*
 * Renders offscreen images through one reusable framebuffer and copies them back to textures on
 * the CPU. Bind comes first, sized to the texture times the factor, then the drawing, then
 * ReadInto with that same factor. Drawing larger than the texture and averaging down is what
 * smooths the edges.
 */
#include "platform/render/ShotTarget.h"

#include <algorithm>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture.h"

namespace kt {

ShotTarget::~ShotTarget() {
  // GL names die with their context, so there is nothing left to delete after it.
  if (!framebuffer_ || !GlContextAlive()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

unsigned ShotTarget::Bind(int width, int height) {
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  // Each side grows on its own: 512 x 256 followed by 256 x 512 ends at 512 x 512. New storage
  // loses the old contents, so bind before drawing.
  if (width > width_ || height > height_) {
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return framebuffer_;
}

void ShotTarget::ReadInto(Texture& texture, int factor) {
  const int w = texture.width * factor, h = texture.height * factor;
  std::vector<uint8_t> read(static_cast<size_t>(w) * h * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  // With height 4 and factor 2, texture row 0 averages GL rows 6 and 7.
  for (int ty = 0; ty < texture.height; ++ty)
    for (int tx = 0; tx < texture.width; ++tx) {
      float sum[4] = {0, 0, 0, 0};
      for (int by = 0; by < factor; ++by)
        for (int bx = 0; bx < factor; ++bx) {
          // GL rows run from the bottom; texture rows from the top.
          const int y = (texture.height - 1 - ty) * factor + by, x = tx * factor + bx;
          const uint8_t* p = &read[(static_cast<size_t>(y) * w + x) * 4];
          const float alpha = p[3];
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * alpha;
          sum[3] += alpha;
        }
      // pixel() runs a waiting painter first, so it cannot paint over the result later.
      uint8_t* out = texture.pixel(tx, ty);
      // One opaque pixel of red 200 among three clear ones gives 200 * 255 / 255 = 200, with alpha
      // 255 / 4 rounded to 64. A fully clear block has no weight to divide by and becomes black.
      for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0.0f ? static_cast<uint8_t>(sum[c] / sum[3] + 0.5f) : 0;
      out[3] = static_cast<uint8_t>(sum[3] / (factor * factor) + 0.5f);
    }
  texture.MarkChanged();
}

}  // namespace kt
