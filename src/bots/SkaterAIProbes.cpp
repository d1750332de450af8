// Looking ahead for obstacles: the sphere cast ahead, the three low rays that tell a step from a wall,
// the side probes that steer round a wall, and the hop up a step.
#include <cmath>

#include "bots/BotMath.h"
#include "bots/SkaterAI.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterTags.h"

using namespace BotMath;

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kProbeRadius = 0.9f;
constexpr float kStepLength = 4.0f;
constexpr float kSideLength = 20.0f;
constexpr float kAheadLength = 10.0f;
constexpr float kSearchLength = 7.0f;
constexpr float kRayLength = 15.0f;
// Hits this near the target are the target itself.
constexpr float kTargetSurround = 3.0f;
// Two rays a tenth apart meeting at the same distance found a vertical face; the distances agree to about
// this much (a face turned by rounding in its pose).
constexpr float kSameDistance = 1e-3f;
// The steering of a wall turn, as the search reads it back.
constexpr glm::vec2 kTurnRight{1.0f, -0.3f}, kTurnLeft{-1.0f, -0.3f};

bool IsJibPart(const kt::GameObject* o) {
  return o && (SkaterTags::IsJib(*o) || (o->parent() && SkaterTags::IsJib(*o->parent())));
}
}  // namespace

bool SkaterAI::sphereCast(const glm::vec3& from, float r, const glm::vec3& dir, kt::RaycastHit& hit,
                          float length) const {
  if (glm::length(dir) <= 0.0f) return false;
  return physics_->SphereCast(from, r, glm::normalize(dir), hit, length);
}

bool SkaterAI::isOtherJib(const kt::RaycastHit& hit, bool withParent) const {
  const kt::GameObject* o = hit.gameObject();
  if (!o || o == targetJib_) return false;
  return withParent ? IsJibPart(o) : SkaterTags::IsJib(*o);
}

void SkaterAI::stepUp() {
  kt::RaycastHit hitDansa;
  if (sphereCast(traPos_ + kUp, kProbeRadius, traFor_, hitDansa, kStepLength)) {
    releaseOllie(kFullCharge);
    targetType_ = preType_;
  }
  if (!crouching()) pressOllie();
}

void SkaterAI::wallAvoidance() {
  const glm::vec3 from = traPos_ + kUp;
  const glm::vec3 right = transform().right() * 0.5f;
  kt::RaycastHit hitR, hitL;
  const bool r = sphereCast(from, kProbeRadius, traFor_ + right, hitR, kSideLength) && isOtherJib(hitR, false);
  const bool l = sphereCast(from, kProbeRadius, traFor_ - right, hitL, kSideLength) && isOtherJib(hitL, false);
  float steer = 1.0f;
  if (r && l) {
    steer = hitR.distance > hitL.distance ? 1.0f : -1.0f;
  } else if (r) {
    steer = -1.0f;
  } else if (!l) {
    kt::RaycastHit hitC;
    if (!sphereCast(from, kProbeRadius, traFor_, hitC, kAheadLength)) {
      // Clear all round: ride for a target again.
      GetTarget();
      return;
    }
  }
  command_.push = {steer, -0.3f};
}

void SkaterAI::obstacleSearch() {
  const glm::vec3 right = transform().right();
  glm::vec3 dirRay = traFor_;
  if (command_.push == kTurnRight) dirRay = (3.0f * traFor_ + right) / 4.0f;
  else if (command_.push == kTurnLeft) dirRay = (3.0f * traFor_ - right) / 4.0f;

  kt::RaycastHit hitSearch;
  if (!sphereCast(traPos_ + kUp, kProbeRadius, dirRay, hitSearch, kSearchLength)) return;
  const kt::GameObject* hitObject = hitSearch.gameObject();
  if (glm::distance(hitObject->transform().position(), targetJibPosition_) < kTargetSurround) return;
  if (targetJib_ && targetJib_->parent() == hitObject) return;
  if (!isOtherJib(hitSearch, true)) return;

  preType_ = targetType_;
  const glm::vec3 dir = glm::normalize(dirRay);
  kt::RaycastHit hitOver, hitMiddle, hitUnder;
  const bool rayOver = physics_->Raycast(traPos_ + kUp * 0.3f, dir, hitOver, kRayLength);
  const bool rayMiddle = physics_->Raycast(traPos_ + kUp * 0.4f, dir, hitMiddle, kRayLength);
  const bool rayUnder = physics_->Raycast(traPos_ + kUp * 0.5f, dir, hitUnder, kRayLength);
  auto same = [](bool a, const kt::RaycastHit& ha, bool b, const kt::RaycastHit& hb) {
    return a && b && std::fabs(ha.distance - hb.distance) < kSameDistance;
  };
  if (rayUnder) {
    if (!same(rayOver, hitOver, rayMiddle, hitMiddle) && !same(rayMiddle, hitMiddle, rayUnder, hitUnder)) return;
    // A vertical face: a tall wall to steer round, or a step to hop up.
    kt::RaycastHit hitHigh;
    if (sphereCast(traPos_ + kUp * 2.0f, 1.0f, dir, hitHigh, kRayLength)) {
      targetType_ = Intention::WALL;
    } else {
      targetType_ = Intention::DANSA;
      command_.push = glm::vec2(0.0f);
      if (!crouching()) pressOllie();
    }
  } else if (std::fabs(transform().forward().y) <= 0.1f) {
    targetType_ = Intention::WALL;
  }
}
