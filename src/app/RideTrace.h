#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/SceneSystem.h"

namespace kt {
class Component;
class Scene;
}
class BattleManager;
class ParkEditor;
class RiderRumble;
class Skater;
class UIController;
class UIEditSkater;
struct TrickInfo;

// Writes rides to files the frame loop owns (one for all scene loads), one JSON object per line per physics
// step: the game time since the run started ("t", running on across scene reloads) and the scene's own
// ("scene"), position, velocity, heading, state, height above the surface, grind kind, current score and
// points, and an "event" on the steps where a trick is set, a score is put, or the rider lands or falls; in
// a battle also the rider's battle points ("battle"). The player's line of a step that starts a rumble has it
// ("rumble": "LOW HIGH MS"). The player's file has the player's ride, then the
// screen that shows and the text of the open dialog box (null when none is open), the coins, the wear code the
// rider shows and the skater editor's pending total ("check", 0 when nothing is pending), and the battle's moments
// join the player's events ("entry NAME", "go", "finish", "result PLACE"). The all-riders file has a line
// for every rider each step, with its display name ("rider") and whether it is a bot ("bot"). While the
// park editor has a jib selected, the player's line also holds that jib ("edit"). Runs after the physics
// step, so each line is the state the step left.
class RideTrace : public kt::SceneSystem {
 public:
  explicit RideTrace(kt::Scene& scene) : scene_(scene) {}

  // The game time at which this scene started, added to the scene's own clock for "t".
  void StartsAt(double gameSeconds) { startsAt_ = gameSeconds; }
  void WriteTo(std::FILE* file) { file_ = file; }
  void WriteAllTo(std::FILE* file) { allFile_ = file; }
  void FixedStep(float dt) override;
  // A rider destroyed during the scene is no longer followed. When the scene ends its objects go before its
  // systems, so the trace never reaches back into a rider then.
  void OnComponentDestroyed(kt::Component& component) override;

 private:
  struct Followed {
    Skater* skater = nullptr;
    std::string event;  // the step's events, written with the step's line
  };
  // Hears the riders of the park (only the player's without an all-riders file); forgets those gone.
  void followRiders();
  void follow(Skater& skater);
  Followed* followed(const Skater* skater);
  static void addEvent(Followed& rider, std::string_view event);
  // The screens and the battle, looked for once.
  void findScreens();
  void write(std::FILE* file, Followed& rider, bool named, const kt::Rumble* rumble);
  void writeScreen(std::FILE* file);
  void writeEdit(std::FILE* file);
  // The player's coins, the wear code the player's rider shows and the skater editor's pending total.
  void writeLook(std::FILE* file, const Skater& s);

  kt::Scene& scene_;
  std::FILE* file_ = nullptr;
  std::FILE* allFile_ = nullptr;
  double startsAt_ = 0.0;
  std::vector<Followed> followed_;
  UIController* screens_ = nullptr;
  BattleManager* battle_ = nullptr;  // heard from once found
  ParkEditor* park_ = nullptr;
  RiderRumble* rumble_ = nullptr;
  UIEditSkater* editor_ = nullptr;
  bool screensSought_ = false;
};
