/*
 * Draws a scene's meshes with OpenGL, into the window or into a shot's texture. Draw and DrawShot
 * both build a RenderView, fit the sun's shadow square to it, let Collect cull and sort the
 * renderers into lists, and let DrawCollected draw the shadow map, the backdrop and those lists.
 * Meshes and textures are uploaded on the way, when their version differs from the one on the GPU.
 * The lists in Impl are shared by all pictures, so each picture must be collected and drawn before
 * the next one is collected. Everything here needs a current GL context.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>

#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/GlowEffect.h"
#include "platform/render/GlowPass.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenShot.h"
#include "platform/render/RenderList.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShotTarget.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// Texels along one side of the shadow map. The texture, its viewport, the texel snapping and the
// shader's texel step all have to agree on it.
constexpr int kShadowMapSize = 2048;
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

// Creates the GL objects on first use and refills them when the version differs. Changing the
// arrays without changing the mesh's version leaves the old data on the GPU.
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
  // An unskinned mesh gives these two blocks no room. With 4 vertices its normals start at byte
  // 48, uvs at 96 and colours at 128, and the buffer ends at 192.
  const size_t sizeJoints = mesh.skinned() ? n * sizeof(glm::u8vec4) : 0;
  const size_t sizeWeights = mesh.skinned() ? n * sizeof(glm::vec4) : 0;
  const size_t offNormal = sizePos, offUv = offNormal + sizePos, offColor = offUv + sizeUv;
  const size_t offJoints = offColor + sizeColor, offWeights = offJoints + sizeJoints;
  const size_t total = offWeights + sizeWeights;
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  // Allocates the whole buffer without contents; the blocks are then copied in one at a time.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);
  auto put = [](size_t offset, size_t size, const void* data) {
    if (size) glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
  };
  put(0, sizePos, mesh.positions.data());
  // Copies are resized to the vertex count, so a mesh with missing or short normals, uvs or
  // colours gets an upward normal, a zero uv or white instead of a read past the array's end.
  std::vector<glm::vec3> normals = mesh.normals;
  normals.resize(n, glm::vec3(0, 1, 0));
  put(offNormal, sizePos, normals.data());
  std::vector<glm::vec2> uvs = mesh.uvs;
  uvs.resize(n, glm::vec2(0));
  put(offUv, sizeUv, uvs.data());
  std::vector<glm::vec4> colors = mesh.colors;
  colors.resize(n, glm::vec4(1));
  put(offColor, sizeColor, colors.data());
  // Joints and weights are not padded: a skinned mesh must bring one entry of each per vertex.
  put(offJoints, sizeJoints, mesh.joints.data());
  put(offWeights, sizeWeights, mesh.weights.data());
  auto attribute = [](GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    // Stride 0 means tightly packed, which holds because each attribute has a block of its own.
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, 0);
  attribute(1, 3, offNormal);
  attribute(2, 2, offUv);
  attribute(3, 4, offColor);
  if (mesh.skinned()) {
    glEnableVertexAttribArray(4);
    // The integer variant hands joint numbers to the shader as integers; the plain one would
    // convert them to floats.
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, 0, reinterpret_cast<const void*>(offJoints));
    attribute(5, 4, offWeights);
  } else {
    // With the arrays off, the shader reads these constants instead: joint 0 with full weight.
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
    glVertexAttribI4ui(4, 0, 0, 0, 0);
    glVertexAttrib4f(5, 1, 0, 0, 0);
  }
  // The vertex array object records the index buffer binding, so this must happen while it is
  // still bound.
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
  // Comes before the version check so that a version changed by painting is noticed in this same
  // call.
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
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Built from the level just uploaded, so it has to follow glTexImage2D.
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filterNearest ? GL_NEAREST : GL_LINEAR);
  // A mipmap filter is chosen only when the levels exist; without them GL treats the texture as
  // incomplete. Nearest filtering wins over mipmaps.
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

// The GL objects and working lists kept from picture to picture. Collect fills the lists,
// DrawCollected draws them, and CollectGlow reads them afterwards.
struct Renderer::Impl {
  Uniforms lit, shadow, sky;
  // The sky triangle has no vertex data, but a core profile still wants a vertex array object
  // bound to draw.
  GLuint shadowFramebuffer = 0, shadowTexture = 0, emptyVao = 0;
  // Bound for materials without a texture, so that the sampler has something valid behind it.
  std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1);
  int shadowTaps = 0;  // 0: chosen by the kind of renderer
  ShotTarget shotTarget;
  std::vector<MeshRenderer*> shotRenderers;

  // What Collect works out once per renderer. The glow items point at `model` in here, so they
  // hold only until the lists are next changed.
  struct Item {
    MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
    bool mirrored;
  };
  // A renderer lands in at most one of the first three lists, by its first material, and
  // independently of that in the casters.
  std::vector<Item> opaque, transparent, overlay, casters;
  std::unique_ptr<GlowPass> glow;  // made the first time something glows
  std::vector<GlowPass::Item> glowItems;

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

  void SetBones(const Uniforms& u, const MeshRenderer& r, const glm::mat4& model) {
    // A skinned mesh that has no matrices yet is drawn rigidly at its object's pose.
    const bool skinned = r.mesh->skinned() && !r.boneMatrices.empty();
    glUniform1i(u.Get("uSkinned"), skinned);
    glUniformMatrix4fv(u.Get("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    if (skinned) {
      // Extra joints are cut off: with 80 matrices, 64 are sent.
      const GLsizei count = static_cast<GLsizei>(std::min<size_t>(r.boneMatrices.size(), kMaxBones));
      glUniformMatrix4fv(u.Get("uBones"), count, GL_FALSE, glm::value_ptr(r.boneMatrices[0]));
    }
  }

  // The sun's shadow square follows the view, snapped to whole shadow texels so edges do not crawl.
  static glm::mat4 LightViewProjection(const Lighting& light, const RenderView& v) {
    const glm::vec3 sun = glm::normalize(light.sunDirection);
    // Centring the square ahead of the eye spends most of it on what is in view. With an extent of
    // 100 the centre is 35 ahead and the square reaches 50 to each side, so some room is left
    // behind the eye.
    glm::vec3 focus = v.eye + v.forward * (light.shadowExtent * 0.35f);
    // A sun close to vertical would be nearly parallel to the y axis, and lookAt cannot build a
    // frame from parallel vectors.
    const glm::vec3 lightUp = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // This first view sits at the world origin, so the snapping grid stays fixed while the camera
    // moves.
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), sun, lightUp);
    const float texel = light.shadowExtent / kShadowMapSize;
    glm::vec3 focusInLight = glm::vec3(lightView * glm::vec4(focus, 1.0f));
    // With an extent of 102.4 a texel is 0.05 wide, and a coordinate of 3.12 snaps down to 3.10.
    // The focus then moves in whole texels or not at all.
    focusInLight = glm::floor(focusInLight / texel) * texel;
    focus = glm::vec3(glm::inverse(lightView) * glm::vec4(focusInLight, 1.0f));
    // The light stands 250 units before the focus and sees from 1 to 500, so casters up to 249
    // units towards the sun are within its range.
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

  // The shadow map, the backdrop and the collected meshes, into `framebuffer` of `width` x `height`.
  void DrawCollected(const Lighting& light, const RenderView& v, const glm::mat4& lightViewProjection,
                     GLuint framebuffer, int width, int height, const Backdrop& backdrop, bool shadows,
                     Stats& stats) {
    // Expects the lists from a Collect with the same view and light matrix. It sets the GL state
    // it relies on, since earlier passes may have left it otherwise.
    const glm::vec3 sun = glm::normalize(light.sunDirection);
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on before the clears, because glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (shadows) {
      glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
      glViewport(0, 0, kShadowMapSize, kShadowMapSize);
      glClear(GL_DEPTH_BUFFER_BIT);
      // Both sides of each triangle are drawn, so the winding of mirrored poses does not matter in
      // this pass.
      glDisable(GL_CULL_FACE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      // Pushes the stored depth slightly away from the sun, so lit surfaces do not shadow
      // themselves through rounding.
      glPolygonOffset(1.5f, 3.0f);
      glUseProgram(shadow.program);
      glUniformMatrix4fv(shadow.Get("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
      for (const Item& item : casters) {
        Upload(*item.renderer->mesh);
        SetBones(shadow, *item.renderer, item.model);
        glBindVertexArray(item.renderer->mesh->gpu->vao);
        // Depth needs no material, so all submeshes go in one call.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.renderer->mesh->indices.size()), GL_UNSIGNED_INT,
                       nullptr);
      }
      glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);

    if (backdrop.sky) {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      // The sky leaves the depth buffer clear, so every mesh is drawn over it however far away it
      // is.
      glDepthMask(GL_FALSE);
      glUseProgram(sky.program);
      glUniformMatrix4fv(sky.Get("uInverseViewProjection"), 1, GL_FALSE,
                         glm::value_ptr(glm::inverse(v.viewProjection)));
      glUniform3fv(sky.Get("uCameraPosition"), 1, glm::value_ptr(v.eye));
      glUniform3fv(sky.Get("uZenith"), 1, glm::value_ptr(light.skyZenith));
      glUniform3fv(sky.Get("uHorizon"), 1, glm::value_ptr(light.skyHorizon));
      glUniform3fv(sky.Get("uSunDirection"), 1, glm::value_ptr(sun));
      glUniform3fv(sky.Get("uSunColor"), 1, glm::value_ptr(light.sunColor));
      glBindVertexArray(emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glDepthMask(GL_TRUE);
    } else {
      glClearColor(backdrop.color.r, backdrop.color.g, backdrop.color.b, backdrop.color.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const Uniforms& u = lit;
    glUseProgram(u.program);
    glUniformMatrix4fv(u.Get("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniformMatrix4fv(u.Get("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glUniform3fv(u.Get("uSunDirection"), 1, glm::value_ptr(sun));
    // Light colours go to the shader in linear terms; intensities scale linear light.
    const glm::vec3 sunLinear = ToLinear(light.sunColor) * light.sunIntensity;
    const glm::vec3 skyLinear = ToLinear(light.ambientSky) * light.ambientIntensity;
    const glm::vec3 groundLinear = ToLinear(light.ambientGround) * light.ambientIntensity;
    glUniform3fv(u.Get("uSunColor"), 1, glm::value_ptr(sunLinear));
    glUniform3fv(u.Get("uAmbientSky"), 1, glm::value_ptr(skyLinear));
    glUniform3fv(u.Get("uAmbientGround"), 1, glm::value_ptr(groundLinear));
    glUniform3fv(u.Get("uFogColor"), 1, glm::value_ptr(light.fogColor));
    glUniform1f(u.Get("uFogStart"), light.fogStart);
    glUniform1f(u.Get("uFogEnd"), light.fogEnd);
    glUniform3fv(u.Get("uCameraPosition"), 1, glm::value_ptr(v.eye));
    // One texel in texture coordinates, 1 / 2048, for stepping between neighbouring shadow
    // samples.
    glUniform1f(u.Get("uShadowTexel"), 1.0f / kShadowMapSize);
    // A count set through SetShadowTaps wins; otherwise a software rasteriser gets 4 reads and a
    // GPU 9.
    glUniform1i(u.Get("uShadowTaps"), shadowTaps ? shadowTaps : SoftwareRendering() ? 4 : 9);
    glUniform1i(u.Get("uTexture"), 0);
    glUniform1i(u.Get("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // Unit 0 must stay active from here on: the texture uploads and binds in drawItems act on the
    // active unit, and unit 1 holds the shadow map.
    glActiveTexture(GL_TEXTURE0);
    // Switched back on here because the shadow pass turns it off.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    auto drawItems = [&](const std::vector<Item>& items) {
      for (const Item& item : items) {
        MeshRenderer& r = *item.renderer;
        Mesh& mesh = *r.mesh;
        Upload(mesh);
        SetBones(u, r, item.model);
        // The inverse transpose keeps normals perpendicular under uneven scaling: a pose scaled by
        // (2, 1, 1) scales normals by (0.5, 1, 1).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(u.Get("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // Without a shadow pass the map still holds an earlier picture's depths, so no mesh may
        // read it.
        glUniform1i(u.Get("uReceiveShadows"), shadows && r.receiveShadows);
        // Triangles face the viewer when wound clockwise on screen; a mirrored pose flips the winding.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(mesh.gpu->vao);
        for (size_t s = 0; s < mesh.submeshCount(); ++s) {
          const Material& m = *r.material(s);
          Texture& texture = m.mainTexture ? *m.mainTexture : *white;
          Upload(texture);
          // Needed even after Upload, which binds nothing when the texture is already up to date.
          glBindTexture(GL_TEXTURE_2D, texture.gpu->id);
          glUniform1i(u.Get("uHasTexture"), m.mainTexture != nullptr);
          glUniform4fv(u.Get("uColor"), 1, glm::value_ptr(m.color));
          glUniform2fv(u.Get("uTextureScale"), 1, glm::value_ptr(m.textureScale));
          glUniform2fv(u.Get("uTextureOffset"), 1, glm::value_ptr(m.textureOffset));
          glUniform3fv(u.Get("uEmission"), 1, glm::value_ptr(m.emission));
          glUniform1f(u.Get("uSpecular"), m.specular);
          glUniform1f(u.Get("uSmoothness"), m.smoothness);
          glUniform1i(u.Get("uUnlit"), m.unlit);
          const Mesh::Submesh sub = mesh.submesh(s);
          // The last argument is a byte offset into the index buffer: a submesh starting at index
          // 300 begins at byte 1200.
          glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(sub.firstIndex * sizeof(uint32_t)));
          ++stats.drawCalls;
          stats.triangles += static_cast<int>(sub.indexCount / 3);
        }
      }
    };
    drawItems(opaque);
    glEnable(GL_BLEND);
    // Colour blends by alpha; the picture's own alpha gathers coverage, for shots shown over the UI.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones, but do not write depth and so cannot
    // hide each other.
    glDepthMask(GL_FALSE);
    drawItems(transparent);
    // Has to come before the overlay's depth clear, which would do nothing with the mask off.
    glDepthMask(GL_TRUE);
    if (!overlay.empty()) {
      // Over everything drawn so far, yet hiding its own back parts.
      glClear(GL_DEPTH_BUFFER_BIT);
      drawItems(overlay);
    }
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
  }
};

// Needs a current context, as it builds every program and the shadow map straight away.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  SetGlContextAlive(true);
  // The same skinning source goes in front of the lit and the shadow vertex shader, so both passes
  // share one set of skinning code.
  impl_->lit.program = LinkProgram(std::string(shaders::kSkinning) + shaders::kLitVertex, shaders::kLitFragment);
  impl_->shadow.program =
      LinkProgram(std::string(shaders::kSkinning) + shaders::kShadowVertex, shaders::kShadowFragment);
  impl_->sky.program = LinkProgram(shaders::kSkyVertex, shaders::kSkyFragment);
  glGenVertexArrays(1, &impl_->emptyVao);

  glGenTextures(1, &impl_->shadowTexture);
  glBindTexture(GL_TEXTURE_2D, impl_->shadowTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of a depth comparison instead of the depth; with linear filtering,
  // neighbouring results may be blended, which softens the edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &impl_->shadowFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, impl_->shadowTexture, 0);
  // The framebuffer has depth only, so GL is told not to expect a colour buffer for drawing or
  // reading.
  const GLenum noColour = GL_NONE;
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The context must still be current: these calls use it, and destroying impl_ afterwards releases
// the GPU side of what it holds.
Renderer::~Renderer() {
  glDeleteProgram(impl_->lit.program);
  glDeleteProgram(impl_->shadow.program);
  glDeleteProgram(impl_->sky.program);
  glDeleteFramebuffers(1, &impl_->shadowFramebuffer);
  glDeleteTextures(1, &impl_->shadowTexture);
  glDeleteVertexArrays(1, &impl_->emptyVao);
}

// Any count other than 1, 4 or 9 falls back to the automatic choice, so 5 acts like 0.
void Renderer::SetShadowTaps(int taps) { impl_->shadowTaps = taps == 1 || taps == 4 || taps == 9 ? taps : 0; }

void Renderer::Draw(Scene& scene, int width, int height) {
  Impl& d = *impl_;
  // Shots are drawn before the main picture because they overwrite the shared lists, which the
  // glow pass reads at the end. The queue is emptied up front, and the statistics are reset
  // afterwards so they count the window's picture alone.
  if (OffscreenShots* shots = scene.FindSystem<OffscreenShots>(); shots && shots->HasPending())
    for (const OffscreenShot& shot : shots->TakePending()) DrawShot(scene, shot);
  stats_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  Camera* camera = Camera::Main(scene);
  const Lighting& light = scene.System<Lighting>();
  // Without a camera the window is still cleared, to the horizon colour, and the statistics stay
  // at zero.
  if (!camera) {
    glClearColor(light.skyHorizon.r, light.skyHorizon.g, light.skyHorizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  camera->pixelSize = glm::vec2(width, height);
  const glm::mat4 view = camera->ViewMatrix();
  const RenderView v{view, camera->ProjectionMatrix() * view, camera->transform().position(),
                     camera->transform().forward()};
  const glm::mat4 lightViewProjection = Impl::LightViewProjection(light, v);
  d.Collect(scene.System<RenderList>().renderers(), camera->cullingMask, v, lightViewProjection);
  d.DrawCollected(light, v, lightViewProjection, 0, width, height, Backdrop{}, true, stats_);

  const GlowEffect* glow = camera->GetComponent<GlowEffect>();
  // Runs on the lists left by the Collect above, so nothing may collect again in between.
  if (glow && glow->isActiveAndEnabled() && d.CollectGlow(glow->layerMask)) {
    if (!d.glow) d.glow = std::make_unique<GlowPass>();
    d.glow->Draw(d.glowItems, v.viewProjection, v.eye, light, *glow, width, height);
  }
}

void Renderer::DrawShot(Scene& scene, const OffscreenShot& shot) {
  Impl& d = *impl_;
  Texture& target = *shot.target;
  // An empty target has nothing to fill, and its height would be a zero divisor in the aspect
  // ratio below.
  if (target.width <= 0 || target.height <= 0) return;
  // A 256 x 256 target is drawn at 512 x 512.
  const int width = target.width * kShotSupersampling, height = target.height * kShotSupersampling;
  const ShotView& s = shot.view;
  const glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
  const glm::mat4 view = glm::lookAtLH(s.position, s.position + forward, s.rotation * glm::vec3(0, 1, 0));
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(s.fieldOfView), static_cast<float>(width) / height,
                                                     s.nearClip, s.farClip);
  const RenderView v{view, projection * view, s.position, forward};
  const Lighting& light = scene.System<Lighting>();
  const glm::mat4 lightViewProjection = Impl::LightViewProjection(light, v);
  d.shotRenderers.clear();
  if (shot.subjects.empty()) {
    // This list holds enabled renderers of the scene only; subjects outside any scene are reached
    // by walking their trees in the other branch.
    d.shotRenderers = scene.System<RenderList>().renderers();
  } else {
    CollectShotRenderers(shot.subjects, d.shotRenderers);
  }
  // All layers pass, so the main camera's culling mask has no effect on shots.
  d.Collect(d.shotRenderers, kAllLayers, v, lightViewProjection);
  Stats ignored;
  d.DrawCollected(light, v, lightViewProjection, d.shotTarget.Bind(width, height), width, height,
                  Backdrop{shot.sky, shot.background}, shot.shadows, ignored);
  d.shotTarget.ReadInto(target, kShotSupersampling);
  // Leaves the window bound again for whatever draws or reads next.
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
