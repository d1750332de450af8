// The battle in the game's own scene: entering from the main menu, the ranking, the end and leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ProgressManager.h"
#include "bots/BattleManager.h"
#include "bots/BattleRanking.h"
#include "core/TimeManager.h"
#include "skater/SkaterScore.h"
#include "ui/ScreensFixture.h"

namespace {

TEST(BattlePrizes, GrowFromANewPlayersToTenWinsWorth) {
  struct Case {
    int32_t sumRank;
    std::array<int32_t, 3> prizes;
  };
  for (const Case& c : {Case{100, {30, 20, 10}}, Case{10, {57, 38, 19}}, Case{55, {45, 30, 15}}})
    EXPECT_EQ(BattlePrizes(c.sumRank), c.prizes) << c.sumRank;
}

class BattleTest : public ScreensTest {
 protected:
  // Into the battle from the main menu with full stamina; the field filled at once.
  void EnterWithFullField() {
    db().Lang = "en";
    Start();
    Tap("btnMenu");
    Back();
    ASSERT_TRUE(Tap("btnBattle"));
    Tap("btnYes");
    battle = scene->FindObjectOfType<BattleManager>();
    ProgressManager* progress = scene->FindObjectOfType<ProgressManager>();
    while (db().Skaters.size() < BattleManager::kField) progress->PutBot();
    Frame();
  }
  // The riders' battle points; the bots stop riding and scoring, so the points stay as set.
  void SetScores(const std::vector<float>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) {
      Skater& s = *db().Skaters[i];
      if (s.IsAi && s.skai) {
        s.skai->ToPause(true);
        s.score->OnBattle = false;
      }
      s.score->TotalScoreBattle = scores[i];
    }
  }
  // Plays frames until the battle clock has come to `lastSec` (or stopped).
  void FramesUntil(int lastSec) {
    TimeManager* clock = battle->timeManager;
    for (int i = 0; i < 20000 && clock->onTime && clock->LastSec > lastSec; ++i) Frame();
  }
  // From the closed entry, past the entry list and the count-down, into the battle's last second.
  void RunToFinish() {
    battle->PrepareBattle();
    TimeManager* clock = battle->timeManager;
    for (int i = 0; i < 1000 && !(clock->onTime && clock->LastSec > 0); ++i) Frame();
    ASSERT_TRUE(clock->onTime);
    FramesUntil(0);
  }

  BattleManager* battle = nullptr;
};

TEST_F(BattleTest, EnteringTakesTheStaminaAndAnnouncesThePlayer) {
  EnterWithFullField();
  EXPECT_EQ(db().gameMode, DB::BATTLE);
  EXPECT_EQ(db().CurrentSta, 70);
  EXPECT_EQ(screen(), "battle");
  EXPECT_EQ(db().Skaters.front(), player);
  EXPECT_EQ(kt::ui::TextOf(*scene, "txName1"), "YOU");
  EXPECT_TRUE(shown("btnLeave"));
  // The battle's way out is its leave button: the menu would open the editors under the running clock.
  EXPECT_FALSE(shown("btnMenu"));
}

TEST_F(BattleTest, EqualScoresKeepTheOrderOfEntry) {
  EnterWithFullField();
  SetScores({10, 50, 10, 50, 0, 0, 0, 0, 0, 0});
  battle->ReList();
  const std::vector<int32_t> order = battle->GetRankOrder();
  EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 0, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(battle->rankMine, 3);
  EXPECT_EQ(kt::ui::TextOf(*scene, "txName3"), "YOU");
  EXPECT_EQ(kt::ui::TextOf(*scene, "txScore1"), "50");
}

TEST_F(BattleTest, FourthPlaceGoesIntoTheHistoryWithoutEx) {
  EnterWithFullField();
  const int32_t ex = db().CurrentEx;
  RunToFinish();
  SetScores({40, 90, 80, 70, 10, 0, 0, 0, 0, 0});
  FramesUntil(-3);
  EXPECT_EQ(battle->rankMine, 4);
  EXPECT_EQ(battle->AddEx, 0);
  EXPECT_EQ(db().CurrentEx, ex);
  EXPECT_EQ(db().CurrentRankHistory.substr(0, 3), "4,-");
  EXPECT_TRUE(shown("goRankListR"));
  EXPECT_EQ(kt::ui::TextOf(*scene, "txNameR4"), "YOU");
  // The end button goes straight home: no dialog, the park scene again, in the player's own park.
  ASSERT_TRUE(Tap("btnEnd"));
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_EQ(db().gameMode, DB::MYPARK);
  EXPECT_EQ(kt::Application::TakeSceneRequest(), kMainScene);
}

TEST_F(BattleTest, APodiumPlaceWinsItsPrizeThroughTheEndDialog) {
  EnterWithFullField();
  const int32_t ex = db().CurrentEx;
  RunToFinish();
  SetScores({80, 90, 10, 0, 0, 0, 0, 0, 0, 0});
  FramesUntil(-3);
  EXPECT_EQ(battle->rankMine, 2);
  EXPECT_EQ(battle->AddEx, 20);
  EXPECT_EQ(db().CurrentEx, ex + 20);
  ASSERT_TRUE(Tap("btnEnd"));
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "Got 20 EX");
  EXPECT_EQ(kt::Application::TakeSceneRequest(), "");
  Tap("btnOk");
  EXPECT_EQ(kt::Application::TakeSceneRequest(), kMainScene);
}

TEST_F(BattleTest, LeavingBeforeTheEntryClosesLeavesTheHistoryAlone) {
  EnterWithFullField();
  const std::string history = db().CurrentRankHistory;
  const int32_t ex = db().CurrentEx;
  ASSERT_TRUE(Tap("btnLeave"));
  ASSERT_NE(dialogText(), nullptr);
  Tap("btnYes");
  EXPECT_EQ(db().gameMode, DB::MYPARK);
  EXPECT_EQ(kt::Application::TakeSceneRequest(), kMainScene);
  EXPECT_EQ(db().CurrentRankHistory, history);
  EXPECT_EQ(db().CurrentEx, ex);
}

TEST_F(BattleTest, TheBackKeyAsksBeforeLeaving) {
  EnterWithFullField();
  Back();
  ASSERT_NE(dialogText(), nullptr);
  Tap("btnNo");
  EXPECT_EQ(db().gameMode, DB::BATTLE);
  EXPECT_EQ(kt::Application::TakeSceneRequest(), "");
}

}  // namespace
