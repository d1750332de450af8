/*
 * Holds the GLSL sources of the one program that draws both shapes and glyphs; a mode above 0.5
 * selects the glyph path. For shapes, vLocal is measured from the centre of the box, and vShape
 * holds half its size in xy, the corner radius in z and the ring width in w.
 */
#pragma once

namespace kt::shaders {

// Maps positions to clip space: on a screen 800 wide, x = 200 becomes -0.5. Shape and mode are
// flat, so they pass through without interpolation.
inline constexpr const char* kUiVertex = R"(
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in float aMode;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vShape;
out vec4 vColor;
flat out float vMode;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vShape = aShape;
  vColor = aColor;
  vMode = aMode;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: a rounded box's signed distance gives an anti-aliased edge (and, with an outline width, a ring).
// Glyphs: coverage from the single-channel atlas.
inline constexpr const char* kUiFragment = R"(
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vShape;
in vec4 vColor;
flat in float vMode;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  if (vMode > 0.5) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
    return;
  }
  vec4 c = vColor * texture(uTexture, vUv);
  float d = roundedBox(vLocal, vShape.xy, vShape.z);
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  if (vShape.w > 0.0) coverage *= clamp(d + vShape.w + 0.5, 0.0, 1.0);
  fragColor = vec4(c.rgb, c.a * coverage);
}
)";

}  // namespace kt::shaders
