#pragma once

namespace kt::shaders {

// Put before every stage: the desktop's GLSL 3.30, or GLSL ES 3.00 for WebGL2, whose fragment stage has no
// default precision for floats and shadow samplers.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kVersionHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
// GLSL accepts #version only ahead of all other code, so this must come first in each stage.
inline constexpr const char* kVersionHeader = "#version 330 core\n";
#endif

// Shared by every pass that draws meshes: rigid or skinned vertex positions in world space.
inline constexpr const char* kSkinning = R"(
uniform mat4 uBones[64];
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
mat4 skinMatrix(mat4 model, bool skinned) {
  if (!skinned) return model;
  return aWeights.x * uBones[aJoints.x] + aWeights.y * uBones[aJoints.y] +
         aWeights.z * uBones[aJoints.z] + aWeights.w * uBones[aJoints.w];
}
)";

// The pose as plain uniforms, for the passes that set it mesh by mesh (the shadow map, the glow mask).
inline constexpr const char* kPoseUniforms = R"(
uniform mat4 uModel;
uniform bool uSkinned;
mat4 skinMatrix() { return skinMatrix(uModel, uSkinned); }
)";

// The lit pass's uniforms in two blocks, in both of its stages: the picture's, filled once, and each
// draw's (the object's pose and its material), all of a picture's draws in one buffer.
inline constexpr const char* kLitBlocks = R"(
layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uLightViewProjection;
  vec4 uSunDirection;
  vec4 uSunColor;
  vec4 uAmbientSky;
  vec4 uAmbientGround;
  vec4 uFogColor;
  vec4 uCameraPosition;
  vec4 uFogShadow;  // fog start, fog end, shadow texel, depth comparisons per pixel (9, 4 or 1)
};
layout(std140) uniform Draw {
  mat4 uModel;
  mat4 uNormalMatrix;  // its upper 3 x 3
  vec4 uColor;
  vec4 uEmission;
  vec4 uTextureTransform;  // scale, offset
  vec4 uSurface;           // specular, smoothness
  ivec4 uFlags;            // skinned, textured, unlit, receives shadows
};
)";

inline constexpr const char* kLitVertex = R"(
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
void main() {
  bool skinned = uFlags.x != 0;
  mat4 m = skinMatrix(uModel, skinned);
  vec4 world = m * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = skinned ? mat3(m) * aNormal : mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  vColor = aColor;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Opaque surfaces write every pixel they cover, which keeps early depth testing on; built with ALPHA_TEST
// defined, for materials with holes and the blended ones, it drops the pixels that are all but clear. With
// CHEAP defined (the Low preset) a square stands in for the gamma curve and there is no sun highlight: the
// powers are most of a pixel's cost in a software rasteriser.
inline constexpr const char* kLitFragment = R"(
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
out vec4 fragColor;

#ifdef CHEAP
vec3 toLinear(vec3 c) { return c * c; }
vec3 toGamma(vec3 c) { return sqrt(c); }
#else
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toGamma(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }
#endif

float sunShadow(vec3 n) {
  if (uFlags.w == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec3 toSun = -uSunDirection.xyz;
  float slope = 1.0 - max(dot(n, toSun), 0.0);
  float bias = 0.0006 + 0.0025 * slope;
  float texel = uFogShadow.z;
  int taps = int(uFogShadow.w);
  if (taps == 1) return texture(uShadowMap, vec3(p.xy, p.z - bias));
  float lit = 0.0;
  if (taps == 4) {
    // Four filtered comparisons half a texel apart soften the edge almost as well as nine.
    for (int x = 0; x <= 1; ++x)
      for (int y = 0; y <= 1; ++y)
        lit += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * texel, p.z - bias));
    return lit / 4.0;
  }
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
  return lit / 9.0;
}

void main() {
  vec4 base = uColor * vColor;
  if (uFlags.y != 0) base *= texture(uTexture, vUv * uTextureTransform.xy + uTextureTransform.zw);
#ifdef ALPHA_TEST
  if (base.a < 0.02) discard;
#endif
  vec3 albedo = toLinear(base.rgb);
  vec3 emission = toLinear(uEmission.rgb);
  vec3 color;
  if (uFlags.z != 0) {
    color = albedo + emission;
  } else {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toSun = -uSunDirection.xyz;
    float diffuse = max(dot(n, toSun), 0.0);
    float shadow = diffuse > 0.0 ? sunShadow(n) : 0.0;
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5);
#ifdef CHEAP
    float highlight = 0.0;
#else
    vec3 toEye = normalize(uCameraPosition.xyz - vWorld);
    vec3 halfway = normalize(toSun + toEye);
    float power = mix(8.0, 160.0, uSurface.y);
    float highlight = uSurface.x * pow(max(dot(n, halfway), 0.0), power) * (power + 8.0) / 25.0;
#endif
    vec3 sun = uSunColor.rgb;
    color = albedo * (ambient + sun * diffuse * shadow) + sun * highlight * shadow + emission;
  }
  float distance = length(vWorld - uCameraPosition.xyz);
  float fog = smoothstep(uFogShadow.x, uFogShadow.y, distance);
  color = mix(color, toLinear(uFogColor.rgb), fog);
  // Gentle roll-off so that bright sunlit concrete keeps its detail.
  color = color / (1.0 + 0.12 * color);
  fragColor = vec4(toGamma(color), base.a);
}
)";

// Sharing skinMatrix() with the lit pass makes shadows follow the animated pose.
inline constexpr const char* kShadowVertex = R"(
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (skinMatrix() * vec4(aPosition, 1.0)); }
)";

// Depth is written without any output here, so geometry alone shapes the shadow.
inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

// A triangle covering the screen, with texture coordinates 0 … 1 across it.
inline constexpr const char* kScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Fast approximate antialiasing of the scene as it is stretched over the window: where the brightness
// changes across a pixel's neighbours, the pixel is blended along the edge instead of across it.
inline constexpr const char* kFxaaFragment = R"(
uniform sampler2D uScene;
uniform vec2 uTexel;  // one texel of the scene
in vec2 vUv;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 centre = texture(uScene, vUv).rgb;
  float nw = luma(texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
  float ne = luma(texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).rgb);
  float sw = luma(texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
  float se = luma(texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).rgb);
  float m = luma(centre);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.0312, hi * 0.125)) {  // no edge here
    fragColor = vec4(centre, 1.0);
    return;
  }
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * uTexel;
  vec3 near = 0.5 * (texture(uScene, vUv - along / 6.0).rgb + texture(uScene, vUv + along / 6.0).rgb);
  vec3 far = 0.5 * near + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
  float farLuma = luma(far);
  fragColor = vec4(farLuma < lo || farLuma > hi ? near : far, 1.0);
}
)";

// On the far plane itself: drawn after the opaque surfaces with a depth test of less-or-equal, it covers only
// the pixels that nothing was drawn on, however far.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The sky: a gradient from the haze at the horizon to the zenith, the sun, drifting fair-weather clouds and
// a line of far hills standing in the haze (out of reach of any camera, so they never move against it).
// With CHEAP defined (the Low preset) the sky has no clouds: their noise is a fair part of a frame there.
inline constexpr const char* kSkyFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
in vec2 vNdc;
out vec4 fragColor;
// A hash of plain arithmetic: a sine per lattice point would cost a software rasteriser dearly.
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), f.x), f.y);
}
float clouds(vec2 p) { return 0.65 * noise(p) + 0.35 * noise(p * 2.7 + 7.0); }
// The hills' height above the horizon (as a sine of the elevation) in the direction `azimuth`.
float ridge(float azimuth, float scale, float phase) {
  return scale * (0.55 + 0.25 * sin(azimuth * 3.0 + phase) + 0.15 * sin(azimuth * 7.0 + phase * 2.1) +
                  0.05 * sin(azimuth * 17.0 + phase * 3.7));
}
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float up = max(direction.y, 0.0);
  vec3 color = mix(uHorizon, uZenith, pow(up, 0.55));
  float toSun = max(dot(direction, -uSunDirection), 0.0);
  color += uSunColor * (pow(toSun, 900.0) * 1.5 + pow(toSun, 12.0) * 0.18);
#ifndef CHEAP
  if (direction.y > 0.02) {
    // Clouds on a flat layer overhead, thinning towards the horizon where they would crowd.
    vec2 p = direction.xz / direction.y * 0.9;
    float c = smoothstep(0.52, 0.78, clouds(p));
    float lit = 0.85 + 0.15 * toSun;
    vec3 cloud = lit * mix(uSunColor, vec3(1.0), 0.6) * mix(uHorizon, vec3(1.0), 0.5);  // greyer as the sky dims
    color = mix(color, cloud, c * smoothstep(0.02, 0.25, direction.y) * 0.85);
  }
#endif
  if (direction.y < 0.1) {  // no hill stands higher
    float azimuth = atan(direction.z, direction.x);
    float backHills = ridge(azimuth, 0.06, 1.3), nearHills = ridge(azimuth, 0.035, 4.2);
    // The hills' feet sink into the haze, the nearer line greener and clearer; their colours come from the
    // sky's, so they darken and warm with it.
    if (direction.y < backHills) color = mix(mix(uHorizon, uZenith, 0.3) * 0.85, uHorizon, 0.5);
    if (direction.y < nearHills)
      color = mix(uHorizon * vec3(0.55, 0.68, 0.55), uHorizon, 0.3 + 0.5 * (1.0 - smoothstep(-0.01, nearHills, direction.y)));
  }
  fragColor = vec4(min(color, vec3(1.0)), 1.0);
}
)";

}  // namespace kt::shaders
