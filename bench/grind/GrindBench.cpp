// Cost of ten riders grinding long rails with their sparks: the time of one frame (one physics step with
// every rider's grind step, the rail triggers' reports, the spark showers and clip playback), beside
// Bullet's own step in the same frames (x_bullet). Every heap allocation is counted while they grind; the
// steady state must not allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GalleryStage.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterState.h"
#include "support/BenchRiders.h"
#include "support/StepCost.h"

namespace {

constexpr int kRiders = 10;
constexpr float kStep = kt::Time::kFixedDeltaTime;
constexpr float kRailHeight = 0.5f, kRailStart = 0.0f, kRailEnd = 150.0f;

// Ten parallel rails, a rider on each, the first the player's, the others bots.
class GrindPark {
 public:
  GrindPark() {
    for (int i = 0; i < kRiders; ++i) {
      const float x = -45.0f + 10.0f * static_cast<float>(i);
      AddRail(x);
      riders_.push_back(&world_.Add({x, 0.0f, -5.0f}, i > 0));
    }
    Frames(10);
    for (Skater* s : riders_) s->MenuToSkate();
    Frames(20);
  }

  // One frame; a rider at the end of its rail (or off it) is put back at the start, above the rail and
  // moving along it at a speed that varies with the rider, so all three spark showers fly.
  void Frame() {
    for (size_t i = 0; i < riders_.size(); ++i) {
      Skater& s = *riders_[i];
      if (s.transform().position().z > kRailEnd - 5.0f || s.transform().position().y < kRailHeight - 0.2f) Restart(s, i);
    }
    scene_.Tick(kStep);
    scene_.EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  const kt::PhysicsWorld& physics() { return scene_.System<kt::PhysicsWorld>(); }
  int grinding() const {
    int n = 0;
    for (const Skater* s : riders_) n += s->grind->grindType != SkaterGrind::GrindType::NONE ? 1 : 0;
    return n;
  }

 private:
  void AddRail(float x) {
    AddRailGrindLine(scene_, {x, kRailHeight, (kRailStart + kRailEnd) * 0.5f}, kRailEnd - kRailStart, kRailHeight);
  }
  void Restart(Skater& s, size_t i) {
    s.skst->ToState(SkaterState::State::AIR, true);
    s.transform().SetPosition({-45.0f + 10.0f * static_cast<float>(i), kRailHeight + 0.1f, kRailStart + 1.0f});
    s.yy = 0.0f;
    s.Rigi->SetVelocity({0.0f, 0.0f, 4.0f + 1.5f * static_cast<float>(i)});
  }

  kt::Scene scene_{"SoloPark"};
  BenchRiders world_{scene_, "kickturn-bench-grind"};
  std::vector<Skater*> riders_;
};

void BM_TenRidersGrinding(benchmark::State& state) {
  GrindPark park;
  park.Frames(1500);  // half a minute: every rider has ground, left and met its rail again
  const StepCost cost(park.physics());
  long steps = 0, grinding = 0;
  for (auto _ : state) {
    park.Frame();
    ++steps;
    grinding += park.grinding();
  }
  const bool allocationFree = cost.Report(state, steps);
  // Proof of grinding: how many of the ten riders grind in an average step.
  state.counters["grinding_riders"] = static_cast<double>(grinding) / static_cast<double>(steps);
  if (!allocationFree) state.SkipWithError("the grinding riders' steady state allocates");
}
BENCHMARK(BM_TenRidersGrinding)->Unit(benchmark::kMicrosecond);

}  // namespace
