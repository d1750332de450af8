// Jumping, the air step, the balance test and the landing chain.
#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "core/ProfileLink.h"
#include "core/TrickInfo.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

using State = SkaterState::State;
using SpinType = Skater::SpinType;
using namespace SkaterMath;

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kWorldDown{0.0f, -1.0f, 0.0f};
// The trick that OllieBtnUp looks up when the rider jumps out of COFFIN; such a jump takes nothing
// from the trick queues.
constexpr int32_t kCoffinJumpTrick = 999;
// A landing this fast downwards (m/s) shakes the pad as hard as it goes; the landing clip's hard landing
// starts at 8.
constexpr float kHardestLanding = 12.0f;
// The board's slap on a landing: a drop off the kerb still clacks, the hardest landing slaps at full volume.
constexpr float kSoftestSlap = 0.4f;
// Maps the fastest descent to a strength from 0 to 1: -6 m/s gives 0.5, -12 or faster gives 1, and
// a landing while rising gives 0. Both the pad and the landing sound scale by it.
float LandingImpact(float lowestVy) { return std::clamp(-lowestVy / kHardestLanding, 0.0f, 1.0f); }
// Names of the delayed calls. Randing tests the first two with IsInvoking, so a landing chain
// under way is recognised by them.
const std::string kScoreEndTrick = "scoreEndTrick";
const std::string kPutScore = "putScore";
const std::string kShowJump = "showJump";

// Relies on the enum's numbering: from FRONT (3) upwards each kind contains a flip, while NONE,
// RIGHT and LEFT lie below it.
bool IsFlipKind(SpinType t) { return static_cast<int32_t>(t) >= static_cast<int32_t>(SpinType::FRONT); }

// The sector of the ollie stick's direction.
SpinType StickSector(float angle) {
  // 0 degrees is stick up and positive angles lean right. The four straight sectors are 60 degrees
  // wide and include their borders; the diagonals between them get 30 degrees, so 60 is RIGHT and
  // 59 is FRONTRIGHT.
  if (angle >= -30.0f && angle <= 30.0f) return SpinType::FRONT;
  if (angle > 30.0f && angle < 60.0f) return SpinType::FRONTRIGHT;
  if (angle >= 60.0f && angle <= 120.0f) return SpinType::RIGHT;
  if (angle > 120.0f && angle < 150.0f) return SpinType::BACKRIGHT;
  if (angle >= 150.0f || angle <= -150.0f) return SpinType::BACK;
  if (angle > -150.0f && angle < -120.0f) return SpinType::BACKLEFT;
  if (angle >= -120.0f && angle <= -60.0f) return SpinType::LEFT;
  return SpinType::FRONTLEFT;
}

// Which way a sector turns: +1, -1 or 0 for the flip and for the side spin.
int FlipSign(SpinType t) {
  switch (t) {
    case SpinType::FRONT: case SpinType::FRONTRIGHT: case SpinType::FRONTLEFT: return 1;
    case SpinType::BACK: case SpinType::BACKRIGHT: case SpinType::BACKLEFT: return -1;
    default: return 0;
  }
}
int SideSign(SpinType t) {
  switch (t) {
    case SpinType::RIGHT: case SpinType::FRONTRIGHT: case SpinType::BACKRIGHT: return 1;
    case SpinType::LEFT: case SpinType::FRONTLEFT: case SpinType::BACKLEFT: return -1;
    default: return 0;
  }
}

// A second push of the stick in the air: speeds a spin up in its own direction, or halves its way back.
float Steer(float rate, int sign, float power) {
  // The result replaces the rate, it is not added to it. With power 300, a rate of 100 pushed its
  // own way becomes 300, a rate of -200 pushed against becomes -50, and a spin started from 0 gets
  // 150.
  if (sign > 0) return rate > 0.0f ? power : rate + power / 2.0f;
  if (sign < 0) return rate < 0.0f ? -power : rate - power / 2.0f;
  return rate;
}
}  // namespace

void Skater::stopSparks() {
  if (grind) grind->StopSparks();
}

bool Skater::onFoot() const { return skrun && skrun->OnRun; }

// OllieBtnDown peeks with `advance` false and OllieBtnUp consumes with true, so the trick crouched
// for is the one jumped, unless the queue changes in between.
const TrickInfo* Skater::nextAirTrick(bool advance) {
  if (IsAi) {
    if (!queueBotAir || queueBotAir->empty()) return nullptr;
    // The list can be the player's queue, whose length is not tied to this counter, so the index
    // is wrapped before it is used as well as after it moves on.
    if (cntQueueBot >= static_cast<int32_t>(queueBotAir->size())) cntQueueBot = 0;
    const TrickInfo* trick = (*queueBotAir)[static_cast<size_t>(cntQueueBot)];
    if (advance && ++cntQueueBot >= static_cast<int32_t>(queueBotAir->size())) cntQueueBot = 0;
    return trick;
  }
  DBTrick& tricks = ProfileOf(*this).dbTrick;
  if (tricks.queueTrickA.empty()) return nullptr;
  return &tricks.GetTrickNextA(advance);
}

// Starts the charge. From COFFIN or on foot no trick is needed and the state stays as it is;
// otherwise the rider crouches, and without a trick the press is dropped before any charge is set.
void Skater::OllieBtnDown(const TrickInfo* trickInfo) {
  if (!skst) return;
  const State s = skst->state;
  if (s == State::AIR || s == State::OLLIE || s == State::FALLOVER || s == State::RUNJUMP || s == State::COFFINJUMP)
    return;
  if (s != State::COFFIN && !onFoot()) {
    if (!trickInfo) trickInfo = nextAirTrick(false);
    if (!trickInfo) return;  // no air trick to jump with
    IsNollie = trickInfo->Type == TrickInfo::TrickType::NOLLIE;
    skst->ToState(State::CROUCH, false);
    // The crouch pump.
    if (!IsAi && Speed() < 10.0f && isCameraMode(SkaterCamera::ModeCamera::SKATE))
      Rigi->SetVelocity(Rigi->velocity() * 1.2f);
  }
  if (grind && grind->railSlowTime > 0.0f) grind->railSlowTime = 0.0f;
  // Below the 0.7 that Ollie clamps to, so a quick tap still jumps with 70 % of the full force.
  TimeOllieBtn = 0.6f;
}

// The release means one of three things: in OLLIE it only adjusts the running spin, on foot it is
// a plain jump without trick or charge, and otherwise it pops the next trick and sets its spin
// from the stick.
void Skater::OllieBtnUp() {
  if (!skst) return;
  const State s = skst->state;
  if (s == State::FALLOVER || s == State::RUNJUMP || s == State::COFFINJUMP) return;
  stopSparks();

  if (s == State::OLLIE) {
    // A second release in the air: only the stick counts.
    if (glm::length(VecOllie) <= 0.3f) return;
    angleStickOllie = StickAngle(VecOllie);
    // Full power would take a stick length of 1.5. A length of 0.9 gives 0.6, which is 204 degrees
    // per second at the default spin_force of 340.
    spinPower = std::min(glm::length(VecOllie) / 1.5f, 1.0f);
    const float power = spin_force * spinPower;
    const SpinType sector = StickSector(angleStickOllie);
    spinForceFlip = Steer(spinForceFlip, FlipSign(sector), power);
    spinForceSide = Steer(spinForceSide, SideSign(sector), power);
    // The kind chosen first stays for the whole jump. onAirRotation turns only the axes belonging
    // to that kind, whatever rates are stored here.
    if (spinType == SpinType::NONE) spinType = sector;
    return;
  }

  if (onFoot()) {
    skst->ToState(State::RUNJUMP, false);
    Rigi->AddForce(kWorldUp * 15000.0f);
    return;
  }
  const TrickInfo* trick = s == State::COFFIN ? ProfileOf(*this).dbTrick.GetTrickInfo(kCoffinJumpTrick) : nextAirTrick(true);
  if (!trick) return;
  // Must come before the axes are taken below, because a nollie turns the rider about, and before
  // grindType is cleared, because Ollie reads it to choose the take-off sound.
  Ollie(*trick);
  if (score) score->SetTrick(*trick);
  if (!IsAi && skeui) skeui->SetTrick(*trick, score ? score->CurrentScore : 0.0f);
  notify(RideEvent::TrickSet, trick);

  if (glm::length(VecOllie) > 0.3f) {
    angleStickOllie = StickAngle(VecOllie);
    spinPower = std::min(glm::length(VecOllie) / 1.5f, 1.0f);
    const float power = spin_force * spinPower;
    const SpinType sector = StickSector(angleStickOllie);
    // Only the axes of the stick's sector are written; a rate preset by spinJump survives on the
    // other axis, and a stick near its centre leaves both the preset rates and the kind alone.
    if (const int flip = FlipSign(sector)) spinForceFlip = power * static_cast<float>(flip);
    if (const int side = SideSign(sector)) spinForceSide = power * static_cast<float>(side);
    spinType = sector;
  }
  axisAirUp = Tra->up();
  axisAirRight = Tra->right();
  if (grind) {
    grind->grindType = SkaterGrind::GrindType::NONE;
    grind->railSlowTime = 0.0f;
  }
}

// A nollie is jumped from the nose: turn about and mirror, so the nose leads as the tail would.
void Skater::turnAboutForNollie() {
  // The heading has to turn together with the transform: ground alignment is built from yy and
  // would otherwise swing the rider back.
  yy += 180.0f;
  Tra->Rotate(kWorldUp, 180.0f);
  const glm::vec3 scale = Tra->localScale();
  Tra->SetLocalScale({-scale.x, scale.y, scale.z});
}

void Skater::Ollie(const TrickInfo& trickInfo) {
  skst->TrickName = trickInfo.MotionName;
  // Read before ToState below replaces the state.
  const bool inCoffin = skst->state == State::COFFIN;
  IsNollie = !inCoffin && trickInfo.Type == TrickInfo::TrickType::NOLLIE;
  if (IsNollie) turnAboutForNollie();
  const bool offGrind = grind && grind->grindType != SkaterGrind::GrindType::NONE;
  skst->ToState(inCoffin ? State::COFFINJUMP : State::OLLIE, false);

  if (IsOnSide(Tra->eulerAngles().z)) {
    // Riding a wall: jump off it, whatever the charge.
    Rigi->AddForce(Tra->up() * 8000.0f + kWorldUp * 4000.0f);
  } else {
    // The charge scales the force in the next branch. At vy 0 the force is 18000 at full charge
    // and 12600 at 0.7; at full charge, falling at 5 m/s raises it to 22500, and rising at 10 m/s
    // or more leaves 9000.
    TimeOllieBtn = inCoffin ? 0.7f : std::clamp(TimeOllieBtn, 0.7f, 1.0f);
    // Jumping while rising is weaker, while falling stronger.
    const float vy = Rigi->velocity().y;
    Rigi->AddForce(kWorldUp * (9000.0f + 900.0f * std::max(0.0f, 10.0f - vy)) * TimeOllieBtn);
  }
  if (offGrind) SoundPut("railto", 1.0f);
  else if (!inCoffin) SoundPut("ollie", 0.5f);
  feel(SkaterRumble::Moment::Pop);
}

// Presets the spin, then jumps through the normal release. Airborne states are refused first, as
// OllieBtnUp would take the call in OLLIE for a second release. A zero rate means that axis is
// left untouched.
void Skater::spinJump(SpinType type, float side, float flip) {
  const State s = skst ? skst->state : State::DEFAULT;
  if (!skst || s == State::AIR || s == State::OLLIE || s == State::RUNJUMP || s == State::COFFINJUMP) return;
  spinType = type;
  if (side != 0.0f) spinForceSide = side;
  if (flip != 0.0f) spinForceFlip = flip;
  OllieBtnUp();
}

void Skater::SpinRight() { spinJump(SpinType::RIGHT, spin_force, 0.0f); }
void Skater::SpinBack() { spinJump(SpinType::BACK, 0.0f, -spin_force); }
void Skater::SpinBackRight() { spinJump(SpinType::BACKRIGHT, spin_force, -spin_force); }

void Skater::rotateSide(float dt) {
  const float step = spinForceSide * dt;
  // Turns about the body's centre rather than the board. yy takes the same step, so aligning with
  // the ground later keeps the heading the spin has reached.
  Tra->RotateAround(GetCenterOfBodyPosition(), Tra->up(), step);
  yy += step;
  if (score) score->SetSpin(step, false);
}

void Skater::rotateFlip(float dt) {
  const float step = spinForceFlip * dt;
  // After a nollie's turn about, the right axis points the opposite way, so the negated step keeps
  // the flip going the same way relative to the travel.
  Tra->RotateAround(GetCenterOfBodyPosition(), axisAirRight, IsNollie ? -step : step);
  if (score) score->SetSpin(step, true);
}

// One physics step of flight: turn by the current rates, refine the height with probes, align the
// board with what lies ahead, then land once the height is under 0.4. `dis` is the height used
// when no probe finds ground.
void Skater::onAirRotation(float dis) {
  if (skst->state == State::RANDING) return;
  const float dt = scene().time().fixedDeltaTime;
  const bool coffinJump = skst->state == State::COFFINJUMP;
  switch (spinType) {
    case SpinType::NONE: break;
    case SpinType::RIGHT:
    case SpinType::LEFT:
      rotateSide(dt);
      // Drag proportional to the rate: about 61 % of it is left after one second, and it stops
      // acting at 10 degrees per second.
      if (std::fabs(spinForceSide) > 10.0f) spinForceSide -= 0.5f * spinForceSide * dt;
      break;
    case SpinType::FRONT:
    case SpinType::BACK:
      if (coffinJump) break;
      rotateFlip(dt);
      if (std::fabs(spinForceFlip) > 10.0f) spinForceFlip -= 0.5f * spinForceFlip * dt;
      break;
    default:  // the diagonal kinds
      if (coffinJump) break;
      rotateFlip(dt);
      rotateSide(dt);
      if (spinForceSide > 0.0f) spinForceSide -= 0.5f * spinForceSide * dt;
      if (spinForceFlip < 0.0f) spinForceFlip -= 0.5f * spinForceFlip * dt;
      break;
  }
  DisHigh = dis;

  // Probes towards the landing surface.
  auto& physics = scene().System<kt::PhysicsWorld>();
  const glm::vec3 velocity = Rigi->velocity();
  const float speed = glm::length(velocity);
  const glm::vec3 direction = speed > 0.0f ? velocity / speed : glm::vec3(0.0f);
  auto alongPath = [&]() {
    return speed > 0.0f && physics.Raycast(UnderOfBalance->position(), direction, airHit_, 8.0f);
  };
  // A flipping board is not levelled towards the surface, since that would fight the flip. It is
  // tested for a bad touch-down instead; if TouchBalance makes the rider fall, the Randing call
  // below returns at once on FALLOVER.
  if (IsFlipKind(spinType)) {
    if (physics.Raycast(CenterOfBalance->position(), kWorldDown, airHit_, 1.2f)) {
      if (isGroundSurface(airHit_)) {
        TouchBalance();
        DisHigh = airHit_.distance;
      }
    } else if (alongPath() && isGroundSurface(airHit_)) {
      DisHigh = airHit_.distance;
    }
  } else if (!alongPath()) {
    // Nothing ahead: level the board out slowly while flying.
    if (speed > 1.0f && direction.y < 0.98f && DisHigh > 0.1f) blendRotation(YawRotation(yy), 0.02f);
  } else if (isGroundSurface(airHit_)) {
    // The blend weight is 0.2 / DisHigh: 0.1 at 2 m and 0.5 at 0.4 m. Surfaces steeper than about
    // 66 degrees are matched only while the path is not dropping steeply.
    DisHigh = airHit_.distance;
    // The nearer the surface, the harder the board turns to meet it.
    if ((direction.y > -0.2f || airHit_.normal.y > 0.4f) && DisHigh > 0.1f)
      blendRotation(groundAligned(airHit_), std::min(1.0f, 0.2f / DisHigh));
  }

  // Rising straight up a vertical ramp: come back down onto it.
  if (speed > 1.0f && direction.y > 0.98f && direction.y < 1.0f) Rigi->SetVelocity({0.0f, velocity.y, 0.0f});
  // Being this low is not enough to land: Randing refuses while the rider climbs faster than 3
  // m/s, which covers the moment after take-off.
  if (DisHigh < 0.4f) Randing();
}

void Skater::TouchBalance() {
  if (!skst) return;
  const glm::vec3 e = Tra->eulerAngles();
  // Level in both pitch and roll means the board is under the rider, so there is nothing to
  // correct or punish.
  if (!IsTilted(e.x) && !IsTilted(e.z)) return;
  if (!scene().System<kt::PhysicsWorld>().Raycast(CenterOfBalance->position(), kWorldDown, airHit_, 0.8f)) return;
  if (skst->state != State::OLLIE) {
    // Tilted but not jumping (sliding up a wall, landing from a roll-in): lift clear of the surface.
    Tra->SetPosition(Tra->position() + (Tra->up() + kWorldUp) / 4.0f);
    return;
  }
  // Laid along the surface just probed before falling, so the fall starts from the ground's slope
  // and not from the middle of a flip.
  Tra->SetRotation(groundAligned(airHit_));
  Fall();
}

void Skater::Fall() {
  if (!skst) return;
  skst->ToState(State::FALLOVER, false);
  spinForceSide = spinForceFlip = 0.0f;
  TimeOllieBtn = 0.0f;
  VecOllie = glm::vec2(0.0f);
  stopSparks();
  if (!IsAi && skeui) {
    // The HUD is given the lost score here, before the score is reset below.
    skeui->RemoveScore();
    skeui->PutBail(score ? score->CurrentScore : 0.0f);
  }
  if (score) score->Reset();
  feel(SkaterRumble::Moment::Fall);
  notify(RideEvent::Fall);
}

void Skater::Randing() {
  if (!skst || !Rigi) return;
  const State s = skst->state;
  if (s == State::RANDING || s == State::FALLOVER || s == State::RUNRANDING) return;
  const float vy = Rigi->velocity().y;
  // The state does not change until putScore runs, so the pending calls are what stops later
  // physics steps from starting the landing chain again.
  if (vy > 3.0f || IsInvoking(kScoreEndTrick) || IsInvoking(kPutScore)) return;
  // Keeps the fastest descent seen, because the velocity at this step may already have been
  // reduced by the contact.
  skst->VelRandY = std::min(skst->VelRandY, vy);
  DisHigh = 0.0f;
  spinType = SpinType::NONE;
  spinForceSide = spinForceFlip = 0.0f;
  TimeOllieBtn = 0.0f;
  VecOllie = glm::vec2(0.0f);
  Rigi->SetAngularVelocity(glm::vec3(0.0f));
  stopSparks();
  Invoke(kScoreEndTrick, 0.03f, [this] { scoreEndTrick(); });
  if (IsNollie) {
    // Undoes the sense of the turn about at take-off: the rider lands with the stance switched,
    // and clearing IsNollie keeps it to once per jump.
    SwitchStance();
    IsNollie = false;
  }
  feel(SkaterRumble::Moment::Landing, LandingImpact(skst->VelRandY));
  notify(RideEvent::Landing);
  if (ActRanding) ActRanding();
}

void Skater::scoreEndTrick() {
  // A rail caught within the 0.03 s after touch-down ends the chain here, so the score is neither
  // closed nor put and keeps building.
  if (grind && grind->grindType != SkaterGrind::GrindType::NONE) return;  // the run goes on along the rail
  if (!IsAi && skeui && score && score->CurrentScore > 0.0f) {
    DBTrick& tricks = ProfileOf(*this).dbTrick;
    // The jump's state still stands at this point, as the landing state is entered only in
    // putScore; that is how a coffin jump is told apart.
    const TrickInfo* next = skst->state == State::COFFINJUMP ? tricks.GetTrickInfo(kCoffinJumpTrick)
                            : tricks.queueTrickA.empty()     ? nullptr
                                                             : &tricks.GetTrickNextNext();
    if (next) skeui->SetTrickNext(*next);
  }
  if (score) score->EndTrick();
  Invoke(kPutScore, 0.03f, [this] { putScore(); });
}

void Skater::putScore() {
  // Taken before ToState, like the impact, so the choice of landing state and sound rests on how
  // the rider came down.
  const bool walking = onFoot();
  const float impact = LandingImpact(skst->VelRandY);  // read before the landing state clears it
  skst->ToState(walking ? State::RUNRANDING : State::RANDING, false);
  if (!score) return;
  score->PutScore();
  if (!IsAi && skeui) skeui->PutScore(score->IsSmooth, score->CurrentBonus, score->CurrentScore);
  notify(RideEvent::ScorePut);
  score->Reset();
  // The slap runs from 0.4 to 1: landing at 6 m/s gives an impact of 0.5 and a volume of 0.7.
  // Smooth and on-foot landings use fixed volumes.
  if (score->IsSmooth) SoundPut("randingForward", 0.2f);
  else if (walking) SoundPut("rand", 0.8f);
  else SoundPut("randing", kSoftestSlap + (1.0f - kSoftestSlap) * impact);
}

void Skater::receiveScore(float sc) {
  if (score) score->ReceivePeerScore(sc);
}

// Plays a named trick without queue, charge or score: crouch, then after a short delay a small
// fixed hop. Refused during OLLIE or GRIND.
void Skater::ShowTrick(const std::string& name, bool isn) {
  if (!skst || skst->state == State::OLLIE || skst->state == State::GRIND) return;
  skst->TrickName = name;
  IsNollie = isn;
  skst->ToState(State::CROUCH, false);
  Invoke(kShowJump, isn ? 0.4f : 0.3f, [this] {
    // IsNollie is read when the delay ends, not when the trick was asked for, and the turn comes
    // before the jump state as in Ollie.
    if (IsNollie) turnAboutForNollie();
    skst->ToState(State::OLLIE, false);
    SoundPut("ollie", 0.5f);
    Rigi->AddForce(kWorldUp * 1700.0f);
  });
}

void Skater::ShowTrickGrind(const std::string& name) {
  if (!skst || skst->state == State::OLLIE || skst->state == State::GRIND) return;
  // The hop itself always uses the plain ollie motion; the requested name goes to GrindName.
  skst->TrickName = "Ollie";
  skst->GrindName = name;
  skst->ToState(State::CROUCH, false);
  Invoke(kShowJump, 0.3f, [this] {
    skst->ToState(State::OLLIE, false);
    Rigi->AddForce(kWorldUp * 1500.0f);
  });
}
