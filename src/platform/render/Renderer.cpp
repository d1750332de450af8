#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GlowEffect.h"
#include "platform/render/GlowPass.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenShot.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderList.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShotTarget.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// The most joint matrices SetBones sends for one mesh.
constexpr int kMaxBones = 64;
// Shots are drawn at twice their size and averaged down: smooth edges without a multisampled target.
constexpr int kShotSupersampling = 2;
// Lets the GPU resource destructors skip their GL calls when a mesh or texture outlives the
// context.
bool glAlive = false;
// Set by any failed compile or link and never cleared, so one check after start-up covers every
// program built so far.
bool shaderFailed = false;

// Returns the shader even when compiling fails: the failure is logged and flagged, and the caller
// still owns and deletes the shader.
GLuint CompileStage(GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log(std::string("Shader compile error: ") + log);
    shaderFailed = true;
  }
  return shader;
}

GLuint LinkProgram(const std::string& vertex, const std::string& fragment) {
  const std::string header = shaders::kVersionHeader;
  const GLuint program = glCreateProgram();
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, header + vertex);
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, header + fragment);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log(std::string("Shader link error: ") + log);
    shaderFailed = true;
  }
  // A shader attached to a program is only marked for deletion here; GL frees it together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

// Uniform locations looked up once per program.
// Uniform locations, looked up once per program and name (names are string literals).
struct Uniforms {
  GLuint program = 0;
  mutable std::unordered_map<const char*, GLint> locations;
  // The cache is keyed by the address of the literal, not its text; the same name at another
  // address merely costs one more lookup. A name the program does not have is cached as -1, which
  // the glUniform calls ignore. The program must be set before the first call, since cached
  // locations belong to it.
  GLint Get(const char* name) const {
    auto it = locations.find(name);
    if (it == locations.end()) it = locations.emplace(name, glGetUniformLocation(program, name)).first;
    return it->second;
  }
};

void Upload(Mesh& mesh) {
  if (!mesh.gpu) mesh.gpu = std::make_unique<GpuMesh>();
  GpuMesh& gpu = *mesh.gpu;
  if (gpu.version == mesh.version) return;
  gpu.version = mesh.version;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  const size_t n = mesh.positions.size();
  // One interleaved-by-block buffer: positions, normals, uvs, colours, joints, weights.
  const size_t sizePos = n * sizeof(glm::vec3), sizeUv = n * sizeof(glm::vec2), sizeColor = n * sizeof(glm::vec4);
  const size_t sizeJoints = mesh.skinned() ? n * sizeof(glm::u8vec4) : 0;
  const size_t sizeWeights = mesh.skinned() ? n * sizeof(glm::vec4) : 0;
  const size_t offNormal = sizePos, offUv = offNormal + sizePos, offColor = offUv + sizeUv;
  const size_t offJoints = offColor + sizeColor, offWeights = offJoints + sizeJoints;
  const size_t total = offWeights + sizeWeights;
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
  auto put = [](size_t offset, size_t size, const void* data) {
    if (size) glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
  };
  put(0, sizePos, mesh.positions.data());
  std::vector<glm::vec3> normals = mesh.normals;
  normals.resize(n, glm::vec3(0, 1, 0));
  put(offNormal, sizePos, normals.data());
  std::vector<glm::vec2> uvs = mesh.uvs;
  uvs.resize(n, glm::vec2(0));
  put(offUv, sizeUv, uvs.data());
  std::vector<glm::vec4> colors = mesh.colors;
  colors.resize(n, glm::vec4(1));
  gpu.minAlpha = 1.0f;
  for (const glm::vec4& c : colors) gpu.minAlpha = std::min(gpu.minAlpha, c.a);
  put(offColor, sizeColor, colors.data());
  put(offJoints, sizeJoints, mesh.joints.data());
  put(offWeights, sizeWeights, mesh.weights.data());
  auto attribute = [](GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, 0);
  attribute(1, 3, offNormal);
  attribute(2, 2, offUv);
  attribute(3, 4, offColor);
  if (mesh.skinned()) {
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, 0, reinterpret_cast<const void*>(offJoints));
    attribute(5, 4, offWeights);
  } else {
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
    glVertexAttribI4ui(4, 0, 0, 0, 0);
    glVertexAttrib4f(5, 1, 0, 0, 0);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// A software rasteriser (the virtual displays of tests, machines without a GPU) pays for every texture read.
bool SoftwareRendering() {
  // Asked once and remembered, so the first call needs a current context.
  static const bool software = [] {
    const std::string name = GlRendererName();
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("SwiftShader") != std::string::npos;
  }();
  return software;
}

// Sharp floors at grazing angles, where the hardware filters for free; a software rasteriser spends most of
// a frame on it, so it goes without.
bool AnisotropicFilteringPays() {
  static const bool pays = !SoftwareRendering() && HasGlExtension("GL_EXT_texture_filter_anisotropic");
  return pays;
}

void Upload(Texture& texture) {
  texture.Paint();
  if (!texture.gpu) texture.gpu = std::make_unique<GpuTexture>();
  GpuTexture& gpu = *texture.gpu;
  if (gpu.version == texture.version) return;
  gpu.version = texture.version;
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  uint8_t minAlpha = 255;
  for (size_t i = 3; i < texture.pixels.size(); i += 4) minAlpha = std::min(minAlpha, texture.pixels[i]);
  gpu.minAlpha = minAlpha / 255.0f;
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filterNearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.filterNearest ? GL_NEAREST : (texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
  if (texture.mipmaps && AnisotropicFilteringPays())
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8.0f);
}

// Approximates the sRGB curve by a power of 2.2: 0.5 becomes about 0.22, while 0 and 1 stay put.
glm::vec3 ToLinear(const glm::vec3& srgb) { return glm::pow(srgb, glm::vec3(2.2f)); }

// World-space bounding sphere of a renderer, for culling.
struct Sphere {
  glm::vec3 center;
  float radius;
};

Sphere BoundsOf(const MeshRenderer& r, const glm::mat4& model) {
  const Mesh& mesh = *r.mesh;
  if (mesh.skinned()) {
    // Skinned riders move inside their model; a generous sphere around the object is enough.
    return {glm::vec3(model[3]), 3.0f};
  }
  // The radius is half the box's diagonal times the largest axis scale, so it still covers the
  // mesh under uneven scaling. A 2 x 2 x 2 box scaled by (1, 3, 1) gets 1.73 * 3 = 5.2.
  const glm::vec3 center = glm::vec3(model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f));
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return {center, glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale};
}

// Adding or subtracting the matrix's first three rows to or from its last gives the six planes,
// facing inwards; the transpose is there because glm indexes columns. A sphere is rejected only
// when it lies wholly behind one plane, so one near a corner may be kept although it is out of
// view.
bool InFrustum(const glm::mat4& viewProjection, const Sphere& s) {
  const glm::mat4 m = glm::transpose(viewProjection);
  const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const glm::vec4& p : planes) {
    const float length = glm::length(glm::vec3(p));
    // The planes are not normalised, hence the division. A raw value of -6 on a plane of length 2
    // is a distance of -3, which rejects a sphere of radius 2 but keeps one of radius 4.
    if ((glm::dot(glm::vec3(p), s.center) + p.w) / length < -s.radius) return false;
  }
  return true;
}

}  // namespace

// GL ignores the name 0, so a mesh whose buffers were never created needs no special case.
GpuMesh::~GpuMesh() {
  if (!glAlive) return;
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteBuffers(1, &indexBuffer);
}

GpuTexture::~GpuTexture() {
  if (glAlive) glDeleteTextures(1, &id);
}

void SetGlContextAlive(bool alive) { glAlive = alive; }
bool GlContextAlive() { return glAlive; }

void UploadTexture(Texture& texture) { Upload(texture); }
unsigned LinkShaderProgram(const std::string& vertex, const std::string& fragment) { return LinkProgram(vertex, fragment); }

bool ShadersFailed() { return shaderFailed; }

// What one picture is drawn from.
struct RenderView {
  // Draw fills this from the scene's main camera and DrawShot from a ShotView, so the code below
  // need not know which it serves.
  glm::mat4 view, viewProjection;
  glm::vec3 eye, forward;
};

// How the picture behind the meshes is made.
struct Backdrop {
  // When true, the colour is not used.
  bool sky = true;
  glm::vec4 color{0.0f};
};

namespace {

// The lit pass's uniform blocks as std140 lays them out (see shaders::kLitBlocks).
struct FrameBlock {
  glm::mat4 viewProjection, lightViewProjection;
  glm::vec4 sunDirection, sunColor, ambientSky, ambientGround, fogColor, cameraPosition, fogShadow;
};
struct DrawBlock {
  glm::mat4 model, normalMatrix;
  glm::vec4 color, emission, textureTransform, surface;
  glm::ivec4 flags;
};
constexpr GLuint kFrameBinding = 0, kDrawBinding = 1;

// A park's object that has stood where it is for this many frames counts as still: its shadow is kept.
constexpr int kStillFrames = 30;
// The shadow square moves in steps of this part of its side, so the still layer stays valid in between.
constexpr float kShadowSquareSteps = 16.0f;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash;
}

uint64_t HashOf(const glm::mat4& m) {
  uint64_t hash = 0;
  const float* f = glm::value_ptr(m);
  for (int i = 0; i < 16; ++i) {
    uint32_t bits;
    std::memcpy(&bits, &f[i], sizeof bits);
    hash = Mix(hash, bits);
  }
  return hash;
}

}  // namespace

struct Renderer::Impl {
  // A lit program and what it was last given.
  struct LitProgram {
    Uniforms u;
    GLint bones = -1;
  };
  // By [cheap shading][alpha test], each linked when first drawn with.
  LitProgram programs[2][2];
  GLuint plainMipSamplers[2] = {0, 0};  // clamped, repeating: no blending between mipmap levels

  // A lit program with its blocks and samplers bound once.
  LitProgram& Program(bool cheap, bool cutout) {
    LitProgram& p = programs[cheap][cutout];
    if (p.u.program) return p;
    const std::string blocks = shaders::kLitBlocks;
    const std::string defines = std::string(cheap ? "#define CHEAP\n" : "") + (cutout ? "#define ALPHA_TEST\n" : "");
    p.u.program = LinkProgram(std::string(shaders::kSkinning) + blocks + shaders::kLitVertex,
                              defines + blocks + shaders::kLitFragment);
    glUniformBlockBinding(p.u.program, glGetUniformBlockIndex(p.u.program, "Frame"), kFrameBinding);
    glUniformBlockBinding(p.u.program, glGetUniformBlockIndex(p.u.program, "Draw"), kDrawBinding);
    glUseProgram(p.u.program);
    glUniform1i(p.u.Get("uTexture"), 0);
    glUniform1i(p.u.Get("uShadowMap"), 1);
    p.bones = p.u.Get("uBones");
    return p;
  }
  Uniforms shadow;
  Uniforms skies[2];  // by cheap shading
  GLuint emptyVao = 0, frameBuffer = 0, drawBuffer = 0;
  GLint drawStride = 256;
  std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1);
  int shadowTaps = 0;  // asked for on the command line; 0: by preset
  Quality quality = Quality::High;
  ShadowMap shadowMap;
  SceneTarget sceneTarget;
  ShotTarget shotTarget;
  std::vector<MeshRenderer*> shotRenderers;

  struct Item {
    MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
    bool mirrored;
  };
  std::vector<Item> opaque, transparent, overlay, casters, stillCasters, movingCasters;
  std::unique_ptr<GlowPass> glow;  // made the first time something glows
  std::vector<GlowPass::Item> glowItems;

  // One submesh's draw in the lit pass, its uniforms the `block`th of the draw buffer.
  struct DrawCall {
    const Item* item;
    uint32_t submesh;
    const Texture* texture;
    bool cutout;
    uint32_t block;
  };
  std::vector<DrawCall> draws;
  std::vector<uint8_t> drawData;
  size_t drawCapacity = 0;

  // How long each shadow caster of the park has stood still, to tell the still from the moving.
  struct Stillness {
    glm::mat4 model;
    int frames;
    uint64_t seen;
  };
  std::unordered_map<const MeshRenderer*, Stillness> stillness;
  uint64_t frame = 0;

  int ShadowTaps() const {
    if (shadowTaps) return shadowTaps;
    const int taps = SettingsOf(quality).shadowTaps;
    return taps ? taps : SoftwareRendering() ? 4 : 9;
  }

  // The visible items for the glow pass; false when none of them glows.
  bool CollectGlow(unsigned glowLayers) {
    // Opaque items all go to the pass, marked as glowing or not; transparent ones go only when
    // they glow, and overlay items are left out.
    glowItems.clear();
    bool any = false;
    for (const Item& item : opaque) {
      const bool glows = glowLayers & LayerBit(item.renderer->gameObject().layer());
      glowItems.push_back({item.renderer, &item.model, glows});
      any = any || glows;
    }
    for (const Item& item : transparent)
      if (glowLayers & LayerBit(item.renderer->gameObject().layer())) {
        glowItems.push_back({item.renderer, &item.model, true});
        any = true;
      }
    return any;
  }

  static bool Skinned(const MeshRenderer& r) { return r.mesh->skinned() && !r.boneMatrices.empty(); }

  void SetBones(const Uniforms& u, const MeshRenderer& r, const glm::mat4& model, Stats& stats) {
    const bool skinned = Skinned(r);
    glUniform1i(u.Get("uSkinned"), skinned);
    glUniformMatrix4fv(u.Get("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    stats.uniformCalls += 2;
    if (skinned) SendBones(u.Get("uBones"), r, stats);
  }

  static void SendBones(GLint location, const MeshRenderer& r, Stats& stats) {
    const GLsizei count = static_cast<GLsizei>(std::min<size_t>(r.boneMatrices.size(), kMaxBones));
    glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(r.boneMatrices[0]));
    ++stats.uniformCalls;
  }

  // The sun's shadow square follows the view in steps of a part of its side (whole shadow texels, so edges
  // do not crawl), and stands still in between.
  glm::mat4 LightViewProjection(const Lighting& light, const RenderView& v) const {
    const glm::vec3 sun = glm::normalize(light.sunDirection);
    glm::vec3 focus = v.eye + v.forward * (light.shadowExtent * 0.35f);
    const glm::vec3 lightUp = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), sun, lightUp);
    const float step = light.shadowExtent / kShadowSquareSteps;
    glm::vec3 focusInLight = glm::vec3(lightView * glm::vec4(focus, 1.0f));
    focusInLight = glm::floor(focusInLight / step + 0.5f) * step;
    focus = glm::vec3(glm::inverse(lightView) * glm::vec4(focusInLight, 1.0f));
    lightView = glm::lookAtLH(focus - sun * 250.0f, focus, lightUp);
    const float half = light.shadowExtent * 0.5f;
    return glm::orthoLH_NO(-half, half, -half, half, 1.0f, 500.0f) * lightView;
  }

  // Sorts the renderers into the visible opaque and transparent items and the shadow casters, and poses the
  // joints of the skinned ones among them.
  void Collect(const std::vector<MeshRenderer*>& renderers, unsigned layerMask, const RenderView& v,
               const glm::mat4& lightViewProjection) {
    opaque.clear();
    transparent.clear();
    overlay.clear();
    casters.clear();
    for (MeshRenderer* r : renderers) {
      // A renderer without materials must not get past here: MeshRenderer::material subtracts one
      // from the count, which would wrap around at zero.
      if (!r->mesh || r->materials.empty() || !(layerMask & LayerBit(r->gameObject().layer()))) continue;
      const glm::mat4 model = r->transform().localToWorldMatrix();
      const Sphere bounds = BoundsOf(*r, model);
      // An odd number of negative axes turns the winding over: scale (-1, 1, 1) has determinant
      // -1, while (-1, -1, 1) has +1 and counts as unmirrored.
      const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
      const Item item{r, model, glm::length(bounds.center - v.eye), mirrored};
      // The first material decides the pass for the whole renderer, whatever its other submeshes
      // use.
      const Material& first = *r->materials[0];
      // Tested against the sun's box rather than the view, so an object off screen can still throw
      // its shadow into the picture.
      const bool casts = r->castShadows && !first.overlay && InFrustum(lightViewProjection, bounds);
      const bool visible = InFrustum(v.viewProjection, bounds);
      if (!casts && !visible) continue;
      // Posing waits until culling has shown that the renderer is needed, and happens once even if
      // it both casts and is visible.
      r->PoseForDrawing();
      if (casts) casters.push_back(item);
      if (visible) (first.overlay ? overlay : first.transparent ? transparent : opaque).push_back(item);
    }
    // Blending needs the farthest first. The order goes by the centres of the bounding spheres, so
    // it is per renderer, not per triangle.
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
  }

  // Splits the casters into the still ones and the moving ones (skinned, or moved in the last frames), and
  // returns what the still layer of the shadow map is drawn from: the light's square, the map's size and
  // the still casters.
  uint64_t SplitCasters(const glm::mat4& lightViewProjection) {
    ++frame;
    stillCasters.clear();
    movingCasters.clear();
    uint64_t key = Mix(HashOf(lightViewProjection), static_cast<uint64_t>(shadowMap.size()));
    for (const Item& item : casters) {
      const MeshRenderer& r = *item.renderer;
      // Something seen for the first time is taken to stand still: a park's pieces are kept at once.
      auto [it, added] = stillness.try_emplace(&r, Stillness{item.model, kStillFrames, frame});
      Stillness& s = it->second;
      s.seen = frame;
      if (!added && s.model != item.model) {
        s.model = item.model;
        s.frames = 0;
      } else if (s.frames < kStillFrames) {
        ++s.frames;
      }
      if (Skinned(r) || s.frames < kStillFrames) {
        movingCasters.push_back(item);
        continue;
      }
      stillCasters.push_back(item);
      key = Mix(Mix(Mix(key, reinterpret_cast<uintptr_t>(&r)), reinterpret_cast<uintptr_t>(r.mesh.get())),
                r.mesh->version);
    }
    // What has gone from the light's square (or from the scene) is forgotten now and then.
    if (frame % 300 == 0) std::erase_if(stillness, [this](const auto& e) { return e.second.seen + 300 < frame; });
    return key;
  }

  // The shadow map's texels (x, y, width, height) that `item` can cover, a texel to spare on each side.
  glm::ivec4 ShadowTexelsOf(const Item& item, const glm::mat4& lightViewProjection) const {
    const Sphere s = BoundsOf(*item.renderer, item.model);
    const glm::vec4 centre = lightViewProjection * glm::vec4(s.center, 1.0f);
    const glm::mat4 rows = glm::transpose(lightViewProjection);
    const glm::vec2 radius = s.radius * glm::vec2(glm::length(glm::vec3(rows[0])), glm::length(glm::vec3(rows[1])));
    const float texels = static_cast<float>(shadowMap.size()) * 0.5f;
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor((glm::vec2(centre) - radius + 1.0f) * texels)) - 1, 0,
                                      shadowMap.size());
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil((glm::vec2(centre) + radius + 1.0f) * texels)) + 1, 0,
                                       shadowMap.size());
    return {low, high - low};
  }

  // Draws `items` into the bound shadow map; `confined`: each inside its own texels of the frame's map.
  void DrawCasters(const std::vector<Item>& items, const glm::mat4& lightViewProjection, bool confined,
                   Stats& stats) {
    if (items.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(shadow.program);
    glUniformMatrix4fv(shadow.Get("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    ++stats.uniformCalls;
    for (const Item& item : items) {
      if (confined) shadowMap.DrawingInside(ShadowTexelsOf(item, lightViewProjection));
      Upload(*item.renderer->mesh);
      SetBones(shadow, *item.renderer, item.model, stats);
      glBindVertexArray(item.renderer->mesh->gpu->vao);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.renderer->mesh->indices.size()), GL_UNSIGNED_INT,
                     nullptr);
      ++stats.shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // The shadow map for the main view: the still layer when it is out of date, the moving casters over it.
  void DrawShadows(const glm::mat4& lightViewProjection, Stats& stats) {
    shadowMap.Resize(SettingsOf(quality).shadowMapSize);
    const uint64_t key = SplitCasters(lightViewProjection);
    if (shadowMap.BeginStill(key)) {
      DrawCasters(stillCasters, lightViewProjection, false, stats);
      ++stats.shadowRedraws;
    }
    if (movingCasters.empty()) return;
    shadowMap.BeginMoving();
    DrawCasters(movingCasters, lightViewProjection, true, stats);
    shadowMap.EndMoving();
  }

  // A picture's uniforms into the frame block.
  void SendFrame(const Lighting& light, const RenderView& v, const glm::mat4& lightViewProjection) {
    FrameBlock f;
    f.viewProjection = v.viewProjection;
    f.lightViewProjection = lightViewProjection;
    f.sunDirection = glm::vec4(glm::normalize(light.sunDirection), 0.0f);
    // Light colours go to the shader in linear terms; intensities scale linear light.
    f.sunColor = glm::vec4(ToLinear(light.sunColor) * light.sunIntensity, 0.0f);
    f.ambientSky = glm::vec4(ToLinear(light.ambientSky) * light.ambientIntensity, 0.0f);
    f.ambientGround = glm::vec4(ToLinear(light.ambientGround) * light.ambientIntensity, 0.0f);
    f.fogColor = glm::vec4(light.fogColor, 0.0f);
    f.cameraPosition = glm::vec4(v.eye, 1.0f);
    f.fogShadow = glm::vec4(light.fogStart, light.fogEnd, 1.0f / static_cast<float>(shadowMap.size()),
                            static_cast<float>(ShadowTaps()));
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof f, &f);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer);
  }

  // The draws of `items`, one per submesh, with their blocks.
  void AddDraws(const std::vector<Item>& items, bool shadows, bool alwaysCutout) {
    for (const Item& item : items) {
      MeshRenderer& r = *item.renderer;
      Mesh& mesh = *r.mesh;
      Upload(mesh);
      const glm::mat4 normalMatrix(glm::transpose(glm::inverse(glm::mat3(item.model))));
      for (size_t s = 0; s < mesh.submeshCount(); ++s) {
        const Material& m = *r.material(s);
        Texture& texture = m.mainTexture ? *m.mainTexture : *white;
        Upload(texture);
        const bool holes = m.color.a * mesh.gpu->minAlpha * texture.gpu->minAlpha < 0.02f;
        const size_t at = drawData.size();
        draws.push_back({&item, static_cast<uint32_t>(s), &texture, alwaysCutout || holes,
                         static_cast<uint32_t>(at / static_cast<size_t>(drawStride))});
        DrawBlock b;
        b.model = item.model;
        b.normalMatrix = normalMatrix;
        b.color = m.color;
        b.emission = glm::vec4(m.emission, 0.0f);
        b.textureTransform = glm::vec4(m.textureScale, m.textureOffset);
        b.surface = glm::vec4(m.specular, m.smoothness, 0.0f, 0.0f);
        b.flags = glm::ivec4(Skinned(r), m.mainTexture != nullptr, m.unlit, shadows && r.receiveShadows);
        drawData.resize(at + static_cast<size_t>(drawStride));
        std::memcpy(&drawData[at], &b, sizeof b);
      }
    }
  }

  // Draws [first, last) of `draws`, changing only what differs from the draw before.
  void DrawRange(size_t first, size_t last, bool cheap, Stats& stats) {
    const LitProgram* program = nullptr;
    const Item* bonesOf[2] = {nullptr, nullptr};
    const Texture* texture = nullptr;
    GLuint vao = 0;
    int winding = -1;
    for (size_t i = first; i < last; ++i) {
      const DrawCall& d = draws[i];
      LitProgram& p = Program(cheap, d.cutout);
      if (&p != program) {
        program = &p;
        glUseProgram(p.u.program);
      }
      const MeshRenderer& r = *d.item->renderer;
      if (Skinned(r) && bonesOf[d.cutout] != d.item) {
        bonesOf[d.cutout] = d.item;
        SendBones(p.bones, r, stats);
      }
      glBindBufferRange(GL_UNIFORM_BUFFER, kDrawBinding, drawBuffer, static_cast<GLintptr>(d.block) * drawStride,
                        sizeof(DrawBlock));
      if (d.texture != texture) {
        texture = d.texture;
        glBindTexture(GL_TEXTURE_2D, texture->gpu->id);
        const bool plainMips = cheap && texture->mipmaps && !texture->filterNearest;
        glBindSampler(0, plainMips ? plainMipSamplers[texture->repeat] : 0);
      }
      if (r.mesh->gpu->vao != vao) glBindVertexArray(vao = r.mesh->gpu->vao);
      // Triangles face the viewer when wound clockwise on screen; a mirrored pose flips the winding.
      if (winding != d.item->mirrored) glFrontFace((winding = d.item->mirrored) ? GL_CCW : GL_CW);
      const Mesh::Submesh sub = r.mesh->submesh(d.submesh);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
      ++stats.drawCalls;
      stats.alphaTestedDrawCalls += d.cutout;
      stats.triangles += static_cast<int>(sub.indexCount / 3);
    }
    glBindSampler(0, 0);
  }

  // The sky behind the opaque meshes already drawn: its triangle lies on the far plane, where the cleared
  // depth is, so only the pixels they left open run its shader.
  void DrawSky(const Lighting& light, const RenderView& v, Stats& stats) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    const Uniforms& sky = skies[SettingsOf(quality).cheapShading];
    glUseProgram(sky.program);
    glUniformMatrix4fv(sky.Get("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(glm::inverse(v.viewProjection)));
    glUniform3fv(sky.Get("uCameraPosition"), 1, glm::value_ptr(v.eye));
    glUniform3fv(sky.Get("uZenith"), 1, glm::value_ptr(light.skyZenith));
    glUniform3fv(sky.Get("uHorizon"), 1, glm::value_ptr(light.skyHorizon));
    const glm::vec3 sun = glm::normalize(light.sunDirection);
    glUniform3fv(sky.Get("uSunDirection"), 1, glm::value_ptr(sun));
    glUniform3fv(sky.Get("uSunColor"), 1, glm::value_ptr(light.sunColor));
    stats.uniformCalls += 6;
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
  }

  // The backdrop and the collected meshes into `framebuffer` of `width` x `height`, over the shadow map
  // already drawn.
  void DrawCollected(const Lighting& light, const RenderView& v, const glm::mat4& lightViewProjection,
                     GLuint framebuffer, int width, int height, const Backdrop& backdrop, bool shadows,
                     Stats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    if (!backdrop.sky) glClearColor(backdrop.color.r, backdrop.color.g, backdrop.color.b, backdrop.color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    SendFrame(light, v, lightViewProjection);
    // Opaque draws go by program and texture, so that each changes as seldom as it can; the blended ones
    // keep their order from far to near.
    draws.clear();
    drawData.clear();
    AddDraws(opaque, shadows, false);
    std::stable_sort(draws.begin(), draws.end(), [](const DrawCall& a, const DrawCall& b) {
      return std::tie(a.cutout, a.item->distance) < std::tie(b.cutout, b.item->distance);
    });
    const size_t opaqueEnd = draws.size();
    AddDraws(transparent, shadows, true);
    const size_t transparentEnd = draws.size();
    AddDraws(overlay, shadows, true);
    UploadDraws();

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const bool cheap = SettingsOf(quality).cheapShading;
    DrawRange(0, opaqueEnd, cheap, stats);
    if (backdrop.sky) DrawSky(light, v, stats);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the picture's own alpha gathers coverage, for shots shown over the UI.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRange(opaqueEnd, transparentEnd, cheap, stats);
    glDepthMask(GL_TRUE);
    if (transparentEnd < draws.size()) {
      // Over everything drawn so far, yet hiding its own back parts.
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawRange(transparentEnd, draws.size(), cheap, stats);
    }
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
  }

  void UploadDraws() {
    glBindBuffer(GL_UNIFORM_BUFFER, drawBuffer);
    if (drawData.size() > drawCapacity) {
      drawCapacity = std::max(drawData.size(), drawCapacity * 2);
      glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(drawCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (!drawData.empty())
      glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(drawData.size()), drawData.data());
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  SetGlContextAlive(true);
  Impl& d = *impl_;
  d.Program(false, false);  // the one every picture needs, built before the first frame
  d.shadow.program = LinkProgram(std::string(shaders::kSkinning) + shaders::kPoseUniforms + shaders::kShadowVertex,
                                 shaders::kShadowFragment);
  d.skies[0].program = LinkProgram(shaders::kSkyVertex, shaders::kSkyFragment);
  d.skies[1].program = LinkProgram(shaders::kSkyVertex, std::string("#define CHEAP\n") + shaders::kSkyFragment);
  glGenVertexArrays(1, &d.emptyVao);
  glGenBuffers(1, &d.frameBuffer);
  glBindBuffer(GL_UNIFORM_BUFFER, d.frameBuffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
  glGenBuffers(1, &d.drawBuffer);
  GLint alignment = 256;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  const GLint size = sizeof(DrawBlock);
  d.drawStride = (size + alignment - 1) / alignment * alignment;
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  glGenSamplers(2, d.plainMipSamplers);
  for (int repeat = 0; repeat < 2; ++repeat) {
    const GLuint sampler = d.plainMipSamplers[repeat];
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Renderer::~Renderer() {
  Impl& d = *impl_;
  for (auto& byCutout : d.programs)
    for (Impl::LitProgram& p : byCutout)
      if (p.u.program) glDeleteProgram(p.u.program);
  glDeleteProgram(d.shadow.program);
  for (const Uniforms& sky : d.skies) glDeleteProgram(sky.program);
  glDeleteBuffers(1, &d.frameBuffer);
  glDeleteBuffers(1, &d.drawBuffer);
  glDeleteSamplers(2, d.plainMipSamplers);
  glDeleteVertexArrays(1, &d.emptyVao);
}

// Any count other than 1, 4 or 9 falls back to the automatic choice, so 5 acts like 0.
void Renderer::SetShadowTaps(int taps) { impl_->shadowTaps = taps == 1 || taps == 4 || taps == 9 ? taps : 0; }

void Renderer::SetQuality(Quality quality) { impl_->quality = quality == Quality::Auto ? Quality::High : quality; }

Quality Renderer::quality() const { return impl_->quality; }

std::string Renderer::DeviceName() const { return GlRendererName(); }

void Renderer::Draw(Scene& scene, int width, int height) {
  Impl& d = *impl_;
  if (OffscreenShots* shots = scene.FindSystem<OffscreenShots>(); shots && shots->HasPending())
    for (const OffscreenShot& shot : shots->TakePending()) DrawShot(scene, shot);
  stats_ = {};
  Camera* camera = Camera::Main(scene);
  const Lighting& light = scene.System<Lighting>();
  if (!camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(light.skyHorizon.r, light.skyHorizon.g, light.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  camera->pixelSize = glm::vec2(width, height);
  const glm::mat4 view = camera->ViewMatrix();
  const RenderView v{view, camera->ProjectionMatrix() * view, camera->transform().position(),
                     camera->transform().forward()};
  const glm::mat4 lightViewProjection = d.LightViewProjection(light, v);
  d.Collect(scene.System<RenderList>().renderers(), camera->cullingMask, v, lightViewProjection);
  d.DrawShadows(lightViewProjection, stats_);

  // The scene at the preset's share of the window, which the UI then covers at full size.
  const QualitySettings& q = SettingsOf(d.quality);
  stats_.renderWidth = std::max(1, static_cast<int>(std::lround(width * q.renderScale)));
  stats_.renderHeight = std::max(1, static_cast<int>(std::lround(height * q.renderScale)));
  const bool fxaa = q.fxaaInSoftware && SoftwareRendering();
  const GLuint target =
      d.sceneTarget.Bind(stats_.renderWidth, stats_.renderHeight, fxaa ? 0 : q.samples, fxaa, width, height);
  d.DrawCollected(light, v, lightViewProjection, target, stats_.renderWidth, stats_.renderHeight, Backdrop{},
                  true, stats_);
  const GlowEffect* glow = camera->GetComponent<GlowEffect>();
  if (glow && glow->isActiveAndEnabled() && d.CollectGlow(glow->layerMask)) {
    if (!d.glow) d.glow = std::make_unique<GlowPass>();
    d.glow->Draw(d.glowItems, v.viewProjection, v.eye, light, *glow, target, stats_.renderWidth,
                 stats_.renderHeight);
  }
  d.sceneTarget.Present(width, height);
  glViewport(0, 0, width, height);
}

void Renderer::DrawShot(Scene& scene, const OffscreenShot& shot) {
  Impl& d = *impl_;
  Texture& target = *shot.target;
  if (target.width <= 0 || target.height <= 0) return;
  const int width = target.width * kShotSupersampling, height = target.height * kShotSupersampling;
  const ShotView& s = shot.view;
  const glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
  const glm::mat4 view = glm::lookAtLH(s.position, s.position + forward, s.rotation * glm::vec3(0, 1, 0));
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(s.fieldOfView), static_cast<float>(width) / height,
                                                     s.nearClip, s.farClip);
  const RenderView v{view, projection * view, s.position, forward};
  const Lighting& light = scene.System<Lighting>();
  const glm::mat4 lightViewProjection = d.LightViewProjection(light, v);
  d.shotRenderers.clear();
  if (shot.subjects.empty()) {
    d.shotRenderers = scene.System<RenderList>().renderers();
  } else {
    CollectShotRenderers(shot.subjects, d.shotRenderers);
  }
  d.Collect(d.shotRenderers, kAllLayers, v, lightViewProjection);
  Stats ignored;
  if (shot.shadows) {
    // A shot looks from elsewhere: all of its casters are drawn, and the still layer is left as it is.
    d.shadowMap.Resize(SettingsOf(d.quality).shadowMapSize);
    d.shadowMap.BeginAll();
    d.DrawCasters(d.casters, lightViewProjection, false, ignored);
  }
  d.DrawCollected(light, v, lightViewProjection, d.shotTarget.Bind(width, height), width, height,
                  Backdrop{shot.sky, shot.background}, shot.shadows, ignored);
  d.shotTarget.ReadInto(target, kShotSupersampling);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads whichever framebuffer is bound at the time, so it belongs after Draw and before the
// window's buffers are swapped.
Image Renderer::Capture(int width, int height) const {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  // RGBA is the one format every GL, WebGL2 included, reads the window in.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first and the image wants the top one first: at height 3, row 0 is
    // taken from row 2. The copy below drops the alpha byte of each pixel.
    const uint8_t* from = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
    uint8_t* to = &image.rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) std::copy_n(from + x * 4, 3, to + x * 3);
  }
  return image;
}

}  // namespace kt
