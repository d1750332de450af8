// The screen controller in the game's own scene: the start in riding, the menu, the back key screen by
// screen, the stillness of the rider on menu screens and the wide-screen rule.
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Application.h"
#include "platform/shell/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ScreensFixture.h"
#include "support/TestProfile.h"
#include "ui/UIHeader.h"
#include "ui/UIMainMenu.h"

namespace {

// A bot's driver that remembers how it was paused.
class PauseDriver : public SkaterDriver {
 public:
  int pauses = 0, ends = 0;
  bool stopped = false;
  void Init() override {}
  void ToFixedUpdate() override {}
  void SetAvatar(const std::string&) override {}
  void SetAvatarRandom() override {}
  void ToPause(bool isStop) override {
    ++pauses;
    stopped = isStop;
  }
  void EndPause() override { ++ends; }
};

// A trick editor that only shows and hides.
class ShownTrickEditor : public EditTrickScreen {
 public:
  bool shown = false;
  void Init() override {}
  void Show(bool isShow) override { shown = isShow; }
  bool IsShown() const override { return shown; }
  void ResetExplanation() override {}
};

TEST_F(ScreensTest, GameStartsRidingAndTheMenuOpensOnTheSkaterEditor) {
  Start();
  EXPECT_EQ(screen(), "riding");
  EXPECT_EQ(player->skst->state, State::IDLE);
  EXPECT_TRUE(shown("btnMenu"));
  EXPECT_FALSE(shown("goHeader"));
  EXPECT_FALSE(shown("btnBack"));

  ASSERT_TRUE(Tap("btnMenu"));
  EXPECT_EQ(screen(), "skater-editor");
  EXPECT_TRUE(shown("goHeader"));
  EXPECT_TRUE(shown("btnPersons"));
  EXPECT_FALSE(shown("goMainBtns"));
  EXPECT_FALSE(shown("btnMenu"));
  EXPECT_EQ(player->skst->state, State::POSE);
}

// Back from the skater editor's root shows the main menu; back from there returns to riding; back while
// riding asks whether to quit.
TEST_F(ScreensTest, BackWalksFromTheSkaterEditorThroughTheMainMenuToRiding) {
  Start();
  Tap("btnMenu");
  Back();
  EXPECT_EQ(screen(), "main-menu");
  EXPECT_TRUE(shown("btnEditSkater"));
  EXPECT_TRUE(shown("btnBattle"));
  EXPECT_TRUE(shown("btnGoMy"));
  EXPECT_TRUE(shown("btnBack"));
  ASSERT_TRUE(Tap("btnEditSkater"));
  EXPECT_EQ(screen(), "skater-editor");
  ASSERT_TRUE(Tap("btnBack"));
  EXPECT_EQ(screen(), "main-menu");
  Back();
  EXPECT_EQ(screen(), "riding");
  EXPECT_EQ(player->skst->state, State::IDLE);
  EXPECT_FALSE(shown("goHeader"));

  Back();
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "ゲームを終了しますか？");
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_TRUE(kt::Application::quitRequested());
}

// Outside the Japanese texts the quit question follows the interface language.
TEST_F(ScreensTest, TheQuitQuestionSpeaksThePlayersLanguage) {
  db().Lang = "en";
  Start();
  for (auto [interface, question] : {std::pair{kt::LanguageManager::English, "Quit the game?"},
                                     std::pair{kt::LanguageManager::Chinese, "是否要退出？"}}) {
    kt::test::TestShell().language.SetLanguage(interface);
    Back();
    ASSERT_NE(dialogText(), nullptr);
    EXPECT_EQ(*dialogText(), question);
    Tap("btnNo");
  }
  kt::test::TestShell().language.SetLanguage(kt::LanguageManager::English);
}

// Back asks the quit question while riding, and back again takes it away instead of asking again.
TEST_F(ScreensTest, BackAgainTakesTheQuitQuestionAway) {
  db().Lang = "en";
  Start();
  Back();
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "Quit the game?");
  Back();
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_EQ(screen(), "riding");
  EXPECT_FALSE(kt::Application::quitRequested());
}

// A main-menu button whose screen the scene has not wired stays hidden.
TEST_F(ScreensTest, ButtonsOfUnwiredScreensStayHidden) {
  Start();
  Tap("btnMenu");
  Back();
  // Every screen is in the game; a scene without the other-parks screens hides their buttons.
  for (const char* name : {"btnEditTrick", "btnEditPark", "btnOtherPark", "btnVisitor"})
    EXPECT_TRUE(shown(name)) << name;
  screens->uiOtherPark = nullptr;
  screens->uiVisitor = nullptr;
  screens->uiMainMenu->Init();
  for (const char* name : {"btnOtherPark", "btnVisitor"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_TRUE(Tap("btnGoMy"));
  EXPECT_EQ(screen(), "riding");
}

TEST_F(ScreensTest, BackWithADialogOpenClosesItAndGoesBackUnderneath) {
  Start();
  Tap("btnMenu");
  Back();
  Tap("btnBattle");
  ASSERT_NE(dialogText(), nullptr);
  Back();
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_EQ(screen(), "riding");
}

// In a battle, and while the face picture is taken, back only closes an open dialog.
TEST_F(ScreensTest, BackDoesNothingMoreInABattleOrDuringTheFaceCapture) {
  Start();
  Tap("btnMenu");
  Back();
  for (bool battle : {true, false}) {
    kt::test::TestProfile().gameMode = battle ? DB::BATTLE : DB::MYPARK;
    screens->onCapture = !battle;
    screens->PutDialogOk("message", nullptr);
    Back();
    EXPECT_EQ(dialogText(), nullptr);
    EXPECT_TRUE(shown("goMainBtns")) << (battle ? "battle" : "capture");
  }
}

TEST_F(ScreensTest, TheMenuTurnsASwitchRiderBackToRegular) {
  Start();
  player->SwitchStance();
  ASSERT_EQ(player->transform().localScale().x, -1.0f);
  Tap("btnMenu");
  EXPECT_EQ(player->transform().localScale().x, 1.0f);
}

// On menu screens the rider cannot drift; in the trick editor it may move to show the tricks.
TEST_F(ScreensTest, TheRiderStandsStillOnMenuScreensButNotInTheTrickEditor) {
  Start();
  ShownTrickEditor trickEditor;
  screens->uiEditTrick = &trickEditor;
  Tap("btnMenu");
  player->Rigi->SetVelocity({3.0f, 0.0f, 4.0f});
  Frame();
  EXPECT_EQ(player->Rigi->velocity(), glm::vec3(0.0f));

  screens->OpenEditTrick(true);
  player->Rigi->SetVelocity({3.0f, 0.0f, 4.0f});
  Frame();
  EXPECT_GT(glm::length(player->Rigi->velocity()), 0.1f);
  EXPECT_EQ(screen(), "trick-editor");
}

TEST_F(ScreensTest, TheMenuPausesTheBotsAndRidingEndsThePause) {
  Start();
  PauseDriver driver;
  Skater& bot = scene->CreateObject("bot").AddComponent<Skater>();
  bot.IsAi = true;
  bot.skai = &driver;
  kt::test::TestProfile().Skaters.push_back(&bot);
  Tap("btnMenu");
  EXPECT_EQ(driver.pauses, 1);
  EXPECT_TRUE(driver.stopped);
  Back();
  Back();
  EXPECT_EQ(driver.ends, 1);
  kt::test::TestProfile().Skaters.pop_back();
}

TEST(WideScreen, AtLeastTwiceAsWideAsHigh) {
  EXPECT_TRUE(UIController::IsWideScreen(2000, 1000));
  EXPECT_TRUE(UIController::IsWideScreen(2560, 1080));
  EXPECT_FALSE(UIController::IsWideScreen(1990, 1000));
  EXPECT_FALSE(UIController::IsWideScreen(1920, 1080));
}

// On a 21:9 screen the push stick comes in by 50, the ollie stick stays under the OLLIE button (which
// keeps its place), and the screens shift their edges by the margin.
TEST_F(ScreensTest, WideScreensMoveThePushStickIn) {
  for (glm::ivec2 size : {glm::ivec2(1990, 1000), glm::ivec2(2560, 1080)}) {
    const bool wide = size.x >= 2 * size.y;
    Start(size);
    const DB& db = kt::test::TestProfile();
    EXPECT_EQ(db.IsWide, wide);
    const auto x = [&](const char* name) { return scene->Find(name)->GetComponent<kt::RectTransform>()->anchoredPosition.x; };
    EXPECT_EQ(x("stickPush"), wide ? 50.0f : 0.0f);
    EXPECT_EQ(x("stickOllie"), 0.0f);
    if (!wide) continue;
    EXPECT_EQ(db.WideMargin, 100.0f);
    // The main menu's side column comes in by 70, the header's boxes by 50 from the right.
    EXPECT_FLOAT_EQ(screens->uiMainMenu->goSideBtns->GetComponent<kt::RectTransform>()->anchoredPosition.x, 60.0f + 70.0f);
    Tap("btnMenu");
    EXPECT_FLOAT_EQ(x("goSta"), -60.0f - 50.0f);
  }
}

// A window resized (or a phone turned) across the 2:1 shape lays the screens out again: from 16:9 to 19.5:9
// the edge controls move in by their share of the margin, and back at 16:9 each stands exactly where it was.
TEST_F(ScreensTest, ResizingAcrossTheWideShapeLaysTheScreensOutAgain) {
  Start({1280, 720});
  Tap("btnMenu");
  const auto rect = [](kt::GameObject* o) { return o->GetComponent<kt::RectTransform>(); };
  struct Control {
    const char* name;
    kt::RectTransform* rect;
    float shift;  // on the wide screen
  };
  const UIHeader& header = *screens->uiHeader;
  const Control controls[] = {{"stickPush", screens->rectUiJoyStick, 50.0f},
                              {"btnMenu", &screens->btnMenu->rectTransform(), 50.0f},
                              {"btnBack", &screens->btnBack->rectTransform(), 50.0f},
                              {"goSta", rect(header.goSta), -50.0f},
                              {"goCoin", rect(header.goCoin), -50.0f},
                              {"goX", rect(header.goX), -50.0f},
                              {"goSideBtns", rect(screens->uiMainMenu->goSideBtns), 70.0f},
                              {"stickOllie", screens->rectUiJoyStickOllie, 0.0f}};
  std::vector<float> narrow;
  for (const Control& c : controls) narrow.push_back(c.rect->anchoredPosition.x);

  for (int round = 0; round < 2; ++round) {
    scene->System<kt::UiSystem>().SetScreenSize({1755, 810});  // 19.5:9
    Frame(2);
    EXPECT_TRUE(kt::test::TestProfile().IsWide);
    for (size_t i = 0; i < std::size(controls); ++i)
      EXPECT_FLOAT_EQ(controls[i].rect->anchoredPosition.x, narrow[i] + controls[i].shift) << controls[i].name;

    scene->System<kt::UiSystem>().SetScreenSize({1280, 720});
    Frame(2);
    EXPECT_FALSE(kt::test::TestProfile().IsWide);
    for (size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(controls[i].rect->anchoredPosition.x, narrow[i]) << controls[i].name;
  }
}

}  // namespace

namespace {

// Going to a park sets the game mode by the park (other values keep it) and starts riding there.
TEST_F(ScreensTest, GoingToAnotherParkRidesThere) {
  Start();
  struct Case {
    int park;
    int32_t mode;
  };
  for (const Case& c : {Case{1, DB::OTHERPARK}, Case{7, DB::OTHERPARK}, Case{0, DB::MYPARK}}) {
    Tap("btnMenu");
    screens->GoOtherPark(c.park);
    Frame();
    EXPECT_EQ(kt::test::TestProfile().gameMode, c.mode) << c.park;
    EXPECT_EQ(kt::test::TestProfile().ParkID, c.park);
    EXPECT_EQ(screen(), "riding");
  }
}

}  // namespace
