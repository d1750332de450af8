#include "platform/render/SceneTarget.h"

#include "platform/render/Gl.h"
#include "platform/render/GpuResources.h"

namespace kt {

SceneTarget::~SceneTarget() {
  if (!GlContextAlive()) return;
  Free(multisampled_);
  Free(resolved_);
}

void SceneTarget::Make(Buffers& b, int width, int height, int samples, bool depth) {
  glGenFramebuffers(1, &b.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
  glGenRenderbuffers(1, &b.color);
  glBindRenderbuffer(GL_RENDERBUFFER, b.color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
  if (depth) {
    glGenRenderbuffers(1, &b.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void SceneTarget::Free(Buffers& b) {
  if (!b.framebuffer) return;
  glDeleteFramebuffers(1, &b.framebuffer);
  glDeleteRenderbuffers(1, &b.color);
  if (b.depth) glDeleteRenderbuffers(1, &b.depth);
  b = {};
}

unsigned SceneTarget::Bind(int width, int height, int samples, int windowWidth, int windowHeight) {
  direct_ = samples == 0 && width == windowWidth && height == windowHeight;
  if (direct_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
  }
  if (width != width_ || height != height_ || samples != samples_) {
    Free(multisampled_);
    Free(resolved_);
    width_ = width;
    height_ = height;
    samples_ = samples;
    // Multisampled pixels are resolved into plain ones before they can be stretched (WebGL2 allows no
    // other way), and the plain ones need no depth of their own.
    if (samples > 0) Make(multisampled_, width, height, samples, true);
    Make(resolved_, width, height, 0, samples == 0);
  }
  const unsigned drawn = samples > 0 ? multisampled_.framebuffer : resolved_.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, drawn);
  return drawn;
}

void SceneTarget::Present(int windowWidth, int windowHeight) {
  if (direct_) return;
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool stretched = width_ != windowWidth || height_ != windowHeight;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    stretched ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kt
