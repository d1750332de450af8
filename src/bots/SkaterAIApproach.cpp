// Steering towards the target: lining up with a rail and leading the take-off by the speed, circling
// round to the front of a kicker, or heading for the park's middle when there is nothing to ride.
#include <cmath>

#include "bots/BotMath.h"
#include "bots/SkaterAI.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterMath.h"

using State = SkaterState::State;
using namespace BotMath;

namespace {
// The take-off lead: the rider covers speed × step × this many steps between the ollie and the rail.
constexpr float kLeadSteps = 65.0f;
// Near the take-off and crossing the rail steeply, the entry point slides along the rail.
constexpr float kSlideReach = 5.0f;
constexpr float kSteepEntry = 30.0f;
// The swing out before approaching the same rail again ends when lined up or this far away.
constexpr float kSwingLinedUp = 5.0f;
constexpr float kSwingReach = 12.0f;
}  // namespace

void SkaterAI::steerTowards(const glm::vec3& point) {
  const float angle = SignedAngle(traFor_, Flat(point - traPos_));
  if (std::fabs(angle) <= 1.0f) command_.push = {0.0f, 1.0f};
  else command_.push = {angle < -1.0f ? -1.0f : 1.0f, -0.3f};
}

void SkaterAI::updateRailApproach() {
  Skater& s = *skater_;
  if (transform().forward().y < -0.1f && crouching()) {
    releaseOllie();
    return;
  }
  const float speed = glm::length(s.Rigi->velocity());
  const float dt = scene().time().fixedDeltaTime;
  const glm::vec3 at = transform().position();
  glm::vec3 toEntry = randPosHoriz_ - Flat(at);
  const float c = SignedAngle(jibFor_, toEntry);
  if (glm::distance(at, targetLipPos_) < kSlideReach && std::fabs(c) > kSteepEntry) {
    randPosHoriz_ += jibFor_ * (speed * dt * 2.0f);
    toEntry = randPosHoriz_ - Flat(at);
  }
  const float angle = SignedAngle(traFor_, toEntry);
  const float lift = (oh - (targetRh - at.y)) * 0.5f / oh + 0.5f;
  targetLipPos_ = randPosHoriz_ - traFor_ * (speed * dt * kLeadSteps * lift);
  targetLipPos_.y = at.y;

  // Already closer than the lead: brake to shorten it.
  const State now = state();
  if (glm::length(Flat(targetLipPos_ - randPosHoriz_)) > glm::length(Flat(at - randPosHoriz_)) &&
      now != State::AIR && now != State::RANDING) {
    command_.push = {0.0f, -1.0f};
    return;
  }
  if (flgResetApproach_) {
    // The same rail again: swing wide first, away from the rail's side.
    if (speed < 3.0f) command_.push = {0.0f, 1.0f};
    else if (speed < 7.0f) command_.push = {c > 0.0f ? -0.2f : 0.2f, 0.8f};
    else command_.push = {c > 0.0f ? -1.0f : 1.0f, -0.3f};
    if (std::fabs(c) < kSwingLinedUp || glm::length(Flat(at) - randPosHoriz_) > kSwingReach) flgResetApproach_ = false;
    return;
  }
  if (angle < -5.0f) command_.push = {-1.0f, -0.3f};
  else if (angle < -2.0f) command_.push = {-0.2f, 0.8f};
  else if (angle <= 2.0f) command_.push = {0.0f, 1.0f};
  else if (angle <= 5.0f) command_.push = {0.2f, 0.8f};
  else command_.push = {1.0f, -0.3f};
}

void SkaterAI::updateRampApproach() {
  if (!targetJib_) return;
  const kt::Transform& ramp = targetJib_->transform();
  const float speed = glm::length(skater_->Rigi->velocity());
  const glm::vec3& p = targetJibPosition_;
  const float reach = jfo_ * ramp.lossyScale().z;
  const glm::vec3 front = p + jibFor_ * reach, back = p - jibFor_ * reach;
  const bool fromBack = Angle(traFor_, jibFor_) > 10.0f && speed > 1.0f;
  const glm::vec3 e = fromBack ? back : front;

  glm::vec3 level = transform().position();
  level.y = p.y;
  const float radJibfToAi = SignedAngle(jibFor_, level - e);
  glm::vec3 targetPos;
  if (std::cos(glm::radians(radJibfToAi)) > 0.0f) {
    // Ahead of the reference end: circle out to one side of the back.
    const glm::vec3 side = ramp.right() * (radius * 2.0f);
    targetPos = radJibfToAi > 0.0f ? back + side : back - side;
  } else {
    targetPos = fromBack ? back : targetLipPos_;
  }
  targetPos.y = 0.0f;

  // The approach circle in the ramp's frame: steer for the point where the bot's line meets it.
  const glm::quat rot = ramp.rotation();
  const float yaw = ramp.eulerAngles().y;
  const glm::vec3 local = glm::inverse(SkaterMath::YawRotation(yaw)) * (traPos_ - targetPos);
  const float radian = glm::degrees(std::atan2(local.x, local.z));
  const float degree = 180.0f - std::fabs(radian);
  const glm::vec3 tempToPos =
      targetPos + rot * glm::vec3(0.0f, traPos_.y - targetPos.y, -radius * std::tan(glm::radians(degree)));
  steerTowards(tempToPos);
}

void SkaterAI::updateNojibApproach() { steerTowards(glm::vec3(0.0f)); }
