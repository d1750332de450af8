// The bot's physics step: pause, stall recovery, grinding, the crouch watchdog, the step-up, wall
// avoidance, the obstacle search, the take-off and the approach; the landing callback and the pause.
#include "bots/SkaterAI.h"

#include "bots/BotMath.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"

using State = SkaterState::State;
using namespace BotMath;

namespace {
// Slower than this (and away from the start) counts as stalled.
constexpr float kStallSpeed = 2.0f;
constexpr float kStuckSpeed = 0.5f;
// The crouch escape: a hop backwards.
constexpr float kHopBack = 0.5f;
constexpr float kHopSpeed = 4.0f;
constexpr float kHopCharge = 0.8f;
// Within this of the grind end the bot ollies out.
constexpr float kGrindEndReach = 1.0f;
// Landed within this of the grind entry: the grind goes on, nothing to retarget.
constexpr float kOnRailReach = 2.0f;
const std::string kOllieWall = "ollieWall";
}  // namespace

std::string_view SkaterAI::IntentionName(Intention intention) {
  switch (intention) {
    case Intention::GRIND: return "GRIND";
    case Intention::AIR: return "AIR";
    case Intention::NOJIB: return "NOJIB";
    case Intention::WALL: return "WALL";
    case Intention::DANSA: return "DANSA";
    case Intention::NONE: break;
  }
  return "";
}

State SkaterAI::state() const { return skater_->skst ? skater_->skst->state : State::DEFAULT; }
bool SkaterAI::crouching() const { return state() == State::CROUCH; }

void SkaterAI::Init() {
  skater_ = GetComponent<Skater>();
  physics_ = &scene().System<kt::PhysicsWorld>();
  traPos_ = transform().position();
  traFor_ = Flat(transform().forward());
  setJibs();
  GetTarget();
  skater_->ActRanding = [this] { onRanding(); };
  initPos_ = traPos_;
  // The bot takes the sticks over where they are.
  command_.push = skater_->VecPush;
  command_.ollie = skater_->VecOllie;
}

void SkaterAI::ToFixedUpdate() {
  if (!skater_ || !skater_->Rigi) return;
  // The ollie stick stays where the last jump left it until the rider lands (onRanding) or falls.
  if (state() == State::FALLOVER) command_.ollie = glm::vec2(0.0f);
  if (!jibs_.empty()) drive();
  skater_->Drive(command_);
}

void SkaterAI::pressOllie() {
  command_.ollieHeld = true;
  command_.Press(RiderCommand::Button::OllieDown);
  skater_->Drive(command_);
  command_.ClearEdges();
}

void SkaterAI::move(RiderCommand::Button move, const glm::vec3& at, const glm::vec3& velocity) {
  command_.Move(move, at, velocity);
  skater_->Drive(command_);
  command_.ClearEdges();
}

void SkaterAI::releaseOllie(float charge) {
  command_.ollieHeld = false;
  command_.Press(RiderCommand::Button::OllieUp, charge);
  skater_->Drive(command_);
  command_.ClearEdges();
}

void SkaterAI::drive() {
  Skater& s = *skater_;
  kt::Rigidbody& body = *s.Rigi;
  if (onPause_) {
    const glm::vec3 v = body.velocity();
    if (onVelStop_ && glm::length(v) > 0.0f) move(RiderCommand::Button::MoveAt, glm::vec3(0.0f), {0.0f, v.y, 0.0f});
    return;
  }
  traPos_ = transform().position();
  traFor_ = Flat(transform().forward());
  const float speed = glm::length(body.velocity());

  if (state() == State::OLLIE) {
    // In the air: lean towards the rail's entry point, if there is one.
    if (randPosHoriz_ == kNoPos) {
      command_.push = glm::vec2(0.0f);
      return;
    }
    const glm::vec3 horiz = Flat(body.velocity());
    const glm::vec3 gtrv = Flat(randPosHoriz_ - traPos_);
    if (glm::length(horiz) > 0.0f && glm::length(gtrv) > 0.0f) {
      const float axisY = glm::cross(glm::normalize(horiz), glm::normalize(gtrv)).y;
      if (axisY > 0.1f) command_.push = {1.0f, 0.0f};
      else if (axisY < -0.1f) command_.push = {-1.0f, 0.0f};
    }
    return;
  }

  stallRecovery(speed);

  if (s.grind && s.grind->grindType != GrindType::NONE) {
    // Grinding: hold the charge, and ollie out near the far end.
    command_.push = glm::vec2(0.0f);
    if (s.TimeOllieBtn <= 0.6f) pressOllie();
    if (glm::distance(traPos_, grindEndPos_) < kGrindEndReach) {
      releaseOllie();
      GetTargetAir();
    }
    return;
  }

  const State now = state();
  if (now == State::CROUCH) {
    ++cntCrouch_;
  } else if (now == State::GRIND) {
    command_.push = glm::vec2(0.0f);
    return;
  } else {
    cntCrouch_ = 0;
  }
  // A crouch held this long goes off as an ollie.
  if (cntCrouch_ == kCrouchSteps && crouching()) releaseOllie();

  if (targetType_ == Intention::DANSA) {
    stepUp();
    return;
  }
  if (targetType_ == Intention::WALL) {
    wallAvoidance();
  } else if (speed > 0.1f) {
    obstacleSearch();
  }
  if (takeOff(glm::length(body.velocity()))) return;

  switch (targetType_) {
    case Intention::GRIND: updateRailApproach(); break;
    case Intention::AIR: updateRampApproach(); break;
    case Intention::NOJIB: updateNojibApproach(); break;
    default: break;
  }
}

void SkaterAI::stallRecovery(float speed) {
  if (cntStopping_ >= kStallSteps) {
    toInitPos();
    cntStopping_ = 0;
    if (crouching()) releaseOllie();
    flgResetApproach_ = false;
    faceOrigin();
    GetTarget();
  }
  if (speed < kStallSpeed && glm::distance(traPos_, initPos_) > 1.0f) {
    if (cntStopping_ < kStallSteps) ++cntStopping_;
    if (speed >= kStuckSpeed) return;
    switch (state()) {
      case State::PUSH:
      case State::RANDING: pressOllie(); break;
      case State::CROUCH: {
        // Stuck crouching against something: hop back off it.
        cntStopping_ = 0;
        const glm::vec3 forward = transform().forward();
        move(RiderCommand::Button::HopTo, transform().position() - forward * kHopBack, forward * -kHopSpeed);
        releaseOllie(kHopCharge);
        break;
      }
      default: break;
    }
  } else {
    cntStopping_ = 0;
  }
}

bool SkaterAI::takeOff(float speed) {
  const float lip = glm::distance(traPos_, targetLipPos_);
  if (lip >= speed / 1.5f) return false;
  if (command_.push != glm::vec2(0.0f)) {
    command_.push = glm::vec2(0.0f);
    if (!crouching()) pressOllie();
  }
  if (lip >= 1.0f || !crouching()) return false;
  // Every other jump, on average, spins with the ollie stick held right.
  if (kt::RandomOf(*this).Value() > 0.5f) command_.ollie = {1.8f, 0.0f};
  releaseOllie(kFullCharge);
  if (targetType_ == Intention::AIR) GetTargetAir();
  return true;
}

void SkaterAI::onRanding() {
  command_.ollie = glm::vec2(0.0f);
  const glm::vec3 entry{randPosHoriz_.x, targetRh, randPosHoriz_.z};
  if (glm::distance(transform().position(), entry) < kOnRailReach && targetType_ != Intention::AIR) return;
  const float roll = transform().eulerAngles().z;
  if ((roll > 60.0f && roll < 120.0f) || (roll > 240.0f && roll < 300.0f)) {
    // Landed against a wall: jump off it.
    pressOllie();
    Invoke(kOllieWall, 0.3f, [this] { ollieWall(); });
  } else {
    GetTarget();
  }
}

void SkaterAI::ollieWall() { releaseOllie(); }

void SkaterAI::faceOrigin() { move(RiderCommand::Button::Face, Flat(-transform().position())); }

void SkaterAI::toInitPos() {
  const glm::vec3 at = ProfileOf(*this).GetRandomPosition();
  traPos_ = at;
  if (skater_) move(RiderCommand::Button::PlaceAt, at);
}

void SkaterAI::ToPause(bool isStop) {
  onPause_ = true;
  if (!skater_) return;
  command_.push = glm::vec2(0.0f);
  move(RiderCommand::Button::Halt, glm::vec3(0.0f));
  onVelStop_ = isStop;
  if (isStop) move(RiderCommand::Button::MoveAt, glm::vec3(0.0f), glm::vec3(0.0f));
}

void SkaterAI::EndPause() {
  onPause_ = false;
  onVelStop_ = false;
  toInitPos();
}

void SkaterAI::ToState(State s) {
  if (skater_ && skater_->skst) skater_->skst->ToState(s, false);
}
