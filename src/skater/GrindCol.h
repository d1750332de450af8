#pragma once
#include <glm/glm.hpp>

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
class GrindCol : public kt::Behaviour<GrindCol> {
 public:
  GrindType type = GrindType::NONE;           // the rail's kind
  kt::GameObject* currentSkaterGo = nullptr;  // the rider object last seen
  Skater* currentSkater = nullptr;            // and its rider
  glm::vec3 dir{0.0f};                        // rail orientation for contact points, Euler angles in degrees
  bool grindable = false;                     // the last rider to enter may grind this rail
  bool isSlope = false;                       // the trigger is pitched (a sloped rail)

  void OnTriggerEnter(kt::Collider& other) override;
  void OnTriggerStay(kt::Collider& other) override;
  void OnTriggerExit(kt::Collider& other) override;

 private:
  // The live rider of a collider tagged "Skater", or null.
  Skater* riderOf(kt::Collider& other);
  // The rail orientation from the trigger's pose: turned a quarter about up, so that its right axis runs
  // along the rail.
  void setDir();
  // The point of the rail line the rider's board meets.
  glm::vec3 contactPoint(const glm::vec3& rider) const;
};
