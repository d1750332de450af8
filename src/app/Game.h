#pragma once
#include <memory>

#include "app/CommandLine.h"

namespace kt {
class Scene;
}

// The frame loop: input, the scene's frame, drawing, end of frame, scene reloads and quitting.
class Game {
 public:
  explicit Game(const CommandLine& options);
  ~Game();
  // Runs until the player quits or the time limit passes; returns the process exit status.
  int Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
