#include "RiderFixture.h"
#include "core/BotInfo.h"
#include "skater/SkaterGrind.h"
#include "support/TestProfile.h"

class ScoreTest : public RiderTest {
 protected:
  SkaterScore& sc() { return *rider->score; }
  const TrickInfo& Trick(int32_t id) { return *kt::test::TestProfile().dbTrick.GetTrickInfo(id); }
  float Value(int32_t id) { return static_cast<float>(kt::test::TestProfile().dbTrick.GetScore(id)); }
  // A run: one trick at speed 10 from the origin, landing `distance` further at the same height after
  // rising `height`, moving with `landingVelocity`.
  void Run(int32_t trick, float distance, float height, glm::vec3 landingVelocity) {
    rider->transform().SetPosition(glm::vec3(0.0f));
    SetVelocity({0.0f, 0.0f, 10.0f});
    sc().SetTrick(Trick(trick));
    sc().highAir += height;
    rider->transform().SetPosition({0.0f, 0.0f, distance});
    SetVelocity(landingVelocity);
    sc().EndTrick();
    sc().PutScore();
  }
};

TEST_F(ScoreTest, BonusOfSpeedDistanceAndHeight) {
  // B = 1 + 0 + 10/20 + 20/200 + 2/5 = 2.0
  Run(110, 20.0f, 2.0f, {0.0f, 0.0f, 10.0f});
  EXPECT_FLOAT_EQ(sc().CurrentBonus, 2.0f);
  EXPECT_FALSE(sc().IsSmooth);
  EXPECT_FLOAT_EQ(sc().CurrentScore, 2.0f * Value(110));
  EXPECT_EQ(sc().Points, 1);
  EXPECT_FLOAT_EQ(sc().SumExScore, 2.0f * Value(110));
}

// Landing into a slope (still moving down by more than 0.15, within 20° of straight ahead) is smooth.
TEST_F(ScoreTest, SmoothLandingAddsItsPremium) {
  const glm::vec3 downAhead = glm::normalize(glm::vec3(0.0f, -0.3f, 1.0f)) * 10.0f;  // 16.7° below ahead
  Run(110, 20.0f, 2.0f, downAhead);
  EXPECT_TRUE(sc().IsSmooth);
  EXPECT_FLOAT_EQ(sc().CurrentBonus, 2.1f);
  EXPECT_NEAR(sc().CurrentScore, Value(110) * 1.2f * 2.1f, 1e-3f);

  // Moving down but sideways to the board is not.
  sc().Reset();
  Run(110, 20.0f, 2.0f, glm::normalize(glm::vec3(1.0f, -0.3f, 0.0f)) * 10.0f);
  EXPECT_FALSE(sc().IsSmooth);
  EXPECT_FLOAT_EQ(sc().CurrentBonus, 2.0f);
}

// Each grind of a run counts less: the second half; each adds 4 points, the landing one more.
TEST_F(ScoreTest, LaterGrindsOfARunCountLess) {
  sc().SetTrick(Trick(128));
  EXPECT_FLOAT_EQ(sc().setAddScore, Value(128));
  sc().SetTrick(Trick(128));
  EXPECT_FLOAT_EQ(sc().setAddScore, Value(128) / 2.0f);
  EXPECT_FLOAT_EQ(sc().CurrentScore, Value(128) * 1.5f);
  sc().PutScore();
  EXPECT_EQ(sc().Points, 9);
}

TEST_F(ScoreTest, LongRotationsWeighMore) {
  struct Case {
    float spinBefore;
    bool flip;
    float added;
  };
  for (const Case c : {Case{600.0f, true, 30.0f}, Case{500.0f, true, 15.0f}, Case{800.0f, false, 20.0f},
                       Case{700.0f, false, 10.0f}}) {
    sc().spin = c.spinBefore;
    sc().SetSpin(c.flip ? -10.0f : 10.0f, c.flip);
    EXPECT_FLOAT_EQ(sc().spin, c.spinBefore + c.added);
  }
}

// Bots score only in a battle's score attack, by their class.
TEST_F(ScoreTest, BotsScoreInBattlesByClass) {
  Skater& bot = AddRider({10.0f, 0.0f, 0.0f}, true);
  SkaterScore& botScore = *bot.score;
  const std::string classS = "S";
  bot.UserClass = classS;
  botScore.SetTrick(Trick(110));
  botScore.PutScore();
  EXPECT_FLOAT_EQ(botScore.CurrentScore, 0.0f);
  EXPECT_EQ(botScore.Points, 0);

  botScore.StartAttackBattle();
  botScore.SetTrick(Trick(110));
  EXPECT_FLOAT_EQ(botScore.CurrentScore, 5.0f * static_cast<float>(Trick(110).Score));
  botScore.PutScore();
  EXPECT_FLOAT_EQ(botScore.TotalScoreBattle, botScore.CurrentScore);
  botScore.EndAttack();
  EXPECT_FALSE(botScore.OnBattle);
  EXPECT_FLOAT_EQ(botScore.CurrentScore, 0.0f);

  for (const auto& [letter, ratio] : {std::pair{"F", 1.0f}, std::pair{"C", 3.0f}, std::pair{"A", 4.5f},
                                      std::pair{"N", 0.8f}})
    EXPECT_FLOAT_EQ(SkaterScore::getRatioByBotClass(letter), ratio);
}

// Rolling off a ledge without a trick and landing counts a point and no score.
TEST_F(ScoreTest, LandingWithoutATrickCountsAPointOnly) {
  sc().PutScore();
  EXPECT_EQ(sc().Points, 1);
  EXPECT_FLOAT_EQ(sc().CurrentScore, 0.0f);
  EXPECT_FLOAT_EQ(sc().SumExScore, 0.0f);
}

TEST_F(ScoreTest, NoScoreWhileGrindingOrFallen) {
  sc().SetTrick(Trick(110));
  rider->grind->grindType = SkaterGrind::GrindType::RAIL;
  sc().PutScore();
  rider->grind->grindType = SkaterGrind::GrindType::NONE;
  rider->skst->ToState(SkaterState::State::FALLOVER, true);
  sc().PutScore();
  EXPECT_EQ(sc().Points, 0);
  EXPECT_FLOAT_EQ(sc().SumExScore, 0.0f);
}
