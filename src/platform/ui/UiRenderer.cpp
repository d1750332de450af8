/*
 * Turns the UI of a scene into OpenGL draw calls. Draw has the UiSystem lay itself out and fill a
 * UiBatch on the CPU, then uploads the glyph atlas and the geometry and issues the batch's
 * commands in order. The list is built before the atlas upload because drawing text may add glyphs
 * to the atlas. The GL objects live in Impl from constructor to destructor, while the buffers'
 * storage grows on demand.
 */
#include "platform/ui/UiRenderer.h"

#include <cstddef>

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
  GLuint program = 0, vao = 0, vertexBuffer = 0, indexBuffer = 0, atlas = 0;
  GLint screenLocation = -1;
  // Counted in vertices and indices, not bytes. Starting at 0 makes the first upload allocate.
  size_t vertexCapacity = 0, indexCapacity = 0;
  uint64_t atlasGeneration = 0;
  Texture white{1, 1};
  UiBatch batch;

  // Works on the active texture unit, so Draw selects unit 1 before the call.
  void UploadAtlas(Font& font) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The atlas has one byte per pixel and tightly packed rows; GL's default alignment of 4 would
    // misread rows whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int first = 0, end = 0;
    if (atlasGeneration != font.atlasGeneration()) {
      atlasGeneration = font.atlasGeneration();
      // A new generation replaces the whole texture, so the row range is taken but not used.
      font.TakeDirtyRows(first, end);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   font.atlas().data());
    } else if (font.TakeDirtyRows(first, end)) {
      // Rows are sent at full atlas width and end is exclusive: for first 10 and end 14, four rows
      // go up, starting 10 * kAtlasSize bytes into the pixels.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Font::kAtlasSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                      font.atlas().data() + static_cast<size_t>(first) * Font::kAtlasSize);
    }
  }

  void UploadGeometry() {
    const auto& v = batch.vertices();
    const auto& i = batch.indices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Twice the needed room is reserved so that small growth does not reallocate: 100 vertices
    // reserve 200, and the next allocation comes at 201.
    if (v.size() > vertexCapacity) {
      vertexCapacity = v.size() * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data());
    // The element buffer binding belongs to the bound vertex array, which is why Draw binds the
    // VAO before calling this.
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
  d.program = LinkShaderProgram(shaders::kUiVertex, shaders::kUiFragment);
  d.screenLocation = glGetUniformLocation(d.program, "uScreen");
  // glUniform1i acts on the program in use. Units 0 and 1 must match the glActiveTexture calls in
  // Draw.
  glUseProgram(d.program);
  glUniform1i(glGetUniformLocation(d.program, "uTexture"), 0);
  glUniform1i(glGetUniformLocation(d.program, "uAtlas"), 1);
  glUseProgram(0);

  glGenVertexArrays(1, &d.vao);
  glGenBuffers(1, &d.vertexBuffer);
  glGenBuffers(1, &d.indexBuffer);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vertexBuffer);
  const GLsizei stride = sizeof(UiVertex);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  // Locations 0 to 5 have to agree with the layout qualifiers in kUiVertex, and the component
  // counts and types with the fields of UiVertex.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, shape)));
  glEnableVertexAttribArray(4);
  // Normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, mode)));
  // The vertex array records this binding, so it is made while the array is bound and left in
  // place until after the array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indexBuffer);
  glBindVertexArray(0);

  glGenTextures(1, &d.atlas);
  glBindTexture(GL_TEXTURE_2D, d.atlas);
  // The atlas has a single level; GL's default mipmapped minification filter would make the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() {
  // GL names go away with their context, so without one there is nothing to delete.
  if (!GlContextAlive()) return;
  Impl& d = *impl_;
  glDeleteProgram(d.program);
  glDeleteVertexArrays(1, &d.vao);
  glDeleteBuffers(1, &d.vertexBuffer);
  glDeleteBuffers(1, &d.indexBuffer);
  glDeleteTextures(1, &d.atlas);
}

void UiRenderer::Draw(Scene& scene, int width, int height) {
  Impl& d = *impl_;
  // Cleared before the early returns, so a frame that draws nothing reports zeros.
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
  // Colour is blended with straight alpha, while alpha itself uses GL_ONE so that an opaque target
  // stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(d.program);
  glUniform2f(d.screenLocation, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE1);
  d.UploadAtlas(font);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(d.vao);
  d.UploadGeometry();

  const Texture* bound = nullptr;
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
    // With an element buffer bound, the last argument is a byte offset: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
  // A quad is two triangles, hence six indices: 600 indices count as 100 quads.
  stats_.quads = static_cast<int>(d.batch.indices().size() / 6);

  // Leave the state the 3D pass expects.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace kt
