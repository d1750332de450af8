#include "skater/Sparks.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EffectMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kAirDrag = 1.5f;          // per second: sparks slow quickly once thrown
constexpr float kCarried = 0.3f;          // share of the board's own motion a spark keeps
constexpr float kFastestBoard = 40.0f;    // a warp is no motion to throw sparks with
constexpr int kVerticesPerSpark = 6;      // a diamond: head, tail and four around the middle
constexpr int kIndicesPerSpark = 24;      // eight triangles
constexpr glm::vec4 kHot{1.0f, 0.9f, 0.45f, 1.0f};
constexpr glm::vec4 kCool{1.0f, 0.35f, 0.02f, 1.0f};

// One material for every spark: unlit, so sparks glow in shadow as in the sun.
const std::shared_ptr<kt::Material>& SparkMaterial() {
  static const std::shared_ptr<kt::Material> material = [] {
    auto m = kt::Material::Make("sparks", glm::vec4(1.0f));
    m->unlit = true;
    m->emission = glm::vec3(0.6f, 0.35f, 0.1f);
    return m;
  }();
  return material;
}

// The eight triangles of the diamond of spark `i`, wound outwards: vertex 0 is the head, 1 the tail,
// 2 … 5 go round the middle so that (2 - middle) × (3 - middle) points to the head.
void DiamondIndices(std::vector<uint32_t>& indices, uint32_t i) {
  const uint32_t b = i * kVerticesPerSpark;
  for (uint32_t k = 0; k < 4; ++k) {
    const uint32_t a = b + 2 + k, c = b + 2 + (k + 1) % 4;
    indices.insert(indices.end(), {b, a, c, b + 1, c, a});
  }
}
}  // namespace

Sparks::Sparks(const Sparks& other) : Behaviour(other), style(other.style) {}

int Sparks::capacity() const { return static_cast<int>(std::ceil(style.rate * style.lifetime)) + 8; }

void Sparks::Play() { playing_ = true; }

void Sparks::Stop() {
  playing_ = false;
  owed_ = 0.0f;
}

float Sparks::random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random_); }

void Sparks::Awake() {
  const int n = capacity();
  sparks_.assign(static_cast<size_t>(n), Spark{});
  mesh_ = kt::MakeEffectMesh(n, kVerticesPerSpark, kIndicesPerSpark, kHot);
  for (int i = 0; i < n; ++i) DiamondIndices(mesh_->indices, static_cast<uint32_t>(i));
  renderer_ = GetComponent<kt::MeshRenderer>();
  if (renderer_) kt::AttachEffectMesh(*renderer_, mesh_, SparkMaterial());
  lastPosition_ = transform().position();
  hasLastPosition_ = true;
}

void Sparks::Update() {
  const float dt = scene().time().deltaTime;
  if (dt <= 0.0f) return;
  const glm::vec3 here = transform().position();
  glm::vec3 carried = hasLastPosition_ ? (here - lastPosition_) / dt : glm::vec3(0.0f);
  if (glm::length(carried) > kFastestBoard) carried = glm::vec3(0.0f);
  lastPosition_ = here;
  hasLastPosition_ = true;

  fly(dt);
  if (playing_) {
    owed_ += style.rate * dt;
    for (; owed_ >= 1.0f; owed_ -= 1.0f) {
      // Spread the frame's sparks along the way the board came, so a fast grind leaves a trail.
      emit(here - carried * (dt * random(0.0f, 1.0f)), carried);
    }
  }
  if (alive_ > 0 || (renderer_ && renderer_->enabled())) rebuildMesh();
}

void Sparks::emit(const glm::vec3& from, const glm::vec3& carried) {
  if (alive_ >= static_cast<int>(sparks_.size())) return;
  Spark& s = sparks_[static_cast<size_t>(alive_++)];
  // Thrown up and out to every side, never into the rail.
  const glm::vec3 out = glm::normalize(glm::vec3(random(-1.0f, 1.0f), random(0.35f, 1.0f), random(-1.0f, 1.0f)));
  s.position = from + glm::vec3(random(-0.04f, 0.04f), 0.0f, random(-0.04f, 0.04f));
  s.velocity = carried * kCarried + out * (style.speed * random(0.4f, 1.0f));
  s.age = 0.0f;
  s.lifetime = style.lifetime * random(0.6f, 1.0f);
}

void Sparks::fly(float dt) {
  const float slowing = std::max(0.0f, 1.0f - kAirDrag * dt);
  for (int i = 0; i < alive_;) {
    Spark& s = sparks_[static_cast<size_t>(i)];
    s.age += dt;
    if (s.age >= s.lifetime) {
      // Burnt out: the last spark in flight takes its place.
      s = sparks_[static_cast<size_t>(--alive_)];
      continue;
    }
    s.velocity.y -= kGravity * dt;
    s.velocity *= slowing;
    s.position += s.velocity * dt;
    ++i;
  }
}

void Sparks::rebuildMesh() {
  if (renderer_ && renderer_->enabled() != (alive_ > 0)) renderer_->SetEnabled(alive_ > 0);
  if (alive_ == 0) return;
  // The mesh is drawn at this object's pose, which moves with the rider: sparks fly in the world, so each
  // is brought into the object's frame and its diamond built there.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::mat3 toLocalDirection(toLocal);
  for (int i = 0; i < alive_; ++i) {
    const Spark& s = sparks_[static_cast<size_t>(i)];
    const float t = s.age / s.lifetime;
    const float width = style.size * (1.0f - 0.6f * t);
    const float speed = glm::length(s.velocity);
    const glm::vec3 middle = glm::vec3(toLocal * glm::vec4(s.position, 1.0f));
    glm::vec3 axis = speed > 1e-3f ? toLocalDirection * (s.velocity / speed) : glm::vec3(0.0f, 1.0f, 0.0f);
    axis = glm::normalize(axis);
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(helper, axis)) * width;
    const glm::vec3 v = glm::cross(axis, u);
    const glm::vec3 half = axis * (0.5f * (speed * style.streak + 2.0f * width));
    glm::vec3* p = &mesh_->positions[static_cast<size_t>(i * kVerticesPerSpark)];
    p[0] = middle + half;
    p[1] = middle - half;
    p[2] = middle + u;
    p[3] = middle + v;
    p[4] = middle - u;
    p[5] = middle - v;
    const glm::vec4 color = glm::mix(kHot, kCool, t);
    std::fill_n(&mesh_->colors[static_cast<size_t>(i * kVerticesPerSpark)], kVerticesPerSpark, color);
  }
  kt::ShowFirstPieces(*mesh_, alive_, kVerticesPerSpark, kIndicesPerSpark);
}

void AddGrindSparks(kt::GameObject& rider) {
  const Sparks::Style styles[3] = {Sparks::kSmall, Sparks::kMedium, Sparks::kLarge};
  for (int i = 0; i < 3; ++i) {
    kt::GameObject& effect = rider.AddChild(kSparkEffectNames[i]);
    // Under the middle of the deck, where the trucks meet the rail.
    effect.transform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    effect.AddComponent<kt::MeshRenderer>();
    effect.AddComponent<Sparks>().style = styles[i];
  }
}
