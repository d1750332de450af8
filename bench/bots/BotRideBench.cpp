// Cost of the player and nine bots riding the battle park in the game's own scene, headless: the time of
// one physics step with everything the game runs in it (the bots' driving with their probes, every
// rider's riding, air and grind steps, state machines, sensors, clips, labels, camera and HUD), beside
// the bare physics step of the same world. Heap allocations are counted once the bots have ridden
// five minutes; the steady state must not allocate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "content/Content.h"
#include "core/DB.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/anim/Animator.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "tricks/TrickInfo.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kStep = kt::Time::kFixedDeltaTime;

// The park scene started as `kickturn --park battle --bots 9` starts it, on a fresh profile.
class BattleParkRide {
 public:
  BattleParkRide() {
    kt::SetLogSink([](const std::string&) {});
    const auto dir = std::filesystem::temp_directory_path() / "kickturn-bench-bots";
    std::filesystem::remove_all(dir);
    kt::DataFolder::Set(dir);
    kt::PreferenceStore::ClosePlayer();
    DB::Restart();
    kt::Random::Instance().Seed(1);
    RegisterContent();
    RegisterScenes();
    CommandLine options;
    options.headless = true;
    options.bots = 9;
    options.parkId = 2;
    CommandLine::SetCurrent(options);
    scene_ = std::make_unique<kt::Scene>(kMainScene);
    kt::Application::BuildScene(kMainScene, *scene_);
    // Each rider's clip player takes a clip in the first time it plays it: let every rider meet every trick
    // clip now, as a long session would.
    const DBTrick& tricks = DB::instance().dbTrick;
    for (Skater* s : DB::instance().Skaters) {
      if (!s->skst || !s->skst->Anm) continue;
      for (int32_t id = 0; id < kTrickCount; ++id)
        if (const TrickInfo* t = tricks.GetTrickInfo(id)) s->skst->Anm->HasClip(std::string(t->MotionName));
    }
  }
  ~BattleParkRide() {
    scene_.reset();
    DB::instance().Skaters.clear();
    DB::instance().gameMode = DB::MYPARK;
    CommandLine::SetCurrent({});
    kt::SetLogSink({});
  }

  // One frame of one physics step.
  void Frame() {
    scene_->Tick(kStep);
    scene_->EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void BarePhysicsStep() { scene_->System<kt::PhysicsWorld>().FixedStep(kStep); }
  size_t riders() const { return DB::instance().Skaters.size(); }

 private:
  std::unique_ptr<kt::Scene> scene_;
};

void BM_PlayerAndNineBotsStep(benchmark::State& state) {
  BattleParkRide ride;
  // Five minutes of riding: every bot has met the park's rails, kickers and walls and every state's clip.
  ride.Frames(15000);
  const long before = HeapAllocations();
  long steps = 0;
  for (auto _ : state) {
    ride.Frame();
    ++steps;
  }
  const long allocations = HeapAllocations() - before;
  state.counters["riders"] = static_cast<double>(ride.riders());
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  if (allocations > 0) state.SkipWithError("the bots' steady state allocates");

}
BENCHMARK(BM_PlayerAndNineBotsStep)->Unit(benchmark::kMicrosecond);

// The same world, the physics step alone.
void BM_BarePhysicsStep(benchmark::State& state) {
  BattleParkRide ride;
  ride.Frames(600);
  for (auto _ : state) ride.BarePhysicsStep();
}
BENCHMARK(BM_BarePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
