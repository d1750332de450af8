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

}  // namespace kt
