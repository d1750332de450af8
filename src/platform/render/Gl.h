#pragma once
// The GL entry points: OpenGL 3.3 core through epoxy on desktops, OpenGL ES 3.0 (WebGL2) in the browser.
// The renderers keep to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// after gl3.h, which it builds on
#include <GLES2/gl2ext.h>
#else
#include <epoxy/gl.h>
#endif
#include <string>

namespace kt {

// Whether the context offers the extension `name` ("GL_EXT_texture_filter_anisotropic").
bool HasGlExtension(const char* name);
// The name of the GPU or rasteriser that draws ("llvmpipe", or "SwiftShader" behind the browser's ANGLE).
std::string GlRendererName();
// Samples the bound 2D texture linearly, clamped at its edges: how every offscreen target is read back.
inline void SampleBoundTextureLinearClamped() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace kt
