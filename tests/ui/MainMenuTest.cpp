// The main menu's badges and notice, its prompts, and the small panels it opens.
#include "platform/shell/AdShow.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/ClientIdeSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ScreensFixture.h"
#include "support/TestProfile.h"
#include "ui/UIClass.h"
#include "ui/UIEx.h"
#include "ui/UIMainMenu.h"

namespace {

class MainMenuTest : public ScreensTest {
 protected:
  void StartOnMenu() {
    Start();
    Tap("btnMenu");
    Back();
  }
  std::string text(const char* name) { return kt::ui::TextOf(*scene, name); }
  // The EX badge (the HUD and the EX panel have a "txEx" of their own).
  std::string exBadge() const { return screens->uiMainMenu->txEx->text; }
};

// The badges keep the values of the moment the menu was made; a later EX gain shows at the next start.
TEST_F(MainMenuTest, BadgesAreFixedWhenTheMenuIsMade) {
  db().CurrentEx = 120;
  db().CurrentVisitor = 7;
  StartOnMenu();
  EXPECT_EQ(exBadge(), "120");
  EXPECT_EQ(screens->uiMainMenu->txVisitor->text, "7");  // set even while the visitor button waits for its screen
  EXPECT_EQ(text("txClass"), "N");
  db().CurrentEx += 5;
  Back();
  Tap("btnMenu");
  Back();
  EXPECT_EQ(exBadge(), "120");
  Start();
  EXPECT_EQ(exBadge(), "125");
}

TEST_F(MainMenuTest, VisitNoticeShowsOnceThereWereVisitors) {
  db().VisitAddVisitor = 3;
  db().VisitAddEx = 12;
  db().Lang = "en";
  StartOnMenu();
  ASSERT_TRUE(shown("goInfoVisit"));
  EXPECT_EQ(text("txInfoVisit"), "3skater came to my park.\nGot 12 EX.");
  Tap("btnCloseInfoVisit");
  EXPECT_FALSE(shown("goInfoVisit"));
}

// The battle prompt: with less than 30 stamina it says so; with 30 the prompt ends there.
TEST_F(MainMenuTest, BattlePromptTakesThirtyStaminaOrRefuses) {
  db().Lang = "en";
  StartOnMenu();
  for (int stamina : {29, 30}) {
    db().CurrentSta = stamina;
    ASSERT_TRUE(Tap("btnBattle"));
    EXPECT_EQ(*dialogText(), "Battle with 10 skaters at once.\nIt uses 30 stamina.\n1st 30 EX / 2nd 20 EX / 3rd 10 EX\nEnter?");
    Tap("btnYes");
    if (stamina < 30) {
      ASSERT_NE(dialogText(), nullptr);
      EXPECT_EQ(*dialogText(), "Sorry, you don't have enough energy");
      Tap("btnOk");
      EXPECT_EQ(db().CurrentSta, stamina);
      EXPECT_EQ(db().gameMode, DB::MYPARK);
    } else {
      EXPECT_EQ(dialogText(), nullptr);
      EXPECT_EQ(db().CurrentSta, 0);
      EXPECT_EQ(db().gameMode, DB::BATTLE);
      EXPECT_EQ(screen(), "battle");
    }
  }
}

// The class button shows the ladder at the player's class behind the message on how classes are counted.
TEST_F(MainMenuTest, ClassButtonShowsTheLadder) {
  db().UserDisplayName = "Kai";
  StartOnMenu();
  Tap("btnClass");
  EXPECT_EQ(screen(), "class");
  EXPECT_EQ(text("txNum"), "[ N ]  -  0%");
  EXPECT_EQ(text("txClassName"), "Kai");
  Tap("btnOk");
  Back();
  EXPECT_EQ(screen(), "main-menu");
  EXPECT_TRUE(shown("goHeader"));  // the main menu keeps its header
}

TEST(ClassLadder, TheMarkerStandsAtTheClassAndItsProgress) {
  struct Case {
    int c, p;
    float y;
    const char* num;
  };
  kt::test::LinkedScene scene("ladder");
  kt::GameObject& o = scene.CreateObject("goClass");
  UIClass& ladder = o.AddComponent<UIClass>();
  ladder.goLine = &o.AddChild("goLine").AddComponent<kt::RectTransform>();
  ladder.txNum = &o.AddChild("txNum").AddComponent<kt::Text>();
  ladder.txName = &o.AddChild("txName").AddComponent<kt::Text>();
  for (const Case& c : {Case{0, 0, -224.0f, "[ N ]  -  0%"}, Case{4, 50, 28.0f, "[ D ]  -  50%"},
                        Case{9, 100, 343.0f, "[ KING ]  -  100%"}}) {
    ladder.SetClassInfo(c.c, c.p);
    EXPECT_FLOAT_EQ(ladder.goLine->anchoredPosition.y, c.y);
    EXPECT_EQ(ladder.txNum->text, c.num);
  }
  EXPECT_EQ(UIClass::IndexOf("S"), 8);
}

// The EX panel's videos reward only when watched to the end.
TEST_F(MainMenuTest, ExVideosRewardOnlyWhenWatched) {
  StartOnMenu();
  ASSERT_TRUE(Tap("btnEx"));
  EXPECT_EQ(screen(), "ex");
  EXPECT_EQ(screens->uiEx->txEx->text, std::to_string(db().CurrentEx) + " EX");
  auto& video = kt::test::TestShell().videos;
  std::vector<std::string> alerts;
  const int listener = kt::test::TestShell().ads.alertShown.AddListener([&](const std::string& a) { alerts.push_back(a); });

  const int coins = kt::test::TestShell().wallet.Coins();
  video.reportWatched = false;
  Tap("btnExCoin");
  Tap("btnExX");
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), coins);
  EXPECT_EQ(db().CurrentFreeX, 0);
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0], "動画を最後まで見るとごほうびがもらえます！");

  video.reportWatched = true;
  Tap("btnExCoin");
  Tap("btnExX");
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), coins + 100);
  EXPECT_EQ(db().CurrentFreeX, 10);
  db().CurrentSta = 100;
  Tap("btnExSta");
  EXPECT_EQ(*dialogText(), "スタミナは満タンです");
  Tap("btnOk");
  db().CurrentSta = 10;
  Tap("btnExSta");
  EXPECT_EQ(db().CurrentSta, 100);
  kt::test::TestShell().ads.alertShown.RemoveListener(listener);
  Back();
  EXPECT_EQ(screen(), "main-menu");
  EXPECT_TRUE(shown("goHeader"));
}

// In a battle the top-up panels' buttons are not bound.
TEST_F(MainMenuTest, TopUpPanelsDoNothingInBattles) {
  db().gameMode = DB::BATTLE;
  Start();
  db().CurrentFreeX = 100;
  screens->dialog->PutDialogX();
  Tap("btnX10");
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_EQ(db().CurrentChargedX, 0);
  db().gameMode = DB::MYPARK;
}

}  // namespace
