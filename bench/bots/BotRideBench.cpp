// Cost of the player and nine bots riding the battle park in the game's own scene, headless: the time of
// one physics step with everything the game runs in it (the bots' driving with their probes, every
// rider's riding, air and grind steps, state machines, sensors, clips, labels, camera and HUD), beside
// Bullet's own step in the same frames (x_bullet). Every heap allocation is counted once the bots have
// ridden a while; the steady state must not allocate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "skater/Skater.h"
#include "support/StepCost.h"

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
    profile_ = std::make_unique<DB>(shell_.wallet, random_);
    random_.Seed(1);
    RegisterContent();
    RegisterScenes();
    CommandLine options;
    options.headless = true;
    options.bots = 9;
    options.parkId = 2;
    CommandLine::SetCurrent(options);
    scene_ = std::make_unique<kt::Scene>(kMainScene);
    kt::HandToScene(*scene_, shell_);
    kt::HandToScene(*scene_, random_);
    kt::HandToScene(*scene_, *profile_);
    kt::Application::BuildScene(kMainScene, *scene_);
  }
  ~BattleParkRide() {
    scene_.reset();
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
  const kt::PhysicsWorld& physics() const { return scene_->System<kt::PhysicsWorld>(); }
  size_t riders() const { return profile_->Skaters.size(); }

 private:
  // This ride's, as the game has them for its run.
  kt::Shell shell_;
  kt::Random random_;
  std::unique_ptr<DB> profile_;
  std::unique_ptr<kt::Scene> scene_;
};

void BM_PlayerAndNineBotsStep(benchmark::State& state) {
  BattleParkRide ride;
  ride.Frames(3000);  // a minute of riding: the bots have met the park's rails, kickers and walls
  const StepCost cost(ride.physics());
  long steps = 0;
  for (auto _ : state) {
    ride.Frame();
    ++steps;
  }
  const bool allocationFree = cost.Report(state, steps);
  state.counters["riders"] = static_cast<double>(ride.riders());
  if (!allocationFree) state.SkipWithError("the bots' steady state allocates");
}
BENCHMARK(BM_PlayerAndNineBotsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
