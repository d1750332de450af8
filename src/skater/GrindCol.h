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
class GrindCol : public kt::Behaviour<GrindCol> {
 public:
  GrindType type = GrindType::NONE;           // the rail's kind
  kt::GameObject* currentSkaterGo = nullptr;  // the rider object last seen
  Skater* currentSkater = nullptr;            // and its rider
  glm::vec3 dir{0.0f};                        // rail orientation for contact points, Euler angles in degrees
  bool grindable = false;                     // the last rider to enter may grind this rail
  bool isSlope = false;                       // the trigger is pitched (a sloped rail)
};
