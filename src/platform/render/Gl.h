#pragma once
// The GL entry points: OpenGL 3.3 core through epoxy on desktops, OpenGL ES 3.0 (WebGL2) in the browser.
// The renderers keep to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
