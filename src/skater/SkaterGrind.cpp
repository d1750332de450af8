#include "skater/SkaterGrind.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "core/TrickInfo.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/NoseTailCol.h"
#include "skater/Skater.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"
#include "skater/Sparks.h"

using State = SkaterState::State;

namespace {
constexpr int32_t kCoffinSlideTrick = 998;
constexpr float kAlignedBoard = 25.0f;     // board within this of its travel (or of its reverse): aligned
constexpr float kCentredContact = 0.2f;    // a board this near the contact point slides on its middle
constexpr float kRunOut = 1.0f;            // run-out timer on leaving a rail…
constexpr float kRunOutEnd = 0.9f;         // …of which the first 0.1 s keep the grind going
constexpr float kSpeedChangeLock = 3.0f;   // a rail's speed change is applied at most this often, seconds
constexpr float kBoostSpeed = 15.0f;
constexpr float kBoostPerStep = 1.04f;
constexpr float kStallSpeed = 0.5f;
constexpr float kStallTime = 1.0f;
constexpr float kNoGrindAfterStall = 1.0f;
constexpr float kLevelDeck = 0.98f;        // up.y of a board (and of a surface) within about 11° of level
constexpr float kRidingReach = 1.2f;       // the riding probe's reach: a surface this near is under the board
// A contact waits for the rail's first report this many physics steps, renewed by every report of a rail
// the rider may grind; a rail that stops reporting (another rider came by, or it was removed) lets go.
constexpr int kContactWaitSteps = 2;

float Wrap360(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

// Whether `heading` lies in the half turn after `from` (strictly between from and from + 180).
bool InHalfTurnAfter(float heading, float from) {
  const float d = Wrap360(heading - from);
  return d > 0.0f && d < 180.0f;
}

// Angle between two directions, degrees; 0 when either is zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}
}  // namespace

std::string_view SkaterGrind::TypeName(GrindType type) {
  switch (type) {
    case GrindType::EDGE: return "EDGE";
    case GrindType::PIPE: return "PIPE";
    case GrindType::RAIL: return "RAIL";
    case GrindType::BOOST: return "BOOST";
    default: return "NONE";
  }
}

void SkaterGrind::Init() {
  skater = GetComponent<Skater>();
  auto sensor = [this](const char* name) -> NoseTailCol* {
    kt::GameObject* end = gameObject().FindChild(name);
    return end ? end->GetComponent<NoseTailCol>() : nullptr;
  };
  noseCol = sensor("colNose");
  tailCol = sensor("colTail");
  for (size_t i = 0; i < sparks.size(); ++i) {
    kt::GameObject* effect = gameObject().FindChild(kSparkEffectNames[i]);
    sparks[i] = effect ? effect->GetComponent<Sparks>() : nullptr;
  }
  contactWait_ = 0;
  StopSparks();
}

// The board stands level on a level surface within the riding probe's reach: a deck (or the floor).
bool SkaterGrind::onDeck() {
  const kt::Transform& t = skater->transform();
  if (t.up().y <= kLevelDeck) return false;
  auto& physics = skater->scene().System<kt::PhysicsWorld>();
  return physics.Raycast(skater->CenterOfBalance->position(), -t.up(), probe_, kRidingReach) &&
         probe_.normal.y > kLevelDeck;
}

bool SkaterGrind::onFoot() const { return skater && skater->skrun && skater->skrun->OnRun; }

bool SkaterGrind::IsGrind(float rail_rot, GrindType newtype) {
  if (!skater || !skater->Rigi || !skater->skst) return false;
  const glm::vec3 v = skater->Rigi->velocity();
  const float speed = glm::length(v);
  if (speed < 1.0f || onFoot() || timeNoGrind > 0.0f) return false;
  const float r = glm::radians(rail_rot);
  const glm::vec3 side(std::sin(r), 0.0f, std::cos(r));
  const float against = glm::dot(v, side);
  // Crossing the rail at more than 30° is no grind.
  if (speed < 2.0f * std::fabs(against)) return false;

  float roll = 0.0f;
  if (newtype == GrindType::PIPE) {
    // A lip is met side-on, coming up the transition: not falling fast, not flying up, mostly along it.
    const float d = std::round(v.y);
    const glm::vec3 along(side.z, 0.0f, -side.x);
      if (d < -1.0f || d > 5.0f || std::fabs(against) > 5.0f || std::fabs(glm::dot(v, along)) < std::fabs(against))
      return false;
    // A board standing level on a deck is beside the lip, not coming up the transition to it.
    if (grindType == GrindType::NONE && onDeck()) return false;
    roll = skater->transform().eulerAngles().z;
  }
  // Only an accepted rail takes over the rail the rider may already be grinding.
  sideDir = side;
  againstSpeed = against;
  tendGrindZ = roll;
  railRot = rail_rot;
  return true;
}

// The grind trick by how the board meets the rail: along it (0), or across it on its middle (3), its
// tail (2) or its nose (1).
const TrickInfo* SkaterGrind::chooseTrick(const glm::vec3& point) const {
  DBTrick& tricks = ProfileOf(*this).dbTrick;
  const State s = skater->skst->state;
  if (s == State::COFFIN || s == State::COFFINJUMP) {
    skater->SoundPut("edge", 1.0f);
    return tricks.GetTrickInfo(kCoffinSlideTrick);
  }
  const kt::Transform& t = skater->transform();
  glm::vec3 travel = skater->Rigi->velocity();
  travel.y = 0.0f;
  const float a = AngleBetween(travel, t.forward());
  int32_t code = 0;
  if (a > kAlignedBoard && a < 180.0f - kAlignedBoard) {
    const bool nose = noseCol && noseCol->IsTouched, tail = tailCol && tailCol->IsTouched;
    if (glm::distance(t.position(), point) <= kCentredContact || nose == tail) code = 3;
    else code = tail ? 2 : 1;
  }
  return &tricks.GetTrickNextG(code);
}

void SkaterGrind::SetRailContactPoint(const glm::vec3& point, GrindType newtype) {
  if (!skater || !skater->skst || !skater->Rigi) return;
  if (grindType != GrindType::NONE || contactWait_ > 0 || onFoot() || railSlowTime > 0.0f || timeNoGrind > 0.0f) return;
  const State s = skater->skst->state;
  if (timeBufRailExit > 0.0f && (s == State::IDLE || s == State::AIR)) return;
  // A fresh contact chooses its trick; one made during a run-out keeps the rail's before.
  if (timeBufRailExit <= 0.0f) currentTrick = chooseTrick(point);
  if (!currentTrick) return;

  skater->transform().SetPosition(point);
  contactWait_ = kContactWaitSteps;
  if (newtype == GrindType::PIPE) turnSideOn();
  if (timeBufAccelRail <= 0.0f) {
    changeSpeed(newtype);
    timeBufAccelRail = kSpeedChangeLock;
  }

  skater->skst->GrindName = currentTrick->MotionName;
  if (skater->score) skater->score->SetTrick(*currentTrick);
  if (!skater->IsAi && skater->skeui) skater->skeui->SetTrick(*currentTrick, skater->score ? skater->score->CurrentScore : 0.0f);
  if (skater->OnRideEvent) skater->OnRideEvent(Skater::RideEvent::TrickSet, currentTrick);
}

// A pipe's lip is ridden side-on: the heading turns to whichever way along the lip is nearer.
void SkaterGrind::turnSideOn() {
  const float heading = Wrap360(skater->yy);
  skater->yy = Wrap360(InHalfTurnAfter(heading, railRot) ? railRot + 90.0f : railRot - 90.0f);
}

void SkaterGrind::changeSpeed(GrindType type) {
  kt::Rigidbody& body = *skater->Rigi;
  const glm::vec3 v = body.velocity();
  switch (type) {
    case GrindType::PIPE: body.SetVelocity(v / 1.01f); break;
    case GrindType::BOOST: {
      const float speed = glm::length(v);
      if (speed > 0.0f && speed < kBoostSpeed) body.SetVelocity(v * (kBoostSpeed / speed));
      break;
    }
    case GrindType::RAIL: body.SetVelocity(v * 1.4f); break;
    case GrindType::EDGE: body.SetVelocity(v * 1.2f); break;
    case GrindType::NONE: break;
  }
}

void SkaterGrind::OnRail(GrindType type) {
  if (!skater || !skater->skst || !skater->Rigi) return;
  if (contactWait_ > 0) contactWait_ = kContactWaitSteps;
  if (skater->skst->state == State::OLLIE) {
    // A jump onto a rail shows part of its trick first; a lip is never met from a jump.
    if (type == GrindType::PIPE || skater->skst->GetClipTime() < 0.3f) return;
  }
  if (onFoot() || timeNoGrind > 0.0f) return;
  grindType = type;
  contactWait_ = 0;
  sparksBySpeed(glm::length(skater->Rigi->velocity()));
  skater->skst->ToState(State::GRIND, false);
}

void SkaterGrind::sparksBySpeed(float speed) {
  int size = -1;
  if (speed > 18.0f) size = LARGE;
  else if (speed > 10.0f) size = MEDIUM;
  else if (speed > 3.0f) size = SMALL;
  for (int i = 0; i < static_cast<int>(sparks.size()); ++i) {
    Sparks* effect = sparks[static_cast<size_t>(i)];
    if (!effect) continue;
    if (i != size) effect->Stop();
    else if (!effect->isPlaying()) effect->Play();
  }
}

void SkaterGrind::OnGrind() {
  if (!skater || !skater->skst || !skater->Rigi) return;
  if (skater->skst->state == State::OLLIE || onFoot()) return;
  Skater& rider = *skater;
  kt::Transform& t = rider.transform();
  kt::Rigidbody& body = *rider.Rigi;
  const float dt = scene().time().fixedDeltaTime;

  // Slide along the rail: nothing of the velocity crosses it.
  glm::vec3 v = body.velocity();
  againstSpeed = glm::dot(v, sideDir);
  v -= sideDir * againstSpeed;
  t.SetLocalEulerAngles({0.0f, rider.yy, tendGrindZ});
  if (grindType == GrindType::BOOST) v *= kBoostPerStep;
  // Held on a pipe's lip: neither climbing off nor dropping in.
  if (tendGrindZ != 0.0f) v.y = std::clamp(v.y, -0.1f, 0.1f);
  body.SetVelocity(v);

  stall(dt);
  if (grindType == GrindType::PIPE) pipeSteering();

  auto& physics = scene().System<kt::PhysicsWorld>();
  if (physics.Raycast(rider.CenterOfBalance->position(), -t.up(), probe_, 100.0f) && probe_.distance <= kRidingReach) {
    const kt::GameObject& below = *probe_.gameObject();
    if (SkaterTags::IsJib(below) || below.CompareTag(SkaterTags::kGrindCollider)) {
      rider.blendRotation(rider.groundAligned(probe_), 0.3f);
      rider.DisHigh = 0.0f;
    }
  }

  if (timeBufRailExit <= kRunOutEnd) {
    // The rail trigger renews the grind before the next step while the rider stays on the rail.
    grindType = GrindType::NONE;
    StopSparks();
  } else if (rider.skst->state == State::COFFIN) {
    rider.skst->ToState(State::COFFINJUMP, false);
    rider.SoundPut("railto", 1.0f);
  } else {
    rider.skst->ToState(State::AIR, false);
  }
}

// Standing still on a rail for more than a second: the rider hops off it (or, on a lip, turns to drop
// back in), and no rail takes it for a second.
void SkaterGrind::stall(float dt) {
  Skater& rider = *skater;
  kt::Transform& t = rider.transform();
  if (glm::length(rider.Rigi->velocity()) >= kStallSpeed || t.up().y <= 0.9f) return;
  railSlowTime += dt;
  if (railSlowTime <= kStallTime) return;
  rider.yy = Wrap360(rider.yy);
  const bool left = !InHalfTurnAfter(rider.yy, railRot);
  if (grindType == GrindType::PIPE) {
    t.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), left ? -60.0f : 60.0f);
    rider.yy = t.eulerAngles().y;
  } else {
    rider.yy = railRot + (left ? -30.0f : 30.0f);
    rider.Rigi->AddForce({sideDir.x * 5000.0f, 8000.0f, sideDir.z * 5000.0f});
    rider.skst->ToState(State::OLLIE, false);
  }
  timeNoGrind = kNoGrindAfterStall;
  timeBufRailExit = 0.0f;
}

// On a lip the push stick pushes the rider off it, to either side.
void SkaterGrind::pipeSteering() {
  Skater& rider = *skater;
  if (glm::length(rider.VecPush) <= 0.1f) return;
  railSlowTime = 0.0f;
  const float a = SkaterMath::StickAngle(rider.VecPush);
  if (!((a > 30.0f && a < 150.0f) || (a < -30.0f && a > -150.0f))) return;
  rider.yy += a / 50.0f;
  glm::vec3 across = rider.transform().right();
  across.y = 0.0f;
  rider.Rigi->AddForce(across * (a < 0.0f ? -5000.0f : 5000.0f));
  rider.skst->ToState(State::OLLIE, false);
}

void SkaterGrind::ExitRail(GrindType type) {
  contactWait_ = 0;
  if (timeNoGrind > 0.0f) return;
  StopSparks();
  if (!skater || !skater->skst) return;
  const State s = skater->skst->state;
  if (s == State::COFFIN || s == State::GRIND) {
    grindType = type;
    timeBufRailExit = kRunOut;
  }
}

void SkaterGrind::StopSparks() {
  for (Sparks* effect : sparks)
    if (effect) effect->Stop();
}

void SkaterGrind::ResetOneTrick() { StopSparks(); }

void SkaterGrind::FixedUpdate() {
  if (contactWait_ > 0) --contactWait_;
}

void SkaterGrind::Update() {
  const float dt = scene().time().deltaTime;
  for (float* timer : {&timeNoGrind, &timeBufRailExit, &timeBufAccelRail})
    if (*timer > 0.0f) *timer -= dt;
}

