/*
 * Holds the GLSL text of three passes: sun depth, lit meshes and sky. The two mesh vertex stages
 * call skinMatrix() and read aPosition without declaring them, so kSkinning must stand between the
 * version header and their own text. Both multiply by uLightViewProjection, and the lit fragment
 * stage compares against the depth the shadow pass stored, so both need the same matrix within a
 * frame. uSunDirection points away from the sun; the fragment stages negate it.
 */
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

// Shared by the lit and the shadow pass: rigid or skinned vertex positions in world space.
inline constexpr const char* kSkinning = R"(
uniform mat4 uModel;
uniform bool uSkinned;
uniform mat4 uBones[64];
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
mat4 skinMatrix() {
  if (!uSkinned) return uModel;
  return aWeights.x * uBones[aJoints.x] + aWeights.y * uBones[aJoints.y] +
         aWeights.z * uBones[aJoints.z] + aWeights.w * uBones[aJoints.w];
}
)";

// Locations 2 and 3 fill the gap kSkinning leaves between 1 and 4, so a vertex layout has to match
// both strings. Skinned normals keep the bone matrix's scale until the fragment stage normalises
// them.
inline constexpr const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
void main() {
  mat4 m = skinMatrix();
  vec4 world = m * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uSkinned ? mat3(m) * aNormal : uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec2 uTextureScale;
uniform vec2 uTextureOffset;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uSmoothness;
uniform bool uUnlit;
uniform bool uReceiveShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uShadowTaps;  // depth comparisons per pixel: 9, 4 or 1
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
out vec4 fragColor;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

float sunShadow(vec3 n) {
  if (!uReceiveShadows) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - max(dot(n, -uSunDirection), 0.0);
  float bias = 0.0006 + 0.0025 * slope;
  if (uShadowTaps == 1) return texture(uShadowMap, vec3(p.xy, p.z - bias));
  float lit = 0.0;
  if (uShadowTaps == 4) {
    // Four filtered comparisons half a texel apart soften the edge almost as well as nine.
    for (int x = 0; x <= 1; ++x)
      for (int y = 0; y <= 1; ++y)
        lit += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * uShadowTexel, p.z - bias));
    return lit / 4.0;
  }
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
  return lit / 9.0;
}

void main() {
  vec4 base = uColor * vColor;
  if (uHasTexture) base *= texture(uTexture, vUv * uTextureScale + uTextureOffset);
  if (base.a < 0.02) discard;
  vec3 albedo = toLinear(base.rgb);
  vec3 color;
  if (uUnlit) {
    color = albedo + toLinear(uEmission);
  } else {
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toSun = -uSunDirection;
    float diffuse = max(dot(n, toSun), 0.0);
    float shadow = diffuse > 0.0 ? sunShadow(n) : 0.0;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(toSun + toEye);
    float power = mix(8.0, 160.0, uSmoothness);
    float highlight = uSpecular * pow(max(dot(n, halfway), 0.0), power) * (power + 8.0) / 25.0;
    vec3 sun = uSunColor;
    color = albedo * (ambient + sun * diffuse * shadow) + sun * highlight * shadow + toLinear(uEmission);
  }
  float distance = length(vWorld - uCameraPosition);
  float fog = smoothstep(uFogStart, uFogEnd, distance);
  color = mix(color, toLinear(uFogColor), fog);
  // Gentle roll-off so that bright sunlit concrete keeps its detail.
  color = color / (1.0 + 0.12 * color);
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), base.a);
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

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the screen
// without a vertex buffer. Depth 0.9999 keeps it just inside the far plane.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = corner;
  gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

// Unprojects the pixel to the far plane to get its view direction. Below the horizon the gradient
// stays at uHorizon. Straight at the sun the two powers add 1.5 + 0.18 = 1.68 times uSunColor,
// hence the clamp. No gamma step follows, so the colours are display values.
inline constexpr const char* kSkyFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
in vec2 vNdc;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float up = max(direction.y, 0.0);
  vec3 color = mix(uHorizon, uZenith, pow(up, 0.55));
  float toSun = max(dot(direction, -uSunDirection), 0.0);
  color += uSunColor * (pow(toSun, 900.0) * 1.5 + pow(toSun, 12.0) * 0.18);
  fragColor = vec4(min(color, vec3(1.0)), 1.0);
}
)";

}  // namespace kt::shaders
