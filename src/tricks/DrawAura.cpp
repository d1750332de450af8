/*
 * Draws circling motes as one mesh whose vertices are computed afresh from a clock on each playing
 * frame. Awake sizes the buffers and hands the mesh to the object's renderer; Update then advances
 * the clock and overwrites positions and colours in place. Play and Stop switch the flag and the
 * renderer together but leave the clock alone, so a replay goes on from where it stopped.
 */
#include "tricks/DrawAura.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kHeight = 2.2f;      // motes rise from the board to above the rider's head
constexpr float kMoteSize = 0.08f;
constexpr int kVerticesPerMote = 8;  // two crossed quads, so a mote shows from every side

// One white material serves every aura, so an aura's own colour has to travel in its vertex
// colours.
const std::shared_ptr<kt::Material>& AuraMaterial() {
  static const std::shared_ptr<kt::Material> material = [] {
    auto m = kt::Material::Make("drawAura", glm::vec4(1.0f));
    m->unlit = true;
    m->emission = glm::vec3(0.6f);
    return m;
  }();
  return material;
}

// Each mote's place in the stream: its share of the way up and its angle ahead of the first.
float Phase(int i) { return std::fmod(static_cast<float>(i) * 0.618034f, 1.0f); }
}  // namespace

// The copy takes over no mesh or renderer: sharing them would have two auras writing the same
// vertices. Its own Awake makes a new mesh.
DrawAura::DrawAura(const DrawAura& other) : Behaviour(other), style(other.style) {}

void DrawAura::Play() {
  playing_ = true;
  // Before Awake there is no renderer yet; the flag is kept and Awake applies it.
  if (renderer_) renderer_->SetEnabled(true);
}

void DrawAura::Stop() {
  playing_ = false;
  if (renderer_) renderer_->SetEnabled(false);
}

void DrawAura::Awake() {
  mesh_ = std::make_shared<kt::Mesh>();
  const auto vertices = static_cast<size_t>(kMotes * kVerticesPerMote);
  mesh_->positions.assign(vertices, glm::vec3(0.0f));
  mesh_->normals.assign(vertices, glm::vec3(0.0f, 1.0f, 0.0f));
  mesh_->colors.assign(vertices, style.color);
  for (uint32_t m = 0; m < static_cast<uint32_t>(kMotes); ++m)
    for (uint32_t q = 0; q < 2; ++q) {
      // First vertex of the quad: mote 1, quad 1 starts at 12 and gives triangles 12-13-14 and
      // 12-14-15.
      const uint32_t b = m * kVerticesPerMote + q * 4;
      mesh_->indices.insert(mesh_->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  // Fixed bounds, since rebuildMesh does not recompute them; a style radius above about 1.9 would
  // outgrow them.
  mesh_->boundsMin = glm::vec3(-2.0f, 0.0f, -2.0f);
  mesh_->boundsMax = glm::vec3(2.0f, kHeight + 0.2f, 2.0f);
  renderer_ = GetComponent<kt::MeshRenderer>();
  if (!renderer_) return;
  renderer_->mesh = mesh_;
  renderer_->materials.assign(1, AuraMaterial());
  renderer_->castShadows = false;
  renderer_->receiveShadows = false;
  renderer_->SetEnabled(playing_);
}

void DrawAura::Update() {
  if (!playing_) return;
  time_ += scene().time().deltaTime;
  rebuildMesh();
}

void DrawAura::rebuildMesh() {
  for (int i = 0; i < kMotes; ++i) {
    // Wraps to the bottom after a full climb: gold rises 0.9 of 2.2 units a second, so a round
    // takes about 2.4 s.
    const float up = std::fmod(Phase(i) + time_ * style.rise / kHeight, 1.0f);
    const float angle = glm::radians(static_cast<float>(i) * 360.0f / kMotes + style.spin * time_);
    // Drawn in towards the rider as they rise, and fading out at the top.
    const float radius = style.radius * (1.0f - 0.35f * up);
    const glm::vec3 c(std::sin(angle) * radius, up * kHeight, std::cos(angle) * radius);
    const float s = kMoteSize * (1.0f - up * 0.7f);
    glm::vec3* p = &mesh_->positions[static_cast<size_t>(i * kVerticesPerMote)];
    // Diamonds standing on a point, so the motes sparkle rather than look like confetti.
    p[0] = c + glm::vec3(0.0f, -s, 0.0f);
    p[1] = c + glm::vec3(s, 0.0f, 0.0f);
    p[2] = c + glm::vec3(0.0f, s, 0.0f);
    p[3] = c + glm::vec3(-s, 0.0f, 0.0f);
    p[4] = c + glm::vec3(0.0f, -s, 0.0f);
    p[5] = c + glm::vec3(0.0f, 0.0f, s);
    p[6] = c + glm::vec3(0.0f, s, 0.0f);
    p[7] = c + glm::vec3(0.0f, 0.0f, -s);
    glm::vec4 color = style.color;
    // Squared, so a mote stays bright for long: halfway up alpha is still 0.75. This replaces the
    // style's own alpha.
    color.a = 1.0f - up * up;
    std::fill_n(&mesh_->colors[static_cast<size_t>(i * kVerticesPerMote)], kVerticesPerMote, color);
  }
  mesh_->MarkChanged();
}

kt::GameObject& AddDrawEffects(kt::GameObject& rider) {
  if (kt::GameObject* existing = rider.FindChild(kDrawEffectsName)) return *existing;
  kt::GameObject& group = rider.AddChild(kDrawEffectsName);
  const DrawAura::Style styles[3] = {DrawAura::kGold, DrawAura::kBlue, DrawAura::kWhite};
  for (size_t i = 0; i < kDrawAuraNames.size(); ++i) {
    kt::GameObject& effect = group.AddChild(kDrawAuraNames[i]);
    // Added before DrawAura, whose Awake looks the renderer up once and keeps the pointer.
    effect.AddComponent<kt::MeshRenderer>();
    effect.AddComponent<DrawAura>().style = styles[i];
  }
  group.SetActive(false);
  return group;
}
