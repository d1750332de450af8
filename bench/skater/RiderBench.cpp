// Cost of ten riders riding, jumping and landing on a flat park: the time of one physics step with all
// riders' game logic (riding steps, air steps, state machines, sensors, scoring, clip playback), beside
// Bullet's own step in the same frames (x_bullet). Every heap allocation is counted while the riders ride;
// the steady state must not allocate.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "support/BenchRiders.h"
#include "support/StepCost.h"

namespace {

constexpr int kRiders = 10;
constexpr float kStep = kt::Time::kFixedDeltaTime;

// A flat park with ten riders, the first the player's, the others bots of the player's park.
class RidingPark {
 public:
  RidingPark() {
    for (int i = 0; i < kRiders; ++i) {
      Skater& s = world_.Add({-60.0f + 12.0f * static_cast<float>(i), 0.0f, 0.0f}, i > 0);
      s.OnRideEvent = [this](Skater::RideEvent e, const TrickInfo*) {
        if (e == Skater::RideEvent::Landing) ++landings_;
        if (e == Skater::RideEvent::Fall) ++falls_;
      };
      riders_.push_back(&s);
    }
    Frames(10);
    for (Skater* s : riders_) s->MenuToSkate();
  }

  // One frame of one physics step, with every rider driven like a player: pushing round a wide circle,
  // and every three seconds an ollie, some with a spin or a flip from the ollie stick.
  void Frame() {
    for (int i = 0; i < kRiders; ++i) {
      Skater& s = *riders_[static_cast<size_t>(i)];
      const long phase = (frame_ + 17 * i) % 150;
      RiderCommand command;
      command.push = {0.25f, 1.0f};
      if (phase > 100) command.ollie = kSticks[static_cast<size_t>(i) % kSticks.size()];
      if (phase == 100) command.Press(RiderCommand::Button::OllieDown);
      if (phase == 108) command.Press(RiderCommand::Button::OllieUp);
      s.Drive(command);
    }
    scene_.Tick(kStep);
    scene_.EndFrame();
    ++frame_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  const kt::PhysicsWorld& physics() const { return physics_; }
  long landings() const { return landings_; }
  long falls() const { return falls_; }

 private:
  static constexpr std::array<glm::vec2, 4> kSticks = {
      glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f), glm::vec2(-0.7f, 0.7f)};
  kt::Scene scene_{"SoloPark"};
  kt::PhysicsWorld& physics_ = scene_.System<kt::PhysicsWorld>();
  BenchRiders world_{scene_, "kickturn-bench-skater"};
  std::vector<Skater*> riders_;
  long frame_ = 0;
  long landings_ = 0, falls_ = 0;
};

void BM_TenRidersStep(benchmark::State& state) {
  RidingPark park;
  park.Frames(3000);  // a minute of riding: every rider has met every clip and every trick
  const long landingsBefore = park.landings(), fallsBefore = park.falls();
  const StepCost cost(park.physics());
  long steps = 0;
  for (auto _ : state) {
    park.Frame();
    ++steps;
  }
  const bool allocationFree = cost.Report(state, steps);
  // Proof of riding: landings and falls per rider and minute.
  const double riderMinutes = static_cast<double>(steps) * kStep / 60.0 * kRiders;
  state.counters["landings_per_rider_min"] = static_cast<double>(park.landings() - landingsBefore) / riderMinutes;
  state.counters["falls_per_rider_min"] = static_cast<double>(park.falls() - fallsBefore) / riderMinutes;
  if (!allocationFree) state.SkipWithError("the riders' steady state allocates");
}
BENCHMARK(BM_TenRidersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
