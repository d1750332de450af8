// Trick scoring through the landing chain, case by case: a run is taken off, flown and landed (or ended
// by a fall), and what it scores is read where the game reads it.
#include <cmath>
#include <limits>

#include "GrindFixture.h"
#include "support/TestProfile.h"

namespace {
constexpr int32_t kKickFlip = 110;
constexpr float kNoBonus = std::numeric_limits<float>::quiet_NaN();  // the case lands nothing
}  // namespace

class ScoreTableTest : public GrindTest {
 protected:
  struct Case {
    const char* name;
    bool bot;
    const char* botClass;
    bool battle;
    int32_t trick;         // 0: a roll-off without a trick
    float spinBefore;      // rotation the run has already counted
    float turn;            // degrees turned in the last air step
    bool flip;             // the turn was a flip (else a spin)
    float entrySpeed;      // along +z at take-off
    float distance;        // from take-off to touch-down, along +z
    float height;          // gained at the top of the flight
    glm::vec3 touchDown;   // velocity at touch-down
    bool falls;            // the run ends in a fall instead
    // Expected:
    float bonus;
    float landed;  // the landed score over the trick's value (the catalogue value for a bot)
    int points;
  };

  // One run of `s` as the case describes it, through the rider's own landing chain.
  void Ride(Skater& s, const Case& c) {
    SkaterScore& sc = *s.score;
    s.skst->ToState(State::OLLIE, true);  // just taken off
    s.transform().SetPositionAndRotation({50.0f, 5.0f, 50.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    s.yy = 0.0f;
    s.Rigi->SetVelocity({0.0f, 0.0f, c.entrySpeed});
    if (c.trick) sc.SetTrick(Trick(c.trick));
    sc.spin = c.spinBefore;
    if (c.turn != 0.0f) sc.SetSpin(c.turn, c.flip);
    sc.highAir += c.height;  // the top of the flight

    if (c.falls) {
      // Coming down on the nose, tilted past 60°: no landing follows.
      s.transform().SetPositionAndRotation({50.0f, 0.3f, 50.0f + c.distance}, kt::Transform::FromEuler({90.0f, 0.0f, 0.0f}));
      s.TouchBalance();
      return;
    }
    s.transform().SetPosition({50.0f, 5.0f, 50.0f + c.distance});
    s.Rigi->SetVelocity(c.touchDown);
    s.scoreEndTrick();
    s.CancelInvoke();  // the score step follows at once rather than 0.03 s later
    s.putScore();
  }
};

TEST_F(ScoreTableTest, LandedRuns) {
  const glm::vec3 ahead(0.0f, 0.0f, 10.0f);
  const glm::vec3 downAhead = glm::normalize(glm::vec3(0.0f, -0.3f, 1.0f)) * 10.0f;    // 16.7° down, straight on
  const glm::vec3 downAside = glm::normalize(glm::vec3(0.55f, -0.3f, 1.0f)) * 10.0f;  // 30° off the board
  const Case cases[] = {
      // B = 1 + 0 / 5000 + 10 / 20 + 20 / 200 + 2 / 5 = 2.0
      {"a plain ollie", false, "", false, kKickFlip, 0, 0, false, 10, 20, 2, ahead, false, 2.0f, 2.0f, 1},
      {"landing smoothly into a slope", false, "", false, kKickFlip, 0, 0, false, 10, 20, 2, downAhead, false, 2.1f,
       1.2f * 2.1f, 1},
      {"landing into a slope askew", false, "", false, kKickFlip, 0, 0, false, 10, 20, 2, downAside, false, 2.0f, 2.0f,
       1},
      // 600 + 3 × 90 = 870: B = 1.174
      {"a flip past 540°", false, "", false, kKickFlip, 600, 90, true, 0, 0, 0, ahead, false, 1.174f, 1.174f, 1},
      // 500 + 1.5 × 90 = 635
      {"a flip before 540°", false, "", false, kKickFlip, 500, 90, true, 0, 0, 0, ahead, false, 1.127f, 1.127f, 1},
      // 800 + 2 × 90 = 980
      {"a spin past 720°", false, "", false, kKickFlip, 800, 90, false, 0, 0, 0, ahead, false, 1.196f, 1.196f, 1},
      {"a bot outside a battle", true, "S", false, kKickFlip, 0, 0, false, 10, 20, 2, ahead, false, kNoBonus, 0.0f, 0},
      {"a class S bot in a battle", true, "S", true, kKickFlip, 0, 0, false, 10, 20, 2, ahead, false, 2.0f, 10.0f, 1},
      {"a class F bot in a battle", true, "F", true, kKickFlip, 0, 0, false, 10, 20, 2, ahead, false, 2.0f, 2.0f, 1},
      {"an unknown class in a battle", true, "X", true, kKickFlip, 0, 0, false, 10, 20, 2, ahead, false, 2.0f, 1.6f, 1},
      {"a fall after a trick, in a battle", false, "", true, kKickFlip, 0, 0, false, 10, 20, 2, ahead, true, kNoBonus,
       0.0f, 0},
      {"rolling off a ledge without a trick", false, "", false, 0, 0, 0, false, 10, 20, 2, ahead, false, kNoBonus, 0.0f,
       1},
  };
  float botAt = -60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skater& s = c.bot ? AddRider({botAt -= 5.0f, 0.0f, 0.0f}, true) : *rider;
    if (c.bot) s.UserClass = c.botClass;
    SkaterScore& sc = *s.score;
    s.battleManager = battle;
    if (c.battle) sc.StartAttackBattle();
    const int points = sc.Points, relists = battle->relists, removed = hud.removed;
    const float sum = sc.SumExScore;
    const size_t shown = hud.scores.size(), next = hud.nextTricks.size();
    const float value = c.trick == 0 ? 0.0f
                        : c.bot     ? static_cast<float>(Trick(c.trick).Score)
                                    : static_cast<float>(kt::test::TestProfile().dbTrick.GetScore(c.trick));

    Ride(s, c);

    const float landed = sc.SumExScore - sum;
    EXPECT_NEAR(landed, c.landed * value, 1e-2f);
    EXPECT_EQ(sc.Points - points, c.points);
    EXPECT_FLOAT_EQ(sc.CurrentScore, 0.0f);  // the run is over either way
    if (!std::isnan(c.bonus)) {
      EXPECT_NEAR(sc.CurrentBonus, c.bonus, 1e-4f);
    }
    // A battle counts what was landed and re-ranks for each landing.
    EXPECT_FLOAT_EQ(sc.TotalScoreBattle, c.battle ? landed : 0.0f);
    EXPECT_EQ(battle->relists - relists, c.battle && c.points > 0 ? 1 : 0);
    if (!c.bot) {
      // The player's HUD: the landed score (nothing after a fall, which takes the popup away), and the
      // next trick only when there was a score to show.
      EXPECT_EQ(hud.scores.size() - shown, c.falls ? 0u : 1u);
      if (!c.falls) {
        EXPECT_NEAR(hud.scores.back().score, landed, 1e-3f);
      }
      EXPECT_EQ(hud.removed - removed, c.falls ? 1 : 0);
      EXPECT_EQ(hud.nextTricks.size() - next, c.trick != 0 && !c.falls ? 1u : 0u);
    }
    sc.EndAttack();
  }
}

// A smooth landing says so on the HUD and sounds its own way.
TEST_F(ScoreTableTest, SmoothLandingIsShownAndHeard) {
  const Case smooth{"", false, "", false, kKickFlip, 0, 0, false, 10, 20, 2,
                    glm::normalize(glm::vec3(0.0f, -0.3f, 1.0f)) * 10.0f, false, 0, 0, 0};
  Ride(*rider, smooth);
  ASSERT_EQ(hud.scores.size(), 1u);
  EXPECT_TRUE(hud.scores[0].isSmooth);
  EXPECT_NEAR(hud.scores[0].bonus, 2.1f, 1e-4f);
  EXPECT_TRUE(sound->Played("randingForward", 0.2f));
  EXPECT_EQ(state(), State::RANDING);
}
