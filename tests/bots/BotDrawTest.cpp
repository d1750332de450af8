// How many bots come to the park: the room's draw, and the "Bot" setting switching them off and on.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgressManager.h"
#include "app/Scenes.h"
#include "appearance/SkaterEdit.h"
#include "bots/SkaterAI.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileFixture.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "support/TestProfile.h"
#include "ui/UIController.h"
#include "ui/UISetting.h"

namespace {

TEST(BotDraw, EachDrawOf1To55BringsItsTabledCount) {
  std::array<int, 10> draws{};
  for (int draw = 1; draw <= 55; ++draw) ++draws[static_cast<size_t>(ProgressManager::BotsForDraw(draw))];
  EXPECT_EQ(draws, (std::array<int, 10>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(BotDraw, OverManySeedsTheCountsComeWithOdds10To1In55) {
  constexpr int kSeeds = 55000;
  std::array<int, 10> counts{};
  for (int seed = 0; seed < kSeeds; ++seed) {
    kt::test::TestRandom().Seed(static_cast<uint64_t>(seed));
    ++counts[static_cast<size_t>(ProgressManager::DrawBots(kt::test::TestRandom()))];
  }
  for (int bots = 0; bots < 10; ++bots) {
    const double expected = kSeeds * (10.0 - bots) / 55.0;
    // Within about four standard deviations of a binomial count.
    EXPECT_NEAR(counts[static_cast<size_t>(bots)], expected, 4.0 * std::sqrt(expected)) << bots << " bots";
  }
  kt::test::TestRandom().Seed(0);
}

// The game's own scene on a fresh profile, started with `bots` bots (or the draw).
class BotsInTheParkTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    RegisterScenes();
  }
  void TearDown() override {
    scene_.reset();
    db().Skaters.clear();
    db().gameMode = DB::MYPARK;
    CommandLine::SetCurrent({});
    ProfileTest::TearDown();
  }
  void Start(std::optional<int> bots, int parkId = 0) {
    CommandLine options;
    options.bots = bots;
    options.parkId = parkId;
    CommandLine::SetCurrent(options);
    scene_ = kt::test::MakeLinkedScene(kMainScene);
    kt::Application::BuildScene(kMainScene, *scene_);
  }
  int Bots() {
    int n = 0;
    for (const Skater* s : db().Skaters) n += s->IsAi;
    return n;
  }
  std::unique_ptr<kt::Scene> scene_;
};

TEST_F(BotsInTheParkTest, TheBotSettingDecidesWhetherTheParkGetsTheDrawAndSwitchesThemAwayAndBack) {
  db().IsBot = false;
  Start(std::nullopt);
  EXPECT_EQ(Bots(), 0);
  scene_.reset();
  db().Skaters.clear();  // the riders went with the scene; the list would still point at them
  db().IsBot = true;
  // A tenth of the draws bring nobody: a few starts bring some.
  for (uint64_t seed = 1; seed < 10 && Bots() == 0; ++seed) {
    scene_.reset();
    kt::test::TestRandom().Seed(seed);
    Start(std::nullopt);
  }
  ASSERT_GT(Bots(), 0);
  EXPECT_LE(Bots(), 9);
  EXPECT_FALSE(db().Skaters.front()->IsAi);
  for (const Skater* s : db().Skaters) {
    if (s->IsAi) {
      EXPECT_FALSE(s->txmName.text.empty());
    }
  }

  // Switched off, they go; on again, a new draw comes (again and again until one brings some).
  ProgressManager& progress = *scene_->Find("Attach")->GetComponent<ProgressManager>();
  progress.SwitchBots(false);
  EXPECT_EQ(Bots(), 0);
  EXPECT_EQ(db().Skaters.size(), 1u);
  scene_->EndFrame();
  for (int attempt = 0; attempt < 20 && Bots() == 0; ++attempt) progress.SwitchBots(true);
  EXPECT_GT(Bots(), 0);
}

TEST_F(BotsInTheParkTest, BotsStandStillWhileTheMenuIsOpenAndRideOnWhenRidingResumes) {
  Start(3);
  UIController& screens = *scene_->FindObjectOfType<UIController>();
  auto paused = [&] {
    int n = 0;
    for (const Skater* s : db().Skaters)
      if (s->IsAi) n += static_cast<const SkaterAI*>(s->skai)->paused();
    return n;
  };
  screens.OpenMenu();
  EXPECT_EQ(paused(), 3);
  screens.OpenSkate();
  EXPECT_EQ(paused(), 0);
}

TEST_F(BotsInTheParkTest, TheSettingsBotSwitchTellsTheParkOnlyWhenItChanges) {
  kt::test::LinkedScene scene("settings");
  UISetting& settings = scene.CreateObject("settings").AddComponent<UISetting>();
  std::vector<bool> told;
  settings.ActSwitchBots = [&](bool on) { told.push_back(on); };
  ASSERT_TRUE(db().IsBot);
  settings.AIOn();
  settings.AIOff();
  settings.AIOff();
  settings.AIOn();
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_TRUE(db().IsBot);
}

TEST_F(BotsInTheParkTest, TheCommandLineCountReplacesTheDrawAndTheBattleParkHasTheStockProfiles) {
  Start(9, 2);
  EXPECT_EQ(Bots(), 9);
  EXPECT_EQ(db().ParkID, 2);
  EXPECT_EQ(db().gameMode, DB::BATTLE);
  for (const Skater* s : db().Skaters) {
    if (!s->IsAi) continue;
    ASSERT_NE(s->skai, nullptr);
    ASSERT_NE(s->skai->botInfo, nullptr);
    EXPECT_EQ(s->txmName.text, s->skai->botInfo->UserDisplayName);
  }
}

}  // namespace

TEST_F(BotsInTheParkTest, BotsInThePlayersParkWearDrawnLooks) {
  kt::test::TestRandom().Seed(1);
  Start(9);
  std::set<int32_t> persons;
  for (const Skater* s : db().Skaters)
    if (s->IsAi) persons.insert(s->GetComponent<SkaterEdit>()->numCurrentPerson);
  // Nine draws from seven persons, a quarter each men and women: never all alike.
  EXPECT_GE(persons.size(), 3u);
  kt::test::TestRandom().Seed(0);
}
