/*
 * A run opens with the first SetTrick, which records where, how fast and how high it began; later
 * tricks add their value, SetSpin adds rotation and Update widens the height range. EndTrick notes
 * whether the rider is heading down, and PutScore tests that again before multiplying the sum and
 * banking it. PutScore leaves the run open, so Reset has to follow, or another PutScore would
 * multiply and bank the same sum again.
 */
#include "skater/SkaterScore.h"
#include "core/ProfileLink.h"

#include <cmath>

#include <glm/glm.hpp>

#include "core/BotInfo.h"
#include "core/DB.h"
#include "core/TrickInfo.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterState.h"

using State = SkaterState::State;

float SkaterScore::getRatioByBotClass(std::string_view className) {
  if (className == "F") return 1.0f;
  if (className == "E") return 1.4f;
  if (className == "D") return 2.2f;
  if (className == "C") return 3.0f;
  if (className == "B") return 3.8f;
  if (className == "A") return 4.5f;
  if (className == "S") return 5.0f;
  // Any other text, a lower-case letter included, earns less than class F.
  return 0.8f;
}

void SkaterScore::Init() { skater = GetComponent<Skater>(); }

bool SkaterScore::scoringApplies() const { return skater && (!skater->IsAi || OnBattle); }

glm::vec3 SkaterScore::velocity() const { return skater && skater->Rigi ? skater->Rigi->velocity() : glm::vec3(0.0f); }

bool SkaterScore::movingDown() const {
  const glm::vec3 v = velocity();
  const float speed = glm::length(v);
  // Testing the speed first avoids a division by zero; the limit is about 8.6 degrees below level.
  return speed > 0.0f && v.y / speed < -0.15f;
}

// Reads skater unchecked, so scoringApplies has to be tested before the call.
float SkaterScore::trickValue(const TrickInfo& trickInfo) const {
  if (!skater->IsAi) return static_cast<float>(ProfileOf(*this).dbTrick.GetScore(trickInfo.ID));
  // A battle's bot rides at the class it was given for the field (DB::BattleBotClass).
  return static_cast<float>(trickInfo.Score) * getRatioByBotClass(skater->UserClass);
}

void SkaterScore::SetTrick(const TrickInfo& trickInfo) {
  if (!scoringApplies()) return;
  if (!onCount) {
    onCount = true;
    posCountStart = transform().position();
    entrySpeed = glm::length(velocity());
    highAir = lowAir = posCountStart.y;
  }
  float value = trickValue(trickInfo);
  if (trickInfo.Type == TrickInfo::TrickType::GRIND) {
    // Each further grind of a run counts less: a half, a third, …
    ++cntGrind;
    value /= static_cast<float>(cntGrind);
    Points += 4;
  }
  setAddScore = value;
  CurrentScore += value;
}

void SkaterScore::SetSpin(float s, bool vert) {
  if (!scoringApplies()) return;
  float a = std::fabs(s);
  // The weight depends on the rotation gathered before this call: with 600 so far, a 180 counts as
  // 540 on vert but as 180 elsewhere.
  if (vert) a *= spin > 540.0f ? 3.0f : 1.5f;
  else if (spin > 720.0f) a *= 2.0f;
  spin += a;
}

void SkaterScore::EndTrick() {
  if (scoringApplies() && onCount) IsSmooth = movingDown();
}

void SkaterScore::PutScore() {
  if (!scoringApplies()) return;
  if (skater->grind && skater->grind->grindType != SkaterGrind::GrindType::NONE) return;
  if (skater->skst && skater->skst->state == State::FALLOVER) return;

  const glm::vec3 position = transform().position();
  const float distance = glm::distance(posCountStart, position);
  const float height = highAir - lowAir;
  // Spin 360, entry speed 10, distance 20 and height 1 give 1 + 0.072 + 0.5 + 0.1 + 0.2 = 1.872.
  float bonus = 1.0f + spin / 5000.0f + entrySpeed / 20.0f + distance / 200.0f + height / 5.0f;
  if (IsSmooth) {
    // Still moving down into the slope, and straight ahead: a smooth landing.
    const glm::vec3 v = velocity();
    const float speed = glm::length(v);
    // At a standstill, -1 fails the 20 degree test without dividing by zero.
    const float cosAhead = speed > 0.0f ? glm::dot(transform().forward(), v / speed) : -1.0f;
    IsSmooth = movingDown() && cosAhead >= std::cos(glm::radians(20.0f));
    if (IsSmooth) {
      // The premium acts twice: 100 points at a bonus of 1.872 become 100 * 1.2 * 1.972, about
      // 237.
      CurrentScore *= 1.2f;
      bonus += 0.1f;
    }
  }
  CurrentBonus = bonus;
  CurrentScore *= bonus;
  Points += 1;
  SumExScore += CurrentScore;
  if (OnBattle) {
    TotalScoreBattle += CurrentScore;
    if (skater->battleManager) skater->battleManager->ReList();
  }
}

void SkaterScore::Reset() {
  onCount = false;
  CurrentScore = 0.0f;
  cntGrind = 0;
  spin = 0.0f;
  posCountStart = transform().position();
  entrySpeed = glm::length(velocity());
  highAir = lowAir = posCountStart.y;
}

void SkaterScore::StartAttackBattle() {
  TotalScoreBattle = 0.0f;
  OnBattle = true;
}

// TotalScoreBattle survives the end of the attack; StartAttackBattle clears it.
void SkaterScore::EndAttack() {
  OnBattle = false;
  Reset();
}

// The received score replaces the total instead of adding to it, so the same value arriving twice
// counts once.
void SkaterScore::ReceivePeerScore(float sc) {
  TotalScoreBattle = sc;
  if (skater && skater->battleManager) skater->battleManager->ReList();
}

void SkaterScore::Update() {
  if (!onCount) return;
  const float y = transform().position().y;
  if (y > highAir) highAir = y;
  if (y < lowAir) lowAir = y;
}
