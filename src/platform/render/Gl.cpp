#include "platform/render/Gl.h"

#ifdef __EMSCRIPTEN__
#include <cstring>
#include <emscripten.h>
#endif

namespace kt {

#ifdef __EMSCRIPTEN__
namespace {
// WebGL names only itself; the device that draws is behind a debug extension.
// clang-format off
EM_JS(void, ReadWebGlRenderer, (char* out, int capacity), {
  const gl = Module.ctx;
  const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
  stringToUTF8(info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "", out, capacity);
});
// clang-format on
}  // namespace

bool HasGlExtension(const char* name) {
  // The browser's list carries each WebGL extension under its GL_ name too, and enables them all.
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return all && std::strstr(all, name);
}

std::string GlRendererName() {
  char name[256] = {};
  ReadWebGlRenderer(name, sizeof name);
  return name;
}
#else
bool HasGlExtension(const char* name) { return epoxy_has_gl_extension(name); }

std::string GlRendererName() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}
#endif

}  // namespace kt
