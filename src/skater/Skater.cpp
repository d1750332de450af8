// The riding step: pushing, steering by heading, braking, grip, wall bump, slope steering, ground alignment
// and the stance switch.
#include "skater/Skater.h"
#include "core/ProfileLink.h"

#include <cmath>

#include "core/DB.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

using State = SkaterState::State;
using namespace SkaterMath;

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kWorldDown{0.0f, -1.0f, 0.0f};
}  // namespace

void Skater::Awake() {
  Tra = &transform();
  Rigi = GetComponent<kt::Rigidbody>();
}

float Skater::Speed() const { return Rigi ? glm::length(Rigi->velocity()) : 0.0f; }

bool Skater::isCameraMode(SkaterCamera::ModeCamera mode) const {
  // Without a camera the rider is in the riding view.
  const auto current = cameraController ? cameraController->mode : SkaterCamera::ModeCamera::SKATE;
  return current == mode;
}

bool Skater::isGroundSurface(const kt::RaycastHit& h) const {
  return h.collider && SkaterTags::IsSurface(*h.gameObject());
}

const glm::quat& Skater::groundAligned(const kt::RaycastHit& surface) {
  q = FromToRotation(kWorldUp, surface.normal) * YawRotation(yy);
  return q;
}

void Skater::blendRotation(const glm::quat& target, float t) { Tra->SetRotation(Nlerp(Tra->rotation(), target, t)); }

void Skater::FixedUpdate() {
  const bool live = !IsOtherPeer && Rigi && skst;
  // The step's command: a bot's driver hands it now; the HUD has handed the player's before the step.
  if (live && IsAi && skai) skai->ToFixedUpdate();
  steerByCommand();
  if (!live || !staminaStep()) return;
  // A step taken over (exhausted, fallen, grinding, on foot) still follows the velocity, so that riding on
  // afterwards measures a sudden loss of speed from now, not from before the fall or the rail.
  if (skst->state == State::TIRED) {
    tiredStep();
    PreVel = Rigi->velocity();
    return;
  }
  if (!rideStepStart()) {
    PreVel = Rigi->velocity();
    return;
  }

  // Wall bump: a sudden loss of speed while riding level means a wall; bounce back from it.
  const State state = skst->state;
  glm::vec3 velocity = Rigi->velocity();
  if (state == State::IDLE || state == State::TURNRIGHT || state == State::TURNLEFT) {
    const glm::vec3 e = Tra->eulerAngles();
    if (glm::length(velocity) - glm::length(PreVel) < -2.0f && e.x < 1.0f && e.z < 1.0f) Rigi->AddForce(PreVel * -800.0f);
  }
  PreVel = velocity;

  pushStick(glm::length(velocity));
  slopeSteering(Speed());

  // Ground probe from the balance point along the rider's down axis.
  auto& physics = scene().System<kt::PhysicsWorld>();
  if (!physics.Raycast(CenterOfBalance->position(), -Tra->up(), hit, 100.0f)) {
    if (skst->state != State::AIR && skst->state != State::OLLIE) skst->ToState(State::AIR, false);
    onAirRotation(100.0f);
  } else if (SkaterTags::IsRideable(*hit.gameObject())) {
    const State s = skst->state;
    if (hit.distance > 1.2f || s == State::AIR || s == State::OLLIE || s == State::RUNJUMP || s == State::COFFINJUMP) {
      if (hit.distance > 1.5f) {
        if (s != State::OLLIE && s != State::RUNJUMP && s != State::COFFIN && s != State::COFFINJUMP)
          skst->ToState(State::AIR, false);
        if (s == State::COFFIN) skst->ToState(State::COFFINJUMP, false);
      }
      onAirRotation(hit.distance);
      return;
    }
    blendRotation(groundAligned(hit), 0.3f);
    DisHigh = 0.0f;
    if (std::isinf(yy)) kt::LogDebug("yy is infinity");
  }

  // Sideways grip: a board does not slide sideways.
  if (skst->state != State::AIR && skst->state != State::OLLIE) {
    const glm::vec3 right = Tra->right();
    const glm::vec3 v = Rigi->velocity();
    Rigi->SetVelocity(v - right * glm::dot(v, right));
  }
  stanceSwitchTest();
}

// Steps before the rider's own riding: timers, sound, and the steps that take over the whole riding step
// (fallen, grinding, on foot). False when the step ends here.
bool Skater::rideStepStart() {
  if (!IsAi && isCameraMode(SkaterCamera::ModeCamera::GACHA)) {
    // The trick draw shows the rider riding in circles; keep it inside the park.
    glm::vec3 p = Tra->position();
    if (p.x > 400.0f || p.x < -400.0f) p.x = -p.x;
    if (p.z > 400.0f || p.z < -400.0f) p.z = -p.z;
    if (p != Tra->position()) Tra->SetPosition(p);
  }

  const float dt = scene().time().fixedDeltaTime;
  if (TimeOllieBtn > 0.0f && TimeOllieBtn < 1.0f) TimeOllieBtn += 3.0f * dt;
  if (timeBufPush > 0.0f) timeBufPush -= dt;
  if (TimeBufWarp > 0.0f) TimeBufWarp -= dt;

  const float speed = Speed();
  rollingSound(speed);

  if (glm::length(Rigi->angularVelocity()) > 1.0f) {
    Rigi->SetAngularVelocity(glm::vec3(0.0f));
    kt::LogDebug("REMOVE ANGULAR VELOCITY");
  }

  const State state = skst->state;
  if (state == State::FALLOVER) {
    Rigi->SetVelocity(Rigi->velocity() / 1.05f);
    if (scene().System<kt::PhysicsWorld>().Raycast(CenterOfBalance->position(), kWorldDown, hitFO, 1.0f))
      Tra->SetRotation(groundAligned(hitFO));
    return false;
  }
  if (grind && grind->grindType != SkaterGrind::GrindType::NONE) {
    grind->OnGrind();
    if (!IsAi && sound) sound->switchGrind(speed);
    if (!IsAi && rumble) rumble->Grinding(speed);  // every step: the buzz follows the speed
    return false;
  }
  if (skrun && skrun->OnRun) {
    skrun->RunUpdate();
    return false;
  }
  return true;
}

void Skater::rollingSound(float speed) {
  if (IsAi || !sound) return;
  const State s = skst->state;
  float level = -1.0f;
  if (speed > 1.0f) {
    if (s == State::IDLE || s == State::PUSH || s == State::CROUCH || s == State::RANDING) level = speed;
    else if (s == State::TURNRIGHT || s == State::TURNLEFT) level = 1.3f * speed;
    else if ((s == State::COFFIN || s == State::COFFINRETURN) && DisHigh < 0.4f) level = speed;
  }
  sound->switchRide(level >= 0.0f, level >= 0.0f ? level : speed);
}

void Skater::pushStick(float speed) {
  if (glm::length(VecPush) <= 0.1f) {
    skst->ToDefault();
    return;
  }
  const float angle = StickAngle(VecPush);
  angleStickPush = angle;
  if (std::fabs(angle) < 30.0f) {
    skst->ToState(State::PUSH, false);
    yy += angle / 100.0f;
    if (skst->state == State::RUNJUMP) Rigi->AddForce(Tra->forward() * 10.0f);
    // Paddling with the hands while lying on the board.
    if (skst->state == State::COFFIN && speed < 10.0f) Rigi->AddForce(Tra->forward() * 100.0f);
  } else if ((angle > 150.0f || angle < -150.0f) && speed > 0.0f) {
    skst->ToState(State::BRAKE, false);
    if (skst->state != State::OLLIE && skst->state != State::RANDING) Rigi->SetVelocity(Rigi->velocity() / 1.1f);
  } else if (skst->state == State::OLLIE || skst->state == State::RUNJUMP) {
    // Steering in the air pushes sideways across the flight path.
    const glm::vec3 v = Rigi->velocity();
    if (glm::length(v) > 0.0f) {
      const glm::vec3 across = YawRotation(90.0f) * glm::normalize(v);
      Rigi->AddForce(across * (angle > 0.0f ? 200.0f : -200.0f));
    }
  } else {
    yy += angle / 50.0f;
    // In switched stance the model is mirrored, so the turn clips swap.
    const bool regular = Tra->localScale().x == 1.0f;
    skst->ToState((angle > 0.0f) == regular ? State::TURNRIGHT : State::TURNLEFT, false);
  }
  if (grind && grind->railSlowTime > 0.0f) grind->railSlowTime = 0.0f;
}

void Skater::slopeSteering(float speed) {
  const State s = skst->state;
  if (s != State::IDLE && s != State::PUSH && s != State::TURNRIGHT && s != State::TURNLEFT) return;
  // A board just put onto a rail keeps the heading the rail gave it until the grind begins.
  if (grind && grind->IsContactWaiting()) return;
  const glm::vec3 e = Tra->eulerAngles();
  transformInclinationX = SignedAngle(e.x);
  transformInclinationZ = SignedAngle(e.z);
  const float upY = Tra->up().y;
  if (std::fabs(transformInclinationX) >= std::fabs(transformInclinationZ)) return;
  // Riding across a bank turns the rider down the fall line: strongly when slow, weakly when fast.
  if (upY > 0.1f && upY < 0.9f) yy -= transformInclinationZ / (3.0f * speed + 1.0f);
  else if (upY >= -0.1f && upY <= 0.1f) yy -= transformInclinationZ / (20.0f * speed + 1.0f);
}

// A rider rolling backwards turns about to face the direction of travel.
void Skater::stanceSwitchTest() {
  const State s = skst->state;
  if (Speed() <= 0.01f || (s != State::IDLE && s != State::RANDING)) return;
  if (!IsAi && isCameraMode(SkaterCamera::ModeCamera::GACHA)) return;
  const float heading = glm::radians(Tra->eulerAngles().y);
  const float sn = std::sin(heading), cs = std::cos(heading);
  const glm::vec3 v = Rigi->velocity();
  bool backwards;
  if (std::fabs(v.x) > std::fabs(v.z)) backwards = (sn < 0.5f && v.x > 1.0f) || (sn > 0.5f && v.x < -1.0f);
  else backwards = (cs < -0.5f && v.z > 1.0f) || (cs > 0.5f && v.z < -1.0f);
  if (backwards) SwitchStance();
}

void Skater::SwitchStance() {
  const float d = yy < 180.0f ? 180.0f : -180.0f;
  yy += d;
  Tra->Rotate(kWorldUp, d);
  Tra->SetLocalScale(Tra->localScale().x != 1.0f ? glm::vec3(1.0f) : glm::vec3(-1.0f, 1.0f, 1.0f));
}

void Skater::PushKick() {
  if (timeBufPush > 0.0f) return;
  timeBufPush = 0.5f;
  const float s = Speed();
  if (!IsAi && sound) sound->pushAdjust(s);
  // Pushing tops out at 10; faster riding comes from slopes.
  if (s < 5.0f) Rigi->SetVelocity(Tra->forward() * 6.0f);
  else if (s < 11.0f) Rigi->SetVelocity(Tra->forward() * 10.0f);
}

void Skater::Coffin(bool isStart) {
  if (!skst) return;
  if (!isStart) {
    skst->ToState(State::COFFINRETURN, false);
    return;
  }
  const bool airborne = skst->state == State::OLLIE || skst->state == State::AIR;
  skst->ToState(airborne ? State::COFFINJUMP : State::COFFIN, false);
}

void Skater::Warp(const glm::vec3& topos) { Tra->SetPosition(topos); }

void Skater::SeekAndWarp(const glm::vec3& fromPos) {
  const std::vector<glm::vec3>& warps = ProfileOf(*this).WarpPositions;
  if (warps.size() < 2) {
    Rigi->AddForce({0.0f, 30000.0f, 0.0f});
    return;
  }
  // Warp points come in pairs: 2k and 2k+1 lead to each other. An unknown point leads to the first.
  long index = -1;
  for (size_t i = 0; i < warps.size(); ++i)
    if (warps[i] == fromPos) {
      index = static_cast<long>(i);
      break;
    }
  const long partner = index % 2 == 1 ? index - 1 : index + 1;
  if (partner >= 0 && partner < static_cast<long>(warps.size())) Warp(warps[static_cast<size_t>(partner)]);
}

glm::vec3 Skater::GetHorizVelocity() const {
  glm::vec3 v = Rigi ? Rigi->velocity() : glm::vec3(0.0f);
  v.y = 0.0f;
  return v;
}

glm::vec3 Skater::GetCenterOfBodyPosition() const { return Tra->position() + Tra->up() / 1.5f; }

void Skater::SoundPut(std::string_view clip, float v) {
  if (!IsAi && sound) sound->put(clip, v);
}

void Skater::SoundStop() {
  if (!IsAi && sound) sound->stop();
}

void Skater::notify(RideEvent event, const TrickInfo* trick) {
  if (OnRideEvent) OnRideEvent(event, trick);
}

void Skater::feel(SkaterRumble::Moment moment, float strength) {
  if (!IsAi && rumble) rumble->Felt(moment, strength);
}
