#include "skater/SpeedTrail.h"

#include <algorithm>

#include "platform/render/EffectMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kSegments = SpeedTrail::kPoints - 1;
constexpr int kVerticesPerSegment = 8;  // a quad per streak
constexpr int kIndicesPerSegment = 24;   // both faces of each quad: seen from above and from behind
constexpr float kWheelSide = 0.1f;      // from the board's middle line to a back wheel
constexpr float kWheelBack = 0.3f;      // from the board's middle back to its back wheels
constexpr float kWidth = 0.045f;        // half a streak's width where it leaves the wheel
constexpr float kFastestStep = 40.0f;   // a warp is no speed to trail
constexpr glm::vec3 kAir{0.95f, 0.97f, 1.0f};

const std::shared_ptr<kt::Material>& TrailMaterial() {
  static const std::shared_ptr<kt::Material> material = kt::MakeBlendedEffectMaterial("speed_trail");
  return material;
}
}  // namespace

void SpeedTrail::Awake() {
  mesh_ = kt::MakeEffectMesh(kSegments, kVerticesPerSegment, kIndicesPerSegment, glm::vec4(kAir, 0.0f));
  for (uint32_t i = 0; i < kSegments * 2; ++i) {
    const uint32_t b = i * 4;
    mesh_->indices.insert(mesh_->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3, b, b + 2, b + 1, b, b + 3, b + 2});
  }
  renderer_ = GetComponent<kt::MeshRenderer>();
  if (renderer_) kt::AttachEffectMesh(*renderer_, mesh_, TrailMaterial());
}

void SpeedTrail::Update() {
  const float dt = scene().time().deltaTime;
  if (dt <= 0.0f) return;
  const glm::vec3 here = transform().position();
  const float speed = hasLastPosition_ ? glm::distance(here, lastPosition_) / dt : 0.0f;
  lastPosition_ = here;
  hasLastPosition_ = true;
  for (int i = 0; i < count_; ++i) points_[static_cast<size_t>((next_ - 1 - i + kPoints) % kPoints)].age += dt;
  while (count_ > 0 && points_[static_cast<size_t>((next_ - count_ + kPoints) % kPoints)].age >= kLifetime) --count_;
  if (speed >= kTopSpeed && speed < kFastestStep) {
    const glm::vec3 back = -transform().forward() * kWheelBack, side = transform().right() * kWheelSide;
    points_[static_cast<size_t>(next_)] = Point{{here + back - side, here + back + side}, 0.0f};
    next_ = (next_ + 1) % kPoints;
    count_ = std::min(count_ + 1, kPoints);
  } else if (speed >= kFastestStep) {
    count_ = 0;  // no streak across a warp
  }
  if (count_ > 1 || (renderer_ && renderer_->enabled())) rebuildMesh();
}

void SpeedTrail::rebuildMesh() {
  const int segments = std::max(0, count_ - 1);
  if (renderer_ && renderer_->enabled() != (segments > 0)) renderer_->SetEnabled(segments > 0);
  if (segments == 0) return;
  // The points lie in the world while the mesh is drawn at this object's pose: each is brought into its frame.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::vec3 across(1.0f, 0.0f, 0.0f);  // the board's side, in the object's own frame
  for (int s = 0; s < segments; ++s) {
    const Point& a = points_[static_cast<size_t>((next_ - 1 - s + kPoints) % kPoints)];
    const Point& b = points_[static_cast<size_t>((next_ - 2 - s + kPoints) % kPoints)];
    const float fadeA = 1.0f - a.age / kLifetime, fadeB = 1.0f - b.age / kLifetime;
    glm::vec3* v = &mesh_->positions[static_cast<size_t>(s * kVerticesPerSegment)];
    glm::vec4* c = &mesh_->colors[static_cast<size_t>(s * kVerticesPerSegment)];
    for (int w = 0; w < 2; ++w) {
      const glm::vec3 pa = glm::vec3(toLocal * glm::vec4(a.wheel[w], 1.0f));
      const glm::vec3 pb = glm::vec3(toLocal * glm::vec4(b.wheel[w], 1.0f));
      // A ribbon lying flat along the streak, as the chase camera sees it from above, thinning as it fades.
      v[w * 4 + 0] = pa - across * (kWidth * fadeA);
      v[w * 4 + 1] = pa + across * (kWidth * fadeA);
      v[w * 4 + 2] = pb + across * (kWidth * fadeB);
      v[w * 4 + 3] = pb - across * (kWidth * fadeB);
      for (int k = 0; k < 4; ++k) c[w * 4 + k] = glm::vec4(kAir, 0.45f * (k < 2 ? fadeA : fadeB));
    }
  }
  kt::ShowFirstPieces(*mesh_, segments, kVerticesPerSegment, kIndicesPerSegment);
}

void AddSpeedTrail(kt::GameObject& rider) {
  kt::GameObject& effect = rider.AddChild("speedTrail");
  effect.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
  effect.AddComponent<kt::MeshRenderer>();
  effect.AddComponent<SpeedTrail>();
}
