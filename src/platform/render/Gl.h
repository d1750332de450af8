#pragma once
// The GL entry points: OpenGL 3.3 core through epoxy on desktops, OpenGL ES 3.0 (WebGL2) in the browser.
// The renderers keep to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// after gl3.h, which it builds on
#include <GLES2/gl2ext.h>
#include <cstring>
#else
#include <epoxy/gl.h>
#endif

namespace kt {

// Whether the context offers the extension `name` ("GL_EXT_texture_filter_anisotropic").
inline bool HasGlExtension(const char* name) {
#ifdef __EMSCRIPTEN__
  // The browser's list carries each WebGL extension under its GL_ name too, and enables them all.
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return all && std::strstr(all, name);
#else
  return epoxy_has_gl_extension(name);
#endif
}

}  // namespace kt
