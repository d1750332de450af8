#pragma once

namespace kt {

// Clocks of one scene. Inside a fixed step `time` is the fixed clock and `deltaTime` the step length.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long frame (a stall, a breakpoint) advances the game by at most this much.
  static constexpr float kMaximumDeltaTime = 0.1f;

  double time = 0.0;            // scaled seconds since the scene started
  double fixedTime = 0.0;       // scaled seconds of fixed steps run
  double unscaledTime = 0.0;    // real seconds since the scene started
  float deltaTime = 0.0f;       // scaled length of this frame (the step length inside a fixed step)
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = kFixedDeltaTime;
  float timeScale = 1.0f;       // slows frames and fixed steps alike; 0 pauses the game
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace kt
