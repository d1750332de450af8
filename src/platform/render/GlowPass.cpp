/*
 * Draws a halo in four stages, each reading the texture the one before it wrote: mask,
 * quarter-size copy, two blur passes, and an additive draw onto the caller's framebuffer. Draw
 * runs them in that order and first lets Resize match the three offscreen targets to the frame.
 * The two quarter-size targets take turns as source and destination, and the finished blur ends in
 * blurA_. The stages share GL state, so the viewport, vertex array and depth test set for one
 * stage carry over to the next.
 */
#include "platform/render/GlowPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/render/Gl.h"
#include "platform/render/GlowEffect.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shaders.h"

namespace kt {
namespace {

// Upper limit on the joint matrices sent to uBones; a renderer with more has the rest left out.
constexpr int kMaxBones = 64;

// Each glowing surface in its own light, everything else black; both fade into the fog like the scene.
constexpr const char* kMaskVertex = R"(
uniform mat4 uViewProjection;
out vec3 vWorld;
void main() {
  vec4 world = skinMatrix() * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// With fog from 80 to 540, a surface 310 away is halfway, smoothstep gives 0.5 and half its glow
// remains; from 540 on it is black.
constexpr const char* kMaskFragment = R"(
uniform vec3 uGlow;
uniform vec3 uCameraPosition;
uniform float uFogStart;
uniform float uFogEnd;
in vec3 vWorld;
out vec4 fragColor;
void main() {
  float fog = smoothstep(uFogStart, uFogEnd, length(vWorld - uCameraPosition));
  fragColor = vec4(uGlow * (1.0 - fog), 1.0);
}
)";

// Four bilinear taps: a 4 x 4 box of the half-size mask into one quarter-size texel.
constexpr const char* kDownFragment = R"(
uniform sampler2D uSource;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 sum = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)) + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)) +
             texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)) + texture(uSource, vUv + uTexel * vec2(1.0, 1.0));
  fragColor = sum * 0.25;
}
)";

// A 9-tap Gaussian in five bilinear fetches along uStep.
constexpr const char* kBlurFragment = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 sum = texture(uSource, vUv) * 0.2270270270;
  sum += (texture(uSource, vUv + uStep * 1.3846153846) + texture(uSource, vUv - uStep * 1.3846153846)) * 0.3162162162;
  sum += (texture(uSource, vUv + uStep * 3.2307692308) + texture(uSource, vUv - uStep * 3.2307692308)) * 0.0702702703;
  fragColor = sum;
}
)";

constexpr const char* kAddFragment = R"(
uniform sampler2D uSource;
uniform float uIntensity;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb * uIntensity, 1.0); }
)";

// A name the linked program does not use gives -1, which the glUniform calls ignore.
GLint Uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Covers the current viewport from three vertices without attributes, so the caller must have
// bound the target framebuffer and a vertex array. Other uniforms can be set beforehand because a
// program keeps its values.
void DrawScreen(unsigned program, unsigned source) {
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glUniform1i(Uniform(program, "uSource"), 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

GlowPass::GlowPass() {
  // kMaskVertex uses skinMatrix() and aPosition without declaring them, so the shared sources have
  // to come before it.
  maskProgram_ = LinkShaderProgram(std::string(shaders::kSkinning) + shaders::kPoseUniforms + kMaskVertex, kMaskFragment);
  downProgram_ = LinkShaderProgram(shaders::kScreenVertex, kDownFragment);
  blurProgram_ = LinkShaderProgram(shaders::kScreenVertex, kBlurFragment);
  addProgram_ = LinkShaderProgram(shaders::kScreenVertex, kAddFragment);
  // Core profile GL refuses to draw with no vertex array bound, even when the shader reads no
  // attributes.
  glGenVertexArrays(1, &emptyVao_);
}

GlowPass::~GlowPass() {
  // Without a context no GL call may be made, so the names are just dropped. Targets that were
  // never made hold zeros, which the delete calls ignore.
  if (!GlContextAlive()) return;
  for (Target* t : {&mask_, &blurA_, &blurB_}) FreeTarget(*t);
  for (unsigned p : {maskProgram_, downProgram_, blurProgram_, addProgram_}) glDeleteProgram(p);
  glDeleteVertexArrays(1, &emptyVao_);
}

// RGBA8 stores 0 to 1, so emission above 1 is clipped in the mask and only the effect's intensity
// can brighten the halo further. Leaves the new framebuffer bound.
void GlowPass::MakeTarget(Target& t, int w, int h, bool withDepth) {
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SampleBoundTextureLinearClamped();
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
}

// Clearing the names keeps a later free from deleting them twice.
void GlowPass::FreeTarget(Target& t) {
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteTextures(1, &t.texture);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t = {};
}

// The stored size starts at 0 x 0, so the first real frame creates the targets. A 1280 x 720 frame
// gets a 640 x 360 mask and 320 x 180 blur targets; the minimum of 1 keeps tiny frames valid. Draw
// repeats these divisions for its viewports, so both must change together.
void GlowPass::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  for (Target* t : {&mask_, &blurA_, &blurB_})
    if (t->framebuffer) FreeTarget(*t);
  MakeTarget(mask_, std::max(width / 2, 1), std::max(height / 2, 1), true);
  MakeTarget(blurA_, std::max(width / 4, 1), std::max(height / 4, 1), false);
  MakeTarget(blurB_, std::max(width / 4, 1), std::max(height / 4, 1), false);
}

// The two targets must differ, since sampling a texture while drawing into it is undefined. The
// step is in texture coordinates, and the viewport must already be quarter size.
void GlowPass::Blur(const Target& from, const Target& to, const glm::vec2& step) {
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glUseProgram(blurProgram_);
  glUniform2fv(Uniform(blurProgram_, "uStep"), 1, glm::value_ptr(step));
  DrawScreen(blurProgram_, from.texture);
}

// Expects the scene to be in the framebuffer already. On return blending and culling are off,
// depth testing is on, and the blend function is still additive, so later passes must set what
// they need.
void GlowPass::Draw(const std::vector<Item>& items, const glm::mat4& viewProjection, const glm::vec3& eye,
                    const Lighting& light, const GlowEffect& effect, unsigned framebuffer, int width, int height) {
  Resize(width, height);
  const int halfW = std::max(width / 2, 1), halfH = std::max(height / 2, 1);
  const int quarterW = std::max(width / 4, 1), quarterH = std::max(height / 4, 1);

  // The mask: glowing surfaces in their light, hidden by whatever stands in front.
  glBindFramebuffer(GL_FRAMEBUFFER, mask_.framebuffer);
  glViewport(0, 0, halfW, halfH);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(maskProgram_);
  glUniformMatrix4fv(Uniform(maskProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(Uniform(maskProgram_, "uCameraPosition"), 1, glm::value_ptr(eye));
  glUniform1f(Uniform(maskProgram_, "uFogStart"), light.fogStart);
  glUniform1f(Uniform(maskProgram_, "uFogEnd"), light.fogEnd);
  const GLint glowAt = Uniform(maskProgram_, "uGlow"), modelAt = Uniform(maskProgram_, "uModel");
  const GLint skinnedAt = Uniform(maskProgram_, "uSkinned"), bonesAt = Uniform(maskProgram_, "uBones");
  for (const Item& item : items) {
    const MeshRenderer& r = *item.renderer;
    const Mesh& mesh = *r.mesh;
    // A mesh without GPU buffers neither glows nor hides anything.
    if (!mesh.gpu) continue;
    // Without joint matrices a skinned mesh is drawn by its model matrix alone, which also keeps
    // the access to element 0 below valid.
    const bool skinned = mesh.skinned() && !r.boneMatrices.empty();
    glUniform1i(skinnedAt, skinned);
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(*item.model));
    if (skinned)
      glUniformMatrix4fv(bonesAt, static_cast<GLsizei>(std::min<size_t>(r.boneMatrices.size(), kMaxBones)), GL_FALSE,
                         glm::value_ptr(r.boneMatrices[0]));
    glBindVertexArray(mesh.gpu->vao);
    for (size_t s = 0; s < mesh.submeshCount(); ++s) {
      const Material& m = *r.material(s);
      const bool emits = m.emission != glm::vec3(0.0f);
      // Items that do not glow are still drawn, in black, so that they fill the depth buffer and
      // cover glow behind them. A glowing material with zero emission and colour (1, 0.5, 0) glows
      // in that colour.
      const glm::vec3 glow = !item.glows ? glm::vec3(0.0f) : emits ? m.emission : glm::vec3(m.color);
      glUniform3fv(glowAt, 1, glm::value_ptr(glow));
      const Mesh::Submesh sub = mesh.submesh(s);
      // The last argument is a byte offset into the vertex array's index buffer: first index 36
      // becomes 144.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
    }
  }
  glBindVertexArray(emptyVao_);
  // The remaining stages cover the whole target, and the scene's depth must not reject the final
  // one.
  glDisable(GL_DEPTH_TEST);

  // A quarter-size copy, blurred across and then up; the spread widens the taps.
  glBindFramebuffer(GL_FRAMEBUFFER, blurA_.framebuffer);
  glViewport(0, 0, quarterW, quarterH);
  glUseProgram(downProgram_);
  // One texel of the mask, not of the target: each tap then lands on a corner between four mask
  // texels, and linear filtering averages them.
  glUniform2f(Uniform(downProgram_, "uTexel"), 1.0f / halfW, 1.0f / halfH);
  DrawScreen(downProgram_, mask_.texture);
  // At 0 all taps hit the same spot and, as the weights add up to 1, the blur becomes a plain
  // copy. At 1.5 the outermost taps lie about 4.8 texels away.
  const float spread = std::max(effect.spread, 0.0f);
  Blur(blurA_, blurB_, {spread / quarterW, 0.0f});
  Blur(blurB_, blurA_, {0.0f, spread / quarterH});

  // Added over the frame.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  // Black areas leave the frame as it was, while a blurred value of 0.3 at intensity 2 adds 0.6.
  glBlendFunc(GL_ONE, GL_ONE);
  glUseProgram(addProgram_);
  glUniform1f(Uniform(addProgram_, "uIntensity"), effect.intensity);
  DrawScreen(addProgram_, blurA_.texture);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace kt
