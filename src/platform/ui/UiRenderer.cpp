/*
 * Draws a scene's UI over the current framebuffer from a batch built on the CPU. Draw lays the
 * canvases out, lets the UI system fill the batch, uploads the changed atlas rows and the
 * geometry, then issues the batch's commands in order, splitting each one where glyph quads and
 * shape quads alternate. Impl holds the GL objects, the batch and the buffer capacities, which
 * live on from frame to frame.
 */
#include "platform/ui/UiRenderer.h"

#include <cstddef>
#include <string>

#include "platform/render/Gl.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"
#include "platform/ui/UiShaders.h"
#include "platform/ui/UiSystem.h"

namespace kt {

struct UiRenderer::Impl {
  // The programs for a run of quads, by kind.
  enum Kind { kGlyphs, kPlainShapes, kSpriteShapes, kKinds };
  GLuint programs[kKinds] = {}, vao = 0, vertexBuffer = 0, indexBuffer = 0, atlas = 0;
  GLint screenLocations[kKinds] = {-1, -1, -1};
  // Room in the two GL buffers, counted in vertices and indices, not bytes.
  size_t vertexCapacity = 0, indexCapacity = 0;
  uint64_t atlasGeneration = 0;
  Texture white{1, 1};
  UiBatch batch;

  void UploadAtlas(Font& font) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The atlas has one byte per pixel and no padding between rows; the default alignment of 4
    // would misread rows whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int first = 0, end = 0;
    // A new generation sends the whole atlas again. The dirty rows are taken as well and ignored,
    // because the full upload covers them.
    if (atlasGeneration != font.atlasGeneration()) {
      atlasGeneration = font.atlasGeneration();
      font.TakeDirtyRows(first, end);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   font.atlas().data());
    } else if (font.TakeDirtyRows(first, end)) {
      // Dirty rows 10 to 14 (end exclusive) become a strip at y = 10, 4 rows high, read from byte
      // 10 * kAtlasSize.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Font::kAtlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                      font.atlas().data() + static_cast<size_t>(first) * Font::kAtlasSize);
    }
  }

  // A buffer that is too small grows to twice the need, so a slowly growing UI seldom reallocates:
  // 300 vertices against a capacity of 200 make room for 600. The index buffer binding belongs to
  // the bound vertex array, so Draw binds that first.
  void UploadGeometry() {
    const auto& v = batch.vertices();
    const auto& i = batch.indices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (v.size() > vertexCapacity) {
      vertexCapacity = v.size() * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (i.size() > indexCapacity) {
      indexCapacity = i.size() * 2;
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity * sizeof(uint32_t)), nullptr,
                   GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(i.size() * sizeof(uint32_t)), i.data());
  }
};

UiRenderer::UiRenderer() : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.white.pixels = {255, 255, 255, 255};
  d.white.repeat = false;
  d.white.mipmaps = false;
  // In the order of Kind, which indexes programs and screenLocations.
  const char* defines[Impl::kKinds] = {"#define GLYPH\n", "", "#define SPRITE\n"};
  for (int kind = 0; kind < Impl::kKinds; ++kind) {
    const GLuint program = d.programs[kind] =
        LinkShaderProgram(shaders::kUiVertex, std::string(defines[kind]) + shaders::kUiFragment);
    d.screenLocations[kind] = glGetUniformLocation(program, "uScreen");
    // glUniform1i writes to the program in use. A sampler the variant does not use has location
    // -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(program, "uAtlas"), 1);
  }
  glUseProgram(0);

  glGenVertexArrays(1, &d.vao);
  glGenBuffers(1, &d.vertexBuffer);
  glGenBuffers(1, &d.indexBuffer);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vertexBuffer);
  const GLsizei stride = sizeof(UiVertex);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  // The locations match the layout qualifiers in kUiVertex. UiVertex::mode has no attribute: Draw
  // reads it on the CPU to choose the program.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, shape)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indexBuffer);
  glBindVertexArray(0);

  glGenTextures(1, &d.atlas);
  glBindTexture(GL_TEXTURE_2D, d.atlas);
  // The atlas has no mipmaps, and the default minifying filter needs them; without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() {
  if (!GlContextAlive()) return;
  Impl& d = *impl_;
  for (GLuint program : d.programs) glDeleteProgram(program);
  glDeleteVertexArrays(1, &d.vao);
  glDeleteBuffers(1, &d.vertexBuffer);
  glDeleteBuffers(1, &d.indexBuffer);
  glDeleteTextures(1, &d.atlas);
}

void UiRenderer::Draw(Scene& scene, int width, int height) {
  Impl& d = *impl_;
  stats_ = {};
  UiSystem* ui = scene.FindSystem<UiSystem>();
  if (!ui || width <= 0 || height <= 0) return;
  ui->SetScreenSize({width, height});
  ui->LayOutForDrawing();
  Font& font = Font::Default();
  font.BeginFrame();
  d.batch.Begin({width, height});
  ui->BuildDrawList(d.batch);
  if (d.batch.commands().empty()) return;

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque framebuffer stays opaque: half-transparent over
  // alpha 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (int kind = 0; kind < Impl::kKinds; ++kind) {
    glUseProgram(d.programs[kind]);
    glUniform2f(d.screenLocations[kind], static_cast<float>(width), static_cast<float>(height));
  }
  glActiveTexture(GL_TEXTURE1);
  // Comes after BuildDrawList, so atlas rows that changed while the widgets drew into the batch
  // are uploaded before the quads sample them.
  d.UploadAtlas(font);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(d.vao);
  d.UploadGeometry();

  const Texture* bound = nullptr;
  // The loop over the programs above left the last one in use.
  GLuint program = d.programs[Impl::kKinds - 1];
  bool scissor = false;
  for (const UiDrawCommand& c : d.batch.commands()) {
    Texture* texture = c.texture ? c.texture : &d.white;
    UploadTexture(*texture);
    if (texture != bound) {
      glBindTexture(GL_TEXTURE_2D, texture->gpu->id);
      bound = texture;
    }
    if (c.clipped != scissor) {
      scissor = c.clipped;
      scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
    if (c.clipped) glScissor(c.scissor.x, c.scissor.y, c.scissor.z, c.scissor.w);
    // The command's quads in runs of one kind, in their order.
    const auto& vertices = d.batch.vertices();
    const auto& indices = d.batch.indices();
    const uint32_t end = c.firstIndex + c.indexCount;
    // Six indices make a quad, and its first vertex tells the kind. A command of shape, glyph,
    // glyph (18 indices) gives two draw calls, of 6 and 12 indices. The order is kept because
    // later quads cover earlier ones.
    for (uint32_t first = c.firstIndex; first < end;) {
      const bool glyph = vertices[indices[first]].mode == UiBatch::kGlyph;
      uint32_t last = first + 6;
      while (last < end && (vertices[indices[last]].mode == UiBatch::kGlyph) == glyph) last += 6;
      const Impl::Kind kind = glyph ? Impl::kGlyphs : texture == &d.white ? Impl::kPlainShapes : Impl::kSpriteShapes;
      if (d.programs[kind] != program) glUseProgram(program = d.programs[kind]);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
      ++stats_.drawCalls;
      first = last;
    }
  }
  stats_.quads = static_cast<int>(d.batch.indices().size() / 6);

  // Leave the state the 3D pass expects.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so leaving it off would keep the next depth clear from
  // working.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace kt
