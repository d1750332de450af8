#pragma once
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

class Skater;
struct TrickInfo;

// Adds up a run of tricks (from the first take-off or grind until the landing) into one score: each trick
// adds its value; spins and flips, the entry speed, the distance and the height gained raise a bonus
// multiplier; a smooth landing into a down-slope adds a premium. Scores count for the player always and
// for bots only while a battle's score attack runs (OnBattle).
class SkaterScore : public kt::Behaviour<SkaterScore> {
 public:
  Skater* skater = nullptr;
  float TotalScoreBattle = 0.0f;
  int32_t Points = 0;       // +1 per landed run, +4 per grind trick
  float SumExScore = 0.0f;  // sum of all landed scores
  float CurrentScore = 0.0f;
  float CurrentBonus = 0.0f;
  bool IsSmooth = false;
  glm::vec3 posCountStart{0.0f};
  float highAir = 0.0f, lowAir = 0.0f;
  float entrySpeed = 0.0f;
  float spin = 0.0f;  // weighted rotation of the run, degrees
  bool onCount = false;
  int32_t cntGrind = 0;
  float setAddScore = 0.0f;
  bool OnBattle = false;

  // The multiplier of a bot's class letter.
  static float getRatioByBotClass(std::string_view className);

  void Init();
  void SetTrick(const TrickInfo& trickInfo);
  void SetSpin(float s, bool vert);
  void EndTrick();
  void PutScore();
  void Reset();
  void StartAttackBattle();
  void EndAttack();
  void ReceivePeerScore(float sc);

  void Update() override;

 private:
  bool scoringApplies() const;
  glm::vec3 velocity() const;
  float trickValue(const TrickInfo& trickInfo) const;
  // The velocity direction points downward by more than 0.15 (landing into a slope).
  bool movingDown() const;
};
