#pragma once
#include <cstdio>
#include <string>

#include "platform/scene/SceneSystem.h"

namespace kt {
class Scene;
}
class BattleManager;
class ParkEditor;
class Skater;
class UIController;
class UIEditSkater;
struct TrickInfo;

// Writes the player's ride to a file the frame loop owns (one for all scene loads), one JSON object per line per physics step: time, position, velocity, heading,
// state, height above the surface, grind kind, current score and points, and an "event" on the steps where
// a trick is set, a score is put, or the rider lands or falls; then the screen that shows and the text of the
// open dialog box (null when none is open), the coins, the wear code the rider shows and the skater
// editor's pending total ("check", 0 when nothing is pending). In a battle the line also holds the player's
// battle points ("battle"), and the battle's moments join the events ("entry NAME", "go", "finish", "result
// PLACE"). Runs after the physics step, so each line is the state the step left. While the park editor has
// a jib selected, the line also holds that jib ("edit").
class RideTrace : public kt::SceneSystem {
 public:
  explicit RideTrace(kt::Scene& scene) : scene_(scene) {}
  ~RideTrace() override;

  void WriteTo(std::FILE* file) { file_ = file; }
  void FixedStep(float dt) override;

 private:
  void follow(Skater& skater);

  kt::Scene& scene_;
  std::FILE* file_ = nullptr;
  Skater* followed_ = nullptr;
  void writeScreen();
  void addEvent(std::string_view event);
  void writeBattle(const Skater& player);
  void writeEdit();
  // The player's coins, the wear code the player's rider shows and the skater editor's pending total.
  void writeLook(const Skater& s);

  std::string event_;  // the step's events, written with the step's line
  UIController* screens_ = nullptr;  // looked for once, at the first line
  BattleManager* battle_ = nullptr;  // heard from once found, at the first line
  ParkEditor* park_ = nullptr;
  bool screensSought_ = false;
  UIEditSkater* editor_ = nullptr;
  bool editorSought_ = false;
};
