#include "skater/DustPuff.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/EffectMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"

namespace {
constexpr int kSides = 6;                     // a puff is a hexagon facing the camera
constexpr int kVerticesPerPuff = kSides + 1;  // the middle and the rim
constexpr int kIndicesPerPuff = kSides * 3;
constexpr float kDrag = 3.5f;      // per second: dust stops rolling quickly
constexpr float kRise = 0.35f;     // metres per second a puff drifts up as it thins
constexpr float kSwell = 2.2f;     // a puff grows to this many times its first size
constexpr float kSoftest = 1.5f;   // landings slower than this (metres per second down) raise no dust
constexpr float kHardest = 9.0f;   // and harder ones no more than this
constexpr float kBailImpact = 7.0f;
constexpr float kFallMemory = 0.8f;  // a frame's share of the fall speed still remembered the next frame
constexpr glm::vec3 kDust{0.86f, 0.82f, 0.74f};

const std::shared_ptr<kt::Material>& DustMaterial() {
  static const std::shared_ptr<kt::Material> material = kt::MakeBlendedEffectMaterial("landing_dust");
  return material;
}
}  // namespace

float DustPuff::random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random_); }

void DustPuff::Awake() {
  if (kt::GameObject* rider = gameObject().parent()) skater_ = rider->GetComponent<Skater>();
  puffs_.assign(kCapacity, Puff{});
  mesh_ = kt::MakeEffectMesh(kCapacity, kVerticesPerPuff, kIndicesPerPuff, glm::vec4(kDust, 0.0f));
  for (uint32_t i = 0; i < kCapacity; ++i) {
    const uint32_t middle = i * kVerticesPerPuff;
    for (uint32_t k = 0; k < kSides; ++k)
      mesh_->indices.insert(mesh_->indices.end(), {middle, middle + 1 + k, middle + 1 + (k + 1) % kSides});
  }
  renderer_ = GetComponent<kt::MeshRenderer>();
  if (renderer_) kt::AttachEffectMesh(*renderer_, mesh_, DustMaterial());
}

void DustPuff::Update() {
  const float dt = scene().time().deltaTime;
  if (dt <= 0.0f) return;
  // How fast the board was falling a moment ago: the speed of the landing it makes.
  const float y = transform().position().y;
  if (hasLastY_) fallSpeed_ = std::max(fallSpeed_ * kFallMemory, (lastY_ - y) / dt);
  lastY_ = y;
  hasLastY_ = true;
  watchRider();
  drift(dt);
  if (alive_ > 0 || (renderer_ && renderer_->enabled())) rebuildMesh();
}

// A landing or a fall begins when the rider's state turns to it.
void DustPuff::watchRider() {
  const SkaterState* state = skater_ ? skater_->skst : nullptr;
  if (!state) return;
  const int now = static_cast<int>(state->state);
  if (now == lastState_) return;
  lastState_ = now;
  const glm::vec3 where = transform().position();
  if (state->state == SkaterState::State::RANDING) Throw(where, fallSpeed_, false);
  if (state->state == SkaterState::State::FALLOVER) Throw(where, kBailImpact, true);
}

void DustPuff::Throw(const glm::vec3& where, float impact, bool bail) {
  if (impact < kSoftest) return;
  const float strength = std::min(impact, kHardest) / kHardest;  // 0 … 1
  const int count = static_cast<int>(6.0f + 18.0f * strength) + (bail ? 10 : 0);
  for (int n = 0; n < count && alive_ < kCapacity; ++n) {
    Puff& p = puffs_[static_cast<size_t>(alive_++)];
    const float angle = random(0.0f, 6.2831853f);
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    const float speed = (bail ? 3.5f : 1.5f + 3.0f * strength) * random(0.5f, 1.0f);
    p.position = where + out * random(0.05f, 0.3f) + glm::vec3(0.0f, random(0.02f, 0.12f), 0.0f);
    p.velocity = out * speed + glm::vec3(0.0f, random(0.1f, 0.6f), 0.0f);
    p.age = 0.0f;
    p.lifetime = random(0.55f, 0.95f) * (bail ? 1.3f : 1.0f);
    p.size = random(0.10f, 0.18f) * (1.0f + strength);
  }
}

void DustPuff::drift(float dt) {
  const float slowing = std::max(0.0f, 1.0f - kDrag * dt);
  for (int i = 0; i < alive_;) {
    Puff& p = puffs_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      p = puffs_[static_cast<size_t>(--alive_)];  // the last puff out takes its place
      continue;
    }
    p.velocity *= slowing;
    p.position += (p.velocity + glm::vec3(0.0f, kRise, 0.0f)) * dt;
    ++i;
  }
}

void DustPuff::rebuildMesh() {
  if (renderer_ && renderer_->enabled() != (alive_ > 0)) renderer_->SetEnabled(alive_ > 0);
  if (alive_ == 0) return;
  // Each hexagon faces the camera; puffs stay in the world while the mesh is drawn at this object's pose.
  const kt::Camera* camera = kt::Camera::Main(scene());
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::mat3 toLocalDirection(toLocal);
  glm::vec3 toEye(0.0f, 0.0f, 1.0f);
  if (camera) toEye = glm::normalize(camera->transform().position() - transform().position());
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), toEye) + glm::vec3(1e-4f, 0, 0));
  const glm::vec3 up = glm::cross(toEye, side);
  const glm::vec3 axisU = toLocalDirection * side, axisV = toLocalDirection * up;
  for (int i = 0; i < alive_; ++i) {
    const Puff& p = puffs_[static_cast<size_t>(i)];
    const float t = p.age / p.lifetime;
    const float radius = p.size * (1.0f + (kSwell - 1.0f) * std::sqrt(t));
    const float alpha = 0.45f * (1.0f - t) * std::min(1.0f, t * 8.0f + 0.3f);
    const glm::vec3 middle = glm::vec3(toLocal * glm::vec4(p.position, 1.0f));
    glm::vec3* v = &mesh_->positions[static_cast<size_t>(i * kVerticesPerPuff)];
    glm::vec4* c = &mesh_->colors[static_cast<size_t>(i * kVerticesPerPuff)];
    v[0] = middle;
    c[0] = glm::vec4(kDust, alpha);
    for (int k = 0; k < kSides; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / kSides;
      v[1 + k] = middle + (axisU * std::cos(a) + axisV * std::sin(a)) * radius;
      c[1 + k] = glm::vec4(kDust * 0.92f, alpha * 0.35f);  // soft rims
    }
  }
  kt::ShowFirstPieces(*mesh_, alive_, kVerticesPerPuff, kIndicesPerPuff);
}

void AddLandingDust(kt::GameObject& rider) {
  kt::GameObject& effect = rider.AddChild("landingDust");
  effect.transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
  effect.AddComponent<kt::MeshRenderer>();
  effect.AddComponent<DustPuff>();
}
