#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Link.h"
#include "skater/GrindType.h"

class NoseTailCol;
class Skater;
class Sparks;
struct TrickInfo;

// Grinding. A rail trigger (GrindCol) that a rider enters at a good angle and speed puts the rider onto
// the rail and chooses a grind trick from how the board meets it; the rail's kind changes the speed (at
// most once every 3 s). While the rider stays in the trigger it slides along the rail with sparks by its
// speed. Leaving the trigger ends the grind after a 0.1 s run-out, stalling hops the rider off, jumping
// ends it at once.
//
// The grind marker (grindType) lasts one physics step: the grind step clears it, the rail trigger's
// report after the physics step renews it, so a grind lasts exactly as long as the rider stays on a rail.
class SkaterGrind : public kt::Behaviour<SkaterGrind> {
 public:
  using GrindType = ::GrindType;
  enum SparkSize { SMALL = 0, MEDIUM = 1, LARGE = 2 };
  // "NONE", "EDGE", "PIPE", "RAIL" or "BOOST".
  static std::string_view TypeName(GrindType type);

  // The rider, its nose and tail sensors and its spark effects are found by Init.
  kt::Link<Skater> skater{this, "skater", kt::kOptionalLink};
  GrindType grindType = GrindType::NONE;  // kind of the rail being ground; NONE when not grinding
  const TrickInfo* currentTrick = nullptr;  // the grind trick of the current contact
  kt::Link<NoseTailCol> noseCol{this, "noseCol", kt::kOptionalLink};
  kt::Link<NoseTailCol> tailCol{this, "tailCol", kt::kOptionalLink};
  glm::vec3 sideDir{1.0f, 0.0f, 0.0f};  // horizontal unit vector across the rail
  float railSlowTime = 0.0f;            // time stalled on the rail; cleared by stick and ollie input
  float railRot = 0.0f;                 // heading of sideDir, degrees
  float againstSpeed = 0.0f;            // velocity across the rail
  float tendGrindZ = 0.0f;              // roll held while grinding a pipe, degrees; 0 otherwise
  float timeNoGrind = 0.0f;             // no new grind while positive, seconds
  float timeBufRailExit = 0.0f;         // run-out after leaving a rail, seconds
  float timeBufAccelRail = 0.0f;        // the rail's speed change waits while positive, seconds
  kt::LinkArray<Sparks, 3> sparks{this, "sparks", kt::kOptionalLink};  // small, medium and large

  // Finds the rider, the nose and tail sensors and the spark effects; stops the sparks. The rider is on
  // no rail afterwards.
  void Init();
  // Whether the rider may grind a rail whose across-direction has heading `rail_rot` (degrees).
  bool IsGrind(float rail_rot, GrindType newtype);
  // The board meets the rail at `point`: the trick, the rider's place and heading, the speed change.
  void SetRailContactPoint(const glm::vec3& point, GrindType newtype);
  // Every physics step in a rail trigger: renews the grind.
  void OnRail(GrindType type);
  // The grind step, run by the riding step while grinding (the riding step ends after it).
  void OnGrind();
  // The rider left a rail trigger: the run-out begins.
  void ExitRail(GrindType type);
  void StopSparks();
  void ResetOneTrick();
  // Put onto a rail whose grind has not begun yet.
  bool IsContactWaiting() const { return contactWait_ > 0; }

  void FixedUpdate() override;
  void Update() override;

 private:
  bool onFoot() const;
  bool onDeck();
  const TrickInfo* chooseTrick(const glm::vec3& point) const;
  void turnSideOn();
  void changeSpeed(GrindType type);
  void sparksBySpeed(float speed);
  void stall(float dt);
  void pipeSteering();

  kt::RaycastHit probe_;
  // Put onto a rail whose grind has not begun yet (a jump waiting for its trick, or the step before the
  // rail's first report): another rail the board overlaps meanwhile does not take it over. Physics steps
  // left; the rails' reports keep it up while they come.
  int contactWait_ = 0;
};
