/*
 * Keeps two depth textures of equal size and works out how little of them must be drawn or copied.
 * A frame begins with BeginStill; if there are moving casters, BeginMoving, a DrawingInside for
 * each square and EndMoving follow. frameCopied_ and drawn_ carry over between frames and tell
 * where the frame's map differs from the still layer.
 */
#include "platform/render/ShadowMap.h"

#include "platform/render/Gl.h"
#include "platform/render/GpuResources.h"

namespace kt {

ShadowMap::~ShadowMap() {
  if (!GlContextAlive()) return;
  Free(still_);
  Free(frame_);
}

void ShadowMap::Make(Layer& layer) {
  glGenTextures(1, &layer.texture);
  glBindTexture(GL_TEXTURE_2D, layer.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  SampleBoundTextureLinearClamped();
  // Lookups compare instead of returning depth: a reference of 0.4 against a stored 0.5 passes,
  // 0.6 fails.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &layer.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
  const GLenum noColour = GL_NONE;
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Free(Layer& layer) {
  // Free zeroes the names, so a layer never made or already freed ends here.
  if (!layer.framebuffer) return;
  glDeleteFramebuffers(1, &layer.framebuffer);
  glDeleteTextures(1, &layer.texture);
  layer = {};
}

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  Free(still_);
  Free(frame_);
  size_ = size;
  Make(still_);
  Make(frame_);
  stillValid_ = false;
  frameCopied_ = false;
}

bool ShadowMap::BeginStill(uint64_t key) {
  sampleFrame_ = false;
  if (stillValid_ && key == stillKey_) return false;
  stillValid_ = true;
  stillKey_ = key;
  // A redrawn still layer makes the old copy stale everywhere, so BeginMoving must copy it whole.
  frameCopied_ = false;
  glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  return true;
}

void ShadowMap::BeginMoving() {
  sampleFrame_ = true;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
  const auto copy = [](int x0, int y0, int x1, int y1) {
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  };
  if (!frameCopied_) {
    copy(0, 0, size_, size_);
    frameCopied_ = true;
  } else {
    // A rectangle (100, 40, 16, 8) restores x 100 to 116 and y 40 to 48.
    for (const glm::ivec4& r : drawn_) copy(r.x, r.y, r.x + r.z, r.y + r.w);
  }
  drawn_.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
  glViewport(0, 0, size_, size_);
  // Enabled only after the blits, which the scissor test would clip, as it does clears.
  glEnable(GL_SCISSOR_TEST);
}

void ShadowMap::DrawingInside(const glm::ivec4& texels) {
  glScissor(texels.x, texels.y, texels.z, texels.w);
  drawn_.push_back(texels);
}

void ShadowMap::EndMoving() { glDisable(GL_SCISSOR_TEST); }

void ShadowMap::BeginAll() {
  sampleFrame_ = true;
  frameCopied_ = false;
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace kt
