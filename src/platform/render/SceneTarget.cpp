/*
 * Chooses between drawing the scene straight into the window and drawing it into offscreen buffers
 * that are copied there afterwards. Bind runs before the scene is drawn and Present after it,
 * since Present relies on the size, sample count and mode that Bind stored. Multisampled pixels
 * pass through the resolved buffer first; from there either the FXAA pass or a plain blit fills
 * the window.
 */
#include "platform/render/SceneTarget.h"

#include "platform/render/Gl.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Shaders.h"

namespace kt {

// Without a live context the GL names mean nothing, so no GL call is made.
SceneTarget::~SceneTarget() {
  if (!GlContextAlive()) return;
  Free(multisampled_);
  Free(resolved_);
  if (fxaaProgram_) glDeleteProgram(fxaaProgram_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Multisampled colour is a renderbuffer; plain colour a texture, which FXAA reads.
void SceneTarget::Make(Buffers& b, int width, int height, int samples, bool depth) {
  glGenFramebuffers(1, &b.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
  // Textures and renderbuffers have separate name spaces, so Free needs this flag to delete
  // `color` with the matching call.
  b.colorTexture = samples == 0;
  if (b.colorTexture) {
    glGenTextures(1, &b.color);
    glBindTexture(GL_TEXTURE_2D, b.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SampleBoundTextureLinearClamped();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.color, 0);
  } else {
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
  }
  if (depth) {
    glGenRenderbuffers(1, &b.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
    // Depth must have the same sample count as colour or the framebuffer is incomplete; 0 samples
    // gives ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void SceneTarget::Free(Buffers& b) {
  if (!b.framebuffer) return;
  glDeleteFramebuffers(1, &b.framebuffer);
  if (b.colorTexture)
    glDeleteTextures(1, &b.color);
  else
    glDeleteRenderbuffers(1, &b.color);
  if (b.depth) glDeleteRenderbuffers(1, &b.depth);
  // Zeroed names make a second Free return at once and let Make start afresh.
  b = {};
}

unsigned SceneTarget::Bind(int width, int height, int samples, bool fxaa, int windowWidth, int windowHeight) {
  fxaa_ = fxaa;
  direct_ = samples == 0 && !fxaa && width == windowWidth && height == windowHeight;
  if (direct_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
  }
  // FXAA is not compared, because switching it changes only how Present reads `resolved_`, not the
  // buffers.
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
    // A multisampled blit may not scale, so both rectangles keep the scene's size.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  if (fxaa_) {
    if (!fxaaProgram_) {
      fxaaProgram_ = LinkShaderProgram(shaders::kScreenVertex, shaders::kFxaaFragment);
      glGenVertexArrays(1, &emptyVao_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(fxaaProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolved_.color);
    glUniform1i(glGetUniformLocation(fxaaProgram_, "uScene"), 0);
    // Texels are the scene's, not the window's: a 960 x 540 scene gives 1/960 and 1/540 in any
    // window.
    glUniform2f(glGetUniformLocation(fxaaProgram_, "uTexel"), 1.0f / static_cast<float>(width_),
                1.0f / static_cast<float>(height_));
    // The vertex shader works from gl_VertexID alone, but a core profile still refuses to draw
    // without a vertex array bound.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool stretched = width_ != windowWidth || height_ != windowHeight;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    stretched ? GL_LINEAR : GL_NEAREST);
  // Rebinds reading as well as drawing, so later pixel reads come from the window instead of
  // `resolved_`.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kt
