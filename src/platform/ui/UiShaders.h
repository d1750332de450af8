#pragma once

namespace kt::shaders {

inline constexpr const char* kUiVertex = R"(
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vShape;
out vec4 vColor;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vShape = aShape;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: a rounded box's signed distance gives an anti-aliased edge (and, with an outline width, a ring).
// Glyphs (GLYPH): coverage from the single-channel atlas. SPRITE: shapes that show a texture; without it the
// shape is plain colour. One program per kind, since a software rasteriser runs both sides of a branch.
inline constexpr const char* kUiFragment = R"(
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vShape;
in vec4 vColor;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
#ifdef GLYPH
  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#else
#ifdef SPRITE
  vec4 c = vColor * texture(uTexture, vUv);
#else
  vec4 c = vColor;
#endif
  float d = roundedBox(vLocal, vShape.xy, vShape.z);
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  if (vShape.w > 0.0) coverage *= clamp(d + vShape.w + 0.5, 0.0, 1.0);
  fragColor = vec4(c.rgb, c.a * coverage);
#endif
}
)";

}  // namespace kt::shaders
