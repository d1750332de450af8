#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "app/PlayScript.h"

namespace kt {
class Input;
class Scene;
}  // namespace kt

// Plays a script's commands into the game as a player would give them: at the start of each frame, every
// command whose time has come is applied to the input and the UI before the scene runs the frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(PlayScript script) : script_(std::move(script)) {}

  // What the frame loop writes once the frame is done: a screenshot's path, the `ui` dump's path ("-" for
  // the log); empty when not asked for.
  struct FrameOutputs {
    std::string screenshot;
    std::string ui;
  };
  // Applies the commands due at `gameTime`, the game seconds since the run started (across scene reloads),
  // leaving the outputs they ask of this frame in `outputs`; quit asks the application to end.
  void Apply(kt::Scene& scene, kt::Input& input, double gameTime, FrameOutputs& outputs);
  bool finished() const { return next_ >= script_.commands.size(); }
  // The first command that named something the game does not have ("script line N: …"), which also ended
  // the game; or empty.
  const std::string& error() const { return error_; }

 private:
  PlayScript script_;
  size_t next_ = 0;
  // Whether a sync command still holds the script at `gameTime`.
  bool holding(kt::Scene& scene, double gameTime);

  std::string tapped_;
  double shift_ = 0.0;  // game time the syncs have held the script
  std::optional<double> syncSince_;
  std::chrono::steady_clock::time_point syncDeadline_;  // a button pressed by "tap", released on the next frame
  std::string error_;
};
