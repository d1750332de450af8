#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"
#include "skater/GrindType.h"

namespace kt {
class GameObject;
}
class Skater;

// The grind trigger along one grindable edge, rail or pipe lip of a jib. The trigger's forward axis runs
// along the rail and its origin sits on the line the board slides on. Its kind is set on the jib template;
// the other fields are the state of the last rider that entered.
//
// A rider (an object tagged "Skater" among the park's riders) entering at a good angle and speed is put
// onto the rail; while it stays, the rail keeps its grind going every physics step; leaving starts the
// grind's run-out. Inert riders are ignored.
//
// Any number of riders share a trigger: each one that entered at a good angle and speed is remembered
// until it leaves, so one rider's entry never decides whether another's grind goes on. A pipe's lip is
// met at the top of a turn, not where the board first reaches the trigger on its way up the transition:
// a rider inside a lip's trigger that the lip has not taken yet is checked again every step.
class GrindCol : public kt::Behaviour<GrindCol> {
 public:
  GrindType type = GrindType::NONE;           // the rail's kind
  kt::GameObject* currentSkaterGo = nullptr;  // the rider object last seen
  Skater* currentSkater = nullptr;            // and its rider
  glm::vec3 dir{0.0f};                        // rail orientation for contact points, Euler angles in degrees
  bool grindable = false;                     // the last rider checked may grind this rail
  bool isSlope = false;                       // the trigger is pitched (a sloped rail)

  void Awake() override;
  void OnTriggerEnter(kt::Collider& other) override;
  void OnTriggerStay(kt::Collider& other) override;
  void OnTriggerExit(kt::Collider& other) override;

 private:
  // The live rider of a collider tagged "Skater", or null.
  Skater* riderOf(kt::Collider& other);
  // The entry check: whether `rider` may grind this rail, and if so puts it onto the rail.
  bool tryContact(Skater& rider);
  bool mayGrind(const Skater* rider) const;
  // Forgets a rider that may grind this rail; false when it was not one.
  bool forget(const Skater* rider);
  // The rail orientation from the trigger's pose: turned a quarter about up, so that its right axis runs
  // along the rail.
  void setDir();
  // The point of the rail line the rider's board meets.
  glm::vec3 contactPoint(const glm::vec3& rider) const;

  std::vector<const Skater*> riders_;  // riders inside that may grind this rail
};
