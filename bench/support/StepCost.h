#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/physics/PhysicsWorld.h"
#include "support/AllocationCounter.h"

// What the frames of a benchmark loop cost beside Bullet's own step in the very same frames, and what they
// allocated. Made just before the loop; Report sets the counters `allocs_per_step`, `bullet_us` (Bullet's
// step alone, per step: the game's callbacks inside it count as the game's) and `x_bullet` (a whole frame
// over Bullet's step).
class StepCost {
 public:
  explicit StepCost(const kt::PhysicsWorld& physics)
      : physics_(physics), allocations_(HeapAllocations()), bullet_(physics.bulletStepSeconds()), start_(Clock::now()) {}

  // False when the frames allocated.
  bool Report(benchmark::State& state, long steps) const {
    const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
    const double bullet = physics_.bulletStepSeconds() - bullet_;
    const long allocations = HeapAllocations() - allocations_;
    const double n = static_cast<double>(steps);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
    state.counters["bullet_us"] = bullet / n * 1e6;
    state.counters["x_bullet"] = bullet > 0.0 ? wall / bullet : 0.0;
    return allocations == 0;
  }

 private:
  using Clock = std::chrono::steady_clock;
  const kt::PhysicsWorld& physics_;
  long allocations_;
  double bullet_;
  Clock::time_point start_;
};
