#include "skater/SlideMarks.h"

#include <algorithm>

#include "platform/render/EffectMesh.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"

namespace {
constexpr int kVerticesPerMark = 8;   // two strips of four
constexpr int kIndicesPerMark = 12;
constexpr float kPiece = 0.18f;       // metres of slide per piece
constexpr float kTrack = 0.09f;       // from the board's middle to a strip's
constexpr float kStrip = 0.035f;      // half a strip's width
constexpr float kLift = 0.012f;       // above the ground, so the two never fight
constexpr float kFade = 4.0f;         // seconds a mark takes to fade away
constexpr float kLongestStep = 1.0f;  // a jump further than this in a frame is a warp: no mark across it
constexpr glm::vec3 kRubber{0.16f, 0.15f, 0.14f};

const std::shared_ptr<kt::Material>& MarkMaterial() {
  static const std::shared_ptr<kt::Material> material = kt::MakeBlendedEffectMaterial("slide_marks");
  return material;
}
}  // namespace

void SlideMarks::Awake() {
  if (kt::GameObject* rider = gameObject().parent()) skater_ = rider->GetComponent<Skater>();
  marks_.assign(kCapacity, Mark{});
  mesh_ = kt::MakeEffectMesh(kCapacity, kVerticesPerMark, kIndicesPerMark, glm::vec4(kRubber, 0.0f));
  for (uint32_t i = 0; i < kCapacity; ++i)
    for (uint32_t strip = 0; strip < 2; ++strip) {
      const uint32_t b = i * kVerticesPerMark + strip * 4;
      // Wound to face up (the strip's corners go round it the other way, see rebuildMesh).
      mesh_->indices.insert(mesh_->indices.end(), {b, b + 3, b + 2, b, b + 2, b + 1});
    }
  renderer_ = GetComponent<kt::MeshRenderer>();
  if (renderer_) kt::AttachEffectMesh(*renderer_, mesh_, MarkMaterial());
}

void SlideMarks::Update() {
  const float dt = scene().time().deltaTime;
  if (dt <= 0.0f) return;
  for (int i = 0; i < count_; ++i) marks_[static_cast<size_t>(i)].age += dt;
  while (count_ > 0 && marks_[static_cast<size_t>((next_ - count_ + kCapacity) % kCapacity)].age >= kFade) --count_;
  const SkaterState* state = skater_ ? skater_->skst : nullptr;
  const bool sliding = state && state->state == SkaterState::State::BRAKE;
  const glm::vec3 here = transform().position();
  if (sliding && !sliding_) lastLaid_ = here;
  sliding_ = sliding;
  if (sliding) {
    const float moved = glm::distance(here, lastLaid_);
    if (moved > kLongestStep) lastLaid_ = here;
    else if (moved >= kPiece) {
      Lay(lastLaid_, here, transform().up());
      lastLaid_ = here;
    }
  }
  if (count_ > 0 || (renderer_ && renderer_->enabled())) rebuildMesh();
}

void SlideMarks::Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& up) {
  marks_[static_cast<size_t>(next_)] = Mark{from, to, glm::normalize(up), 0.0f};
  next_ = (next_ + 1) % kCapacity;
  count_ = std::min(count_ + 1, kCapacity);
}

void SlideMarks::rebuildMesh() {
  if (renderer_ && renderer_->enabled() != (count_ > 0)) renderer_->SetEnabled(count_ > 0);
  if (count_ == 0) return;
  // Marks lie in the world while the mesh is drawn at this object's pose: each is brought into its frame.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  for (int n = 0; n < count_; ++n) {
    const Mark& m = marks_[static_cast<size_t>((next_ - count_ + n + kCapacity) % kCapacity)];
    const glm::vec3 along = m.to - m.from;
    const glm::vec3 across = glm::normalize(glm::cross(m.up, along) + glm::vec3(1e-5f, 0, 0));
    const float alpha = 0.4f * (1.0f - m.age / kFade);
    glm::vec3* v = &mesh_->positions[static_cast<size_t>(n * kVerticesPerMark)];
    for (int strip = 0; strip < 2; ++strip) {
      const glm::vec3 middle = across * (strip ? kTrack : -kTrack) + m.up * kLift;
      const glm::vec3 side = across * kStrip;
      const glm::vec3 corners[4] = {m.from + middle - side, m.from + middle + side, m.to + middle + side,
                                    m.to + middle - side};
      for (int k = 0; k < 4; ++k) v[strip * 4 + k] = glm::vec3(toLocal * glm::vec4(corners[k], 1.0f));
    }
    std::fill_n(&mesh_->colors[static_cast<size_t>(n * kVerticesPerMark)], kVerticesPerMark, glm::vec4(kRubber, alpha));
  }
  kt::ShowFirstPieces(*mesh_, count_, kVerticesPerMark, kIndicesPerMark);
}

void AddSlideMarks(kt::GameObject& rider) {
  kt::GameObject& effect = rider.AddChild("slideMarks");
  effect.AddComponent<kt::MeshRenderer>();
  effect.AddComponent<SlideMarks>();
}
