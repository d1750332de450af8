#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/RiderModel.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kRiders = 10;
const char* const kClips[kRiders] = {"Push",     "KickFlip", "Indy",   "Grind",  "IdleHigh",
                                     "360Flip",  "FallOver", "Coffin", "Method", "Running"};

// Ten dressed riders, each mid-way through another clip, some of them cross-fading.
struct Park {
  kt::Scene scene;
  Park() {
    RegisterContent();
    const auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
    const char* parts[] = {"Prefab/chara/head_m2", "Prefab/chara/tops_m1_tp0", "Prefab/chara/pants_m2"};
    for (int i = 0; i < kRiders; ++i) {
      kt::GameObject& rider = scene.CreateObject("rider");
      rider.transform().SetPosition({3.0f * i, 0.0f, 0.0f});
      kt::GameObject& person = scene.Instantiate(*body, &rider);
      auto* animator = person.GetComponent<kt::Animator>();
      for (const char* part : parts) BindRiderPart(scene.Instantiate(*kt::Resources::Load<kt::GameObject>(part), &rider), *animator);
      animator->Play(kClips[i]);
      animators.push_back(animator);
    }
    scene.Tick(0.1f);
  }
  std::vector<kt::Animator*> animators;
};

// One frame of ten riders: clip evaluation and cross-fades, and with `draw` also the skinning of their parts
// that drawing them asks for (headless nothing is drawn, so nothing is skinned).
void TenRiders(benchmark::State& state, bool draw) {
  Park park;
  kt::AnimationSystem& system = park.scene.System<kt::AnimationSystem>();
  const std::vector<kt::MeshRenderer*>& renderers = park.scene.System<kt::RenderList>().renderers();
  int frame = 0;
  for (auto _ : state) {
    // Every half second another rider starts a cross-fade, as riders change states.
    if (++frame % 30 == 0) {
      kt::Animator* a = park.animators[static_cast<size_t>(frame / 30) % kRiders];
      a->CrossFade(a->currentClip() == "Push" ? "IdleMiddle" : "Push", 0.2f);
    }
    system.FrameUpdate(1.0f / 60.0f);
    if (draw)
      for (kt::MeshRenderer* r : renderers) r->PoseForDrawing();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRiders);
}
void BM_TenRidersPerFrame(benchmark::State& state) { TenRiders(state, false); }
BENCHMARK(BM_TenRidersPerFrame);
void BM_TenRidersPerDrawnFrame(benchmark::State& state) { TenRiders(state, true); }
BENCHMARK(BM_TenRidersPerDrawnFrame);

// Clip evaluation alone, without skinning: one rider's bones per item.
void BM_EvaluateOneRider(benchmark::State& state) {
  RegisterContent();
  const auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
  kt::GameObject model("model");
  auto& animator = model.AddComponent<kt::Animator>(*body->GetComponent<kt::Animator>());
  animator.Play("360Flip");
  for (auto _ : state) {
    animator.Advance(1.0f / 60.0f);
    if (!animator.IsPlaying("360Flip")) animator.Play("360Flip");
    benchmark::DoNotOptimize(animator.boneMatrices().data());
  }
}
BENCHMARK(BM_EvaluateOneRider);

// Generating a clip on its first load (start-up cost of each new trick).
void BM_BakeTrickClip(benchmark::State& state) {
  RegisterContent();
  for (auto _ : state) {
    kt::Resources::Unload();
    benchmark::DoNotOptimize(kt::Resources::Load<kt::AnimationClip>(std::string(kRiderClipPath) + "KickFlipQuad"));
  }
}
BENCHMARK(BM_BakeTrickClip)->Unit(benchmark::kMicrosecond);

}  // namespace
