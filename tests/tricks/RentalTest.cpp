#include <gmock/gmock.h>

#include <chrono>

#include "platform/audio/AudioChannel.h"
#include "skater/GameSound.h"
#include "support/TestProfile.h"
#include "tricks/TrickDraws.h"
#include "tricks/UIEditTrick.h"
#include "tricks/UIGacha.h"
#include "ui/ScreensFixture.h"

namespace {

constexpr const char* kOffer = "レンタルトリック\n\n11トリックを無料で1日レンタル出来ます。いかがですか？";
constexpr const char* kDialogA =
    "レンタル期間が終了しました\n\nレンタルしてた11トリックをX100で引き取れます。いかがですか？";
constexpr const char* kDialogB = "レンタルしていた11トリックが失われます。宜しいですか？";
constexpr const char* kDialogC = "Xが不足しています。\n購入しますか？";

// The park scene's draw and rental steps, met where the player meets them: when the menu opens.
class RentalTest : public ScreensTest {
 protected:
  // Opens the menu from riding, as the menu button does.
  void OpenMenu() { ASSERT_TRUE(Tap("btnMenu")); }
  // From the menu's first screen (the skater editor) back to riding.
  void Ride() {
    Back();
    Back();
    ASSERT_EQ(screen(), "riding");
  }
  std::string Dialog() const { return dialogText() ? *dialogText() : std::string(); }
  // A rental that began more than a day ago.
  void RentalOver() {
    db().dbTrick.DrawTricks(kt::test::TestRandom(), 11, true);
    db().AskRentalSuggest(1);
    db().RentalStartTime = db().GetUtcTime(false) - std::chrono::hours(25);
  }
  // The trick editor, opened from the main menu by a player with `x` X.
  void OpenTrickEditor(int x) {
    Start();
    db().CurrentFreeX = x;
    OpenMenu();
    Back();
    ASSERT_TRUE(Tap("btnEditTrick"));
  }
  void Hop() { Frame(2); }  // one dialog gives way to the next after a moment
  int TotalCount() const {
    int sum = 0;
    for (int32_t n : kt::test::TestProfile().dbTrick.Tricks) sum += std::abs(n);
    return sum;
  }
};

TEST_F(RentalTest, TheRentalIsOfferedFromTheFifthLoginUntilItIsAnswered) {
  struct Case {
    int logins;
    int phase;
    bool offered;
  };
  for (const Case& c : {Case{4, 0, false}, Case{5, 0, true}, Case{9, -1, false}, Case{9, 2, false}}) {
    Start();
    db().LoginCount = c.logins;
    db().PhaseRental = c.phase;
    db().CurrentSta = 100;  // no rating prompt either
    OpenMenu();
    EXPECT_EQ(Dialog() == kOffer, c.offered) << c.logins << " logins, phase " << c.phase;
  }
}

TEST_F(RentalTest, PlayersWithManyTricksAreNotOffered) {
  Start();
  for (int id = 14; id < 25; ++id) db().dbTrick.Tricks[static_cast<size_t>(id)] = 1;
  screens->uiEditTrick->Init();  // fifteen air rows
  db().LoginCount = 5;
  OpenMenu();
  EXPECT_EQ(Dialog(), "");
}

TEST_F(RentalTest, DecliningIsForGood) {
  Start();
  db().LoginCount = 5;
  OpenMenu();
  ASSERT_TRUE(Tap("btnNo"));
  EXPECT_EQ(db().PhaseRental, -1);
  Ride();
  OpenMenu();
  EXPECT_EQ(Dialog(), "");
}

TEST_F(RentalTest, AcceptingDrawsElevenForFreeAndOpensTheDrawScene) {
  Start();
  db().LoginCount = 5;
  const int before = TotalCount();
  OpenMenu();
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_EQ(db().PhaseRental, 1);
  EXPECT_EQ(TotalCount(), before + 11);
  EXPECT_EQ(db().GetTotalX(), 0);
  const auto& drawn = db().dbTrick.GachaResults;
  EXPECT_THAT(drawn[9], ::testing::AllOf(::testing::Ge(3), ::testing::Le(13)));
  EXPECT_THAT(drawn[10], ::testing::AllOf(::testing::Ge(0), ::testing::Le(2)));
  EXPECT_EQ(screen(), "draw");
  EXPECT_FALSE(shown("goCanvasSkate"));  // no riding controls
  EXPECT_FALSE(shown("btnBack"));
  EXPECT_TRUE(scene->FindGameObjectsWithTag("Jib").empty());  // the park is cleared away
  EXPECT_EQ(scene->FindObjectOfType<UIGacha>()->LengthGacha, 11);
  EXPECT_TRUE(scene->FindObjectOfType<GameSound>()->audioBgmGacha->isPlaying());  // the draw's music
}

TEST_F(RentalTest, LeavingTheDrawReopensTheTrickEditorWithThePark) {
  OpenTrickEditor(10);
  const glm::vec3 at = player->transform().position();
  const size_t jibs = scene->FindGameObjectsWithTag("Jib").size();
  ASSERT_TRUE(Tap("btnNewTrick1"));
  EXPECT_EQ(Dialog(), "1トリックを取得しますか\n\nX 10 を消費します");
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_EQ(screen(), "draw");
  EXPECT_EQ(db().GetTotalX(), 0);
  Frame(100);  // the orbit plays
  scene->FindObjectOfType<UIGacha>()->endGacha();
  Frame();
  EXPECT_EQ(screen(), "trick-editor");
  EXPECT_FALSE(shown("goMainBtns"));
  EXPECT_FALSE(shown("goWearRoot"));
  EXPECT_LT(glm::distance(player->transform().position(), at), 0.1f);
  EXPECT_EQ(scene->FindGameObjectsWithTag("Jib").size(), jibs);
  EXPECT_FALSE(scene->FindObjectOfType<GameSound>()->audioBgmGacha->isPlaying());
  // The new trick is in the list.
  EXPECT_TRUE(shown("TrickBar" + std::to_string(db().dbTrick.GachaResults[0])));
}

TEST_F(RentalTest, ADrawWithoutEnoughXIsRefused) {
  OpenTrickEditor(99);
  const auto counts = db().dbTrick.Tricks;
  ASSERT_TRUE(Tap("btnNewTrick11"));
  EXPECT_EQ(Dialog(), "X が足りません");
  EXPECT_EQ(db().dbTrick.Tricks, counts);
  EXPECT_EQ(db().GetTotalX(), 99);
}

TEST_F(RentalTest, KeepingTheRentalCosts100X) {
  Start();
  RentalOver();
  db().CurrentFreeX = 120;
  OpenMenu();
  ASSERT_EQ(Dialog(), kDialogA);
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_EQ(Dialog(), "11トリックを引き取りました");
  EXPECT_EQ(db().GetTotalX(), 20);
  EXPECT_EQ(db().PhaseRental, 2);
  ASSERT_TRUE(Tap("btnOk"));
  Ride();
  OpenMenu();
  EXPECT_EQ(Dialog(), "");  // closed for good
}

TEST_F(RentalTest, WithoutXTheRentalLeadsToTheShopOrIsGivenBack) {
  Start();
  RentalOver();
  const int rented = TotalCount();
  OpenMenu();
  ASSERT_TRUE(Tap("btnYes"));  // keep: not enough X
  Hop();
  ASSERT_EQ(Dialog(), kDialogC);
  ASSERT_TRUE(Tap("btnYes"));  // to the X shop
  EXPECT_TRUE(shown("goX"));
  ASSERT_TRUE(Tap("btnXBack"));
  Hop();
  ASSERT_EQ(Dialog(), kDialogA);  // and back to the question
  ASSERT_TRUE(Tap("btnNo"));
  Hop();
  ASSERT_EQ(Dialog(), kDialogB);
  ASSERT_TRUE(Tap("btnNo"));
  Hop();
  ASSERT_EQ(Dialog(), kDialogA);
  ASSERT_TRUE(Tap("btnNo"));
  Hop();
  ASSERT_TRUE(Tap("btnYes"));  // give it back
  EXPECT_EQ(Dialog(), "レンタルを終了しました");
  EXPECT_EQ(db().PhaseRental, 2);
  EXPECT_EQ(TotalCount(), rented - 11);
}

TEST_F(RentalTest, TheRatingPromptAsksOnceAndOnlyCloses) {
  struct Case {
    int logins;
    int stamina;
    const char* ranks;
    bool asked;
  };
  // The last battle's rank comes first; -1: none played.
  for (const Case& c : {Case{3, 50, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", true}, Case{3, 50, "3,-1,-1,-1,-1,-1,-1,-1,-1,-1", true},
                        Case{2, 50, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", false},
                        Case{3, 51, "1,-1,-1,-1,-1,-1,-1,-1,-1,-1", false},
                        Case{3, 20, "4,-1,-1,-1,-1,-1,-1,-1,-1,-1", false}}) {
    Start();
    db().NumAsk = 0;
    db().LoginCount = c.logins;
    db().CurrentSta = c.stamina;
    db().CurrentRankHistory = c.ranks;
    OpenMenu();
    EXPECT_EQ(shown("goReview"), c.asked) << c.logins << " " << c.stamina << " " << c.ranks;
    EXPECT_EQ(db().NumAsk, c.asked ? 1 : 0);
    if (!c.asked) continue;
    EXPECT_EQ(kt::ui::TextOf(*scene, "txReview01"), "Kickturn を楽しんでいますか？");
    ASSERT_TRUE(Tap("btnReviewYes"));
    EXPECT_FALSE(shown("goReview"));
    Ride();
    OpenMenu();
    EXPECT_FALSE(shown("goReview"));  // asked once
  }
}

}  // namespace
