// The rider as the screens see it: the named queries and stops over its parts.
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterState.h"

using State = SkaterState::State;

// Stance is read from the x scale: exactly 1 is the normal stance, and any other value, such as a
// mirrored -1, counts as switch.
bool Skater::IsSwitchStance() const { return transform().localScale().x != 1.0f; }

bool Skater::IsTired() const { return skst && skst->state == State::TIRED; }

// Spin is left alone; HoldStill clears that too.
void Skater::StopSliding() {
  if (Rigi) Rigi->SetVelocity(glm::vec3(0.0f));
}

void Skater::HoldStill() {
  if (!Rigi) return;
  Rigi->SetVelocity(glm::vec3(0.0f));
  Rigi->SetAngularVelocity(glm::vec3(0.0f));
}

void Skater::InitStepPlate() {
  if (skrun) skrun->InitStepPlate();
}

void Skater::StopForCapture(bool isStop) {
  if (skst) skst->StopForCapture(isStop);
}

// Wider than airborne: it spans the crouch before take-off to the landing or fall. `skst` must be
// set, as it is here and in the two queries below.
bool Skater::IsInJump() const {
  const State s = skst->state;
  return s == State::CROUCH || s == State::OLLIE || s == State::AIR || s == State::RANDING || s == State::FALLOVER;
}

bool Skater::IsCrouchedPast(float seconds) const {
  return skst->state == State::CROUCH && skst->GetClipTime() > seconds;
}

// Both bounds are exclusive: with 0.2 and 0.5, a clip time of exactly 0.2 gives false.
bool Skater::IsPoppingBetween(float from, float to) const {
  if (skst->state != State::OLLIE) return false;
  const float t = skst->GetClipTime();
  return t > from && t < to;
}
