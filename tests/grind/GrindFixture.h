#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/DB.h"
#include "core/TrickInfo.h"
#include "platform/scene/Component.h"
#include "skater/GrindCol.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterLinks.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "support/LiveRiderFixture.h"
#include "support/TestProfile.h"

// What the rider told the skate HUD.
class RecordingHud : public SkaterHud {
 public:
  void Init(Skater&) override {}
  void SetTrick(const TrickInfo& trickInfo, float score) override { tricks.emplace_back(trickInfo.ID, score); }
  void SetTrickNext(const TrickInfo& trickInfo) override { nextTricks.push_back(trickInfo.ID); }
  void PutScore(bool isSmooth, float bonus, float score) override { scores.push_back({isSmooth, bonus, score}); }
  void RemoveScore() override { ++removed; }
  void PutBail(float) override {}

  struct Score {
    bool isSmooth;
    float bonus;
    float score;
  };
  std::vector<std::pair<int32_t, float>> tricks;  // id and the run's score when shown
  std::vector<int32_t> nextTricks;
  std::vector<Score> scores;
  int removed = 0;
};

// The game sound on "Attach": remembers the effects played.
class RecordingSound : public kt::Behaviour<RecordingSound>, public SkaterSound {
 public:
  void put(std::string_view clip, float volume) override { effects.emplace_back(std::string(clip), volume); }
  void pushAdjust(float) override {}
  void switchRide(bool, float) override {}
  void switchGrind(float) override {}
  void stop() override {}
  bool Played(const std::string& clip, float volume) const;

  std::vector<std::pair<std::string, float>> effects;
};

// The battle on "Attach": counts the re-rankings.
class RecordingBattle : public kt::Behaviour<RecordingBattle>, public SkaterBattle {
 public:
  void ReList() override { ++relists; }
  void PrepareBattle() override {}
  void StartBattle() override {}
  int relists = 0;
};

// On a rail trigger, ahead of its GrindCol: the speed of a rider entering, just before the rail changes it.
class EntrySpeed : public kt::Behaviour<EntrySpeed> {
 public:
  float* speed = nullptr;
  void OnTriggerEnter(kt::Collider& other) override;
};

// A small test park on a 400 × 400 floor tagged "Ground" (top at height 0), with the game's rider (its
// generated model and clips) made live as the player's at the origin, facing +z, in IDLE.
//
// The park's grind lines are built as jibs carry them: a bar under the line tagged "GrindCollider" (the
// line's object: origin on the line's middle, forward along it) and, under it, the rail trigger with its
// GrindCol. Each Step is one frame of one physics step.
//
//   "rail"   RAIL  along +z at x = 0, height 0.25, z 10 … 30 (low enough to be met from the floor)
//   "rail2"  RAIL  on the same line, z 34 … 54
//   "ledge"  EDGE  the top edge x = -9 of a box 0.28 high, x -11 … -9, z 10 … 30
//   "lip"    PIPE  the top edge x = 10 of a wall 1.5 high, x 10 … 12, z 10 … 30
//   "boost"  BOOST along +z at x = 20, height 0.25, z 10 … 60
class GrindTest : public LiveRiderTest {
 protected:
  using GrindType = SkaterGrind::GrindType;

  void SetUp() override;

  // A grind line from a to b; the bar under it reaches `depth` down.
  GrindCol& Rail(const std::string& name, GrindType type, const glm::vec3& a, const glm::vec3& b, float depth);
  // A live rider at `at` facing +z: the player's, or a bot's (in DB.Skaters, started).
  Skater& AddRider(const glm::vec3& at, bool isBot = false);

  // Puts the rider at `at` with heading `heading` (degrees) and velocity `velocity`.
  void Place(const glm::vec3& at, float heading, const glm::vec3& velocity);
  // The rider rolling on the floor at `at` along its heading at `speed`.
  void Roll(const glm::vec3& at, float heading, float speed);
  // Presses and releases the ollie button one frame apart.
  void Ollie();

  SkaterGrind& grind() const { return *rider->grind; }
  SkaterScore& score() const { return *rider->score; }
  bool grinding() const { return grind().grindType != GrindType::NONE; }
  static glm::vec3 Heading(float degrees) {
    return {std::sin(glm::radians(degrees)), 0.0f, std::cos(glm::radians(degrees))};
  }
  static const TrickInfo& Trick(int32_t id) { return *kt::test::TestProfile().dbTrick.GetTrickInfo(id); }

  // Every grind contact: the trick, and the speed just after and just before the rail changed it.
  struct Contact {
    int32_t trick;
    float speedAfter;
    float speedBefore;
  };
  std::vector<Contact> contacts;

  RecordingHud hud;
  RecordingSound* sound = nullptr;
  RecordingBattle* battle = nullptr;
  GrindCol* rail = nullptr;
  GrindCol* rail2 = nullptr;
  GrindCol* ledge = nullptr;
  GrindCol* lip = nullptr;
  GrindCol* boost = nullptr;

 private:
  float entrySpeed_ = 0.0f;
};
