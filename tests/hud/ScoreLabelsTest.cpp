#include "HudFixture.h"
#include "platform/shell/LanguageManager.h"
#include "platform/ui/RectTransform.h"
#include "skater/SkaterGrind.h"
#include "support/TestShell.h"

namespace {
constexpr int kDragonFlip = 0;  // a nollie, 950 points
constexpr int kDragonFlipRegular = 1;  // the same flip from the tail, 900 points
const glm::vec4 kCyan{0.25f, 0.92f, 1.0f, 1.0f};
}  // namespace

// A take-off shows the trick's points and the run so far in white; a second trick 1.5 s later keeps the
// labels up until 2 s after it, and then they all go.
TEST_F(HudTest, LabelsStayUntilTwoSecondsAfterTheLastTrick) {
  hud->SetTrick(Trick(kDragonFlip), 950.4f);
  Frame();
  EXPECT_EQ(TextOf("txTrick"), " + 950");
  EXPECT_EQ(TextOf("txScore"), "950");
  EXPECT_EQ(hud->txScore->color, glm::vec4(1.0f));
  EXPECT_TRUE(Shown("goScore") && Shown("goBgTrickName"));
  EXPECT_NEAR(RectOf("goBgTrickName").width(), hud->txTrick->preferredWidth() + 50.0f, 0.5f);

  Seconds(1.5f);
  hud->SetTrick(Trick(kDragonFlipRegular), 1850.0f);
  Seconds(1.9f);
  EXPECT_TRUE(Shown("goScore"));
  EXPECT_EQ(TextOf("txScore"), "1850");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("goScore"));
  EXPECT_FALSE(Shown("goBgTrickName"));
  EXPECT_FALSE(Shown("txTrick"));
}

// A landing shows the run's score in cyan and the multiplier, to the nearest hundredth, exact halves going
// to the even neighbour, without trailing zeros.
TEST_F(HudTest, LandedScoreShowsTheRoundedMultiplier) {
  struct Case {
    float bonus;
    const char* text;
  };
  for (const Case c : {Case{2.125f, " x 2.12 "}, Case{2.375f, " x 2.38 "}, Case{2.0f, " x 2 "}, Case{1.5f, " x 1.5 "},
                       Case{1.2345f, " x 1.23 "}, Case{3.999f, " x 4 "}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UISkate::MultiplierText(c.bonus), c.text);
    hud->PutScore(false, c.bonus, 1234.5f);
    Frame();
    EXPECT_EQ(TextOf("txTrick"), c.text);
  }
  EXPECT_EQ(TextOf("txScore"), "1235");
  EXPECT_EQ(hud->txScore->color, kCyan);
  Seconds(UISkate::kPopSeconds);  // the panel fits the score at its resting size
  EXPECT_NEAR(RectOf("goScore").width(), hud->txScore->preferredWidth() + 80.0f, 0.5f);
  EXPECT_FALSE(Shown("goSmooth"));
  hud->PutScore(true, 2.0f, 100.0f);
  Frame();
  EXPECT_TRUE(Shown("goSmooth"));
}

// A landed score pops out large and settles back to its resting size.
TEST_F(HudTest, LandedScorePopsThenSettles) {
  hud->SetTrick(Trick(kDragonFlip), 950.0f);
  Frame();
  const float resting = hud->txScore->fontSize;
  hud->PutScore(false, 1.5f, 1425.0f);
  Frame();
  EXPECT_GT(hud->txScore->fontSize, resting * 1.2f);
  Seconds(UISkate::kPopSeconds);
  EXPECT_FLOAT_EQ(hud->txScore->fontSize, resting);
}

// Landing on a rail keeps the run's labels as they were; a fall takes every label down; a run without
// points shows nothing.
TEST_F(HudTest, GrindingLandingKeepsLabelsAndAFallRemovesThem) {
  hud->SetTrick(Trick(kDragonFlip), 950.0f);
  hud->SetTrickNext(Trick(kDragonFlipRegular));
  Frame();
  rider->grind->grindType = GrindType::RAIL;
  hud->PutScore(true, 2.0f, 950.0f);
  rider->grind->grindType = GrindType::NONE;
  EXPECT_EQ(TextOf("txTrick"), " + 950");
  EXPECT_FALSE(Shown("goSmooth"));

  hud->PutScore(true, 2.0f, 0.0f);
  EXPECT_EQ(TextOf("txTrick"), " + 950");

  rider->skst->state = State::FALLOVER;
  hud->PutScore(true, 2.0f, 950.0f);
  for (const char* label : {"goScore", "goBgTrickName", "txTrick", "goBgTrickNameNext", "txTrickNext", "goSmooth"})
    EXPECT_FALSE(Shown(label)) << label;
}

// The next trick of the queue: nollies marked "N", named in the interface language; the next take-off
// hides it again.
TEST_F(HudTest, NextTrickLabel) {
  auto& language = kt::test::TestShell().language;
  hud->SetTrickNext(Trick(kDragonFlip));
  Frame();
  EXPECT_EQ(TextOf("txTrickNext"), ">>  N DragonFlip");
  EXPECT_NEAR(RectOf("goBgTrickNameNext").width(), hud->txTrickNext->preferredWidth() + 50.0f, 0.5f);
  language.SetLanguage(kt::LanguageManager::Chinese);
  hud->SetTrickNext(Trick(kDragonFlipRegular));
  language.SetLanguage(kt::LanguageManager::English);
  EXPECT_EQ(TextOf("txTrickNext"), std::string(">>  ") + std::string(Trick(kDragonFlipRegular).Name));
  hud->SetTrick(Trick(kDragonFlip), 950.0f);
  EXPECT_FALSE(Shown("goBgTrickNameNext"));

  // It sits right under the multiplier, or under the smooth badge when that shows.
  auto y = [](kt::GameObject* o) { return o->GetComponent<kt::RectTransform>()->anchoredPosition.y; };
  hud->SetTrickNext(Trick(kDragonFlip));
  hud->PutScore(false, 1.5f, 1425.0f);
  EXPECT_FLOAT_EQ(y(hud->goBgTrickNameNext), y(hud->goSmooth));
  hud->PutScore(true, 1.5f, 1425.0f);
  EXPECT_LT(y(hud->goBgTrickNameNext), y(hud->goSmooth) - 76.0f);
}

// The EX popup reads its amount and detail, and goes 5 s after it was last put up.
TEST_F(HudTest, ExPopupGoesAfterFiveSeconds) {
  hud->PutAddEx(12, 3, 450);
  EXPECT_EQ(TextOf("txEx"), "EX + 12");
  EXPECT_EQ(TextOf("txExDetail"), "POINT 3  SCORE 450");
  Seconds(3.0f);
  hud->PutAddEx(20, 4, 900);
  Seconds(4.9f);
  EXPECT_TRUE(Shown("goEx"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("goEx"));
  EXPECT_EQ(hud->txEx->text, "EX + 0");
}

// A real ollie from the ollie button: the take-off shows the trick's points, the landing the multiplier
// and the score in cyan.
TEST_F(HudTest, OllieButtonJumpShowsTrickThenLandedScore) {
  ASSERT_TRUE(Press("btnOllie"));
  Frame(10);
  ASSERT_TRUE(Release("btnOllie"));
  Frame();
  EXPECT_EQ(state(), State::OLLIE);
  EXPECT_EQ(TextOf("txTrick").rfind(" + ", 0), 0u);
  ASSERT_TRUE(StepUntil([&] { return TextOf("txTrick").rfind(" x ", 0) == 0; }, 200)) << TextOf("txTrick");
  EXPECT_EQ(hud->txScore->color, kCyan);
  EXPECT_NE(TextOf("txScore"), "0");
}
