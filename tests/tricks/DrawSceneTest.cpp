/*
 * Plays the draw scene frame by frame, with UIGacha on its built canvas and a fake stage and draw
 * camera around it. Draw fills the results and lets the opening shot count as played; each Jump
 * then waits for the tap button, taps it and follows the rider down. The tests read the card, the
 * result list, the auras, the time scale and the calls that reach the host. Draws are random, so a
 * test that needs a certain trick overwrites its slot in GachaResults after Draw and before the
 * frames that show it.
 */
#include <gmock/gmock.h>

#include "TrickScreensFixture.h"
#include "platform/shell/LanguageManager.h"
#include "support/TestShell.h"
#include "tricks/DrawAura.h"
#include "tricks/GachaCanvas.h"
#include "tricks/UIGacha.h"

namespace {

// The camera's draw shot and the park, as the draw scene sees them.
class FakeStage : public DrawStage {
 public:
  // Holds the draw back until a test sets it, in place of a real camera shot.
  bool ready = false;
  bool IsShotReady() const override { return ready; }
  void StartShot() override {}
  void HidePark() override {}
  void AppearPark() override {}
  void PlayMusic(bool) override {}
};

class DrawCamera : public SkaterCamera {
 public:
  DrawCamera() { mode = ModeCamera::GACHA; }
};

class DrawSceneTest : public TrickScreensTest {
 protected:
  void SetUp() override {
    TrickScreensTest::SetUp();
    gacha = &BuildCanvasGacha(scene);
    // Host, stage and camera are all in place before the first frame runs.
    gacha->uiController = &host;
    gacha->stage = &stage;
    rider->cameraController = &camera;
    Frame();
  }
  void TearDown() override {
    // The shell is shared by the whole test process, so a language set by one test would otherwise
    // reach the next.
    kt::test::TestShell().language.SetLanguage(kt::LanguageManager::English);
    TrickScreensTest::TearDown();
  }

  void Draw(int len) {
    // The results and their number are set before the shot turns ready, as that is what lets the
    // jumps begin.
    db().dbTrick.DrawTricks(kt::test::TestRandom(), len, false);
    gacha->LengthGacha = len;
    stage.ready = true;
  }
  // Plays frames until `name` shows; false after a minute of game time.
  bool UntilShown(const std::string& name) {
    for (int i = 0; i < 3000; ++i) {
      if (Shown(name)) return true;
      Frame();
    }
    return false;
  }
  // Jumps once: waits for the tap button, taps it, and follows the jump down; whether it slowed down.
  bool Jump() {
    EXPECT_TRUE(UntilShown("btnTap"));
    EXPECT_FALSE(Shown("goCard"));  // the card waits for the tap
    EXPECT_TRUE(Click("btnTap"));
    EXPECT_EQ(state(), State::OLLIE);
    EXPECT_TRUE(Shown("goCard"));
    EXPECT_FALSE(Shown("btnTap"));
    bool slowed = false;
    // The cap of 600 frames ends the loop even if the rider never comes down.
    for (int i = 0; i < 600 && (state() == State::OLLIE || state() == State::AIR); ++i) {
      // One slowed frame is enough; later frames at normal speed do not clear it.
      slowed = slowed || scene.time().timeScale == UIGacha::kSlowScale;
      Frame();
    }
    return slowed;
  }
  // Looks the slot up anew on each call, so it follows results a test has overwritten.
  const TrickInfo& Drawn(int slot) { return Trick(db().dbTrick.GachaResults[static_cast<size_t>(slot)]); }

  FakeStage stage;
  DrawCamera camera;
  UIGacha* gacha = nullptr;
};

TEST_F(DrawSceneTest, NothingHappensBeforeTheOpeningShotHasPlayed) {
  Draw(1);
  // Draw has just marked the shot as ready, so this has to come after it.
  stage.ready = false;
  Frame(120);
  EXPECT_EQ(state(), State::IDLE);
  EXPECT_FALSE(Shown("btnTap"));
}

TEST_F(DrawSceneTest, ASingleDrawJumpsOnceAndOffersOkWithoutAList) {
  Draw(1);
  EXPECT_TRUE(Jump());
  EXPECT_EQ(TextOf("txTrick"), std::string(Drawn(0).Type == TrickInfo::TrickType::NOLLIE ? "N " : "") +
                                   std::string(Drawn(0).MotionName));
  // A single draw shows no "1 / 1" on its card.
  EXPECT_EQ(gacha->txCount->text, "");
  EXPECT_EQ(gacha->txScore->text, std::to_string(Drawn(0).Score));
  EXPECT_EQ(rider->skst->TrickName, Drawn(0).MotionName);
  ASSERT_TRUE(UntilShown("btnOkSingle"));
  // Leaves time for a second jump or a result list to turn up, so that the checks below mean
  // something.
  Frame(120);
  EXPECT_FALSE(Shown("goResult"));
  EXPECT_FALSE(Shown("btnTap"));  // no second jump
  EXPECT_EQ(gacha->tapCount, 1);
  EXPECT_EQ(scene.time().timeScale, 1.0f);

  ASSERT_TRUE(Click("btnOkSingle"));
  EXPECT_EQ(host.ends, 1);
  EXPECT_FALSE(Shown("btnOkSingle"));
  EXPECT_FALSE(Shown("goCard"));
  // The count is back at 0 for the next draw.
  EXPECT_EQ(gacha->tapCount, 0);
}

TEST_F(DrawSceneTest, ElevenJumpsCountTheirCardsAndEndInTheResultList) {
  Draw(11);
  // Nollie rows among them, so that the card and the list name them alike.
  db().dbTrick.GachaResults[2] = 16;
  db().dbTrick.GachaResults[5] = 32;
  std::vector<std::string> cards;
  for (int slot = 0; slot < 11; ++slot) {
    EXPECT_TRUE(Jump()) << slot;
    // Counts from one: slot 0 reads "1 / 11", slot 10 "11 / 11".
    EXPECT_EQ(gacha->txCount->text, std::to_string(slot + 1) + " / 11");
    EXPECT_EQ(gacha->trickInfo, &Drawn(slot));
    // Kept until the list opens, because the one card shows a new name with each jump.
    cards.push_back(TextOf("txTrick"));
  }
  ASSERT_TRUE(UntilShown("goResult"));
  EXPECT_FALSE(Shown("goCard"));
  EXPECT_FALSE(Shown("btnOkSingle"));
  for (int slot = 0; slot < 11; ++slot) {
    const UITrickBar& bar = *gacha->resultBars[static_cast<size_t>(slot)];
    EXPECT_EQ(bar.TrickId, Drawn(slot).ID);
    // The card names the trick as its row does: the nollie mark the row's badge shows, then the row's name.
    const std::string mark = Drawn(slot).Type == TrickInfo::TrickType::NOLLIE ? bar.txIconType->text + " " : "";
    EXPECT_EQ(cards[static_cast<size_t>(slot)], mark + bar.txTrickName->text) << slot;
    // Neither tutorial mark may show on a result row.
    EXPECT_FALSE(bar.goTutaOn->activeSelf());
    EXPECT_FALSE(bar.goTutaOff->activeSelf());
  }
  // Result rows only show: a tap switches nothing.
  const auto counts = db().dbTrick.Tricks;
  ASSERT_TRUE(Click("resultBar0"));
  EXPECT_EQ(db().dbTrick.Tricks, counts);
  ASSERT_TRUE(Click("btnOkResult"));
  EXPECT_EQ(host.ends, 1);
  EXPECT_FALSE(Shown("goResult"));
}

TEST_F(DrawSceneTest, RarerTricksLightMoreAuras) {
  struct Case {
    int rarity;
    bool shown;
    std::array<bool, 3> playing;
  };
  // Below rarity 3 the whole group is hidden. Rarity 3 plays the first aura, 4 the first and
  // second, 5 the first and third, so the top rarity swaps the second for the third and does not
  // add to it.
  for (const Case& c : {Case{0, false, {false, false, false}}, Case{2, false, {false, false, false}},
                        Case{3, true, {true, false, false}}, Case{4, true, {true, true, false}},
                        Case{5, true, {true, false, true}}}) {
    gacha->setSkaterEffects(c.rarity);
    kt::GameObject* group = rider->gameObject().FindChild(kDrawEffectsName);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->activeSelf(), c.shown) << c.rarity;
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(group->FindChild(kDrawAuraNames[i])->GetComponent<DrawAura>()->isPlaying(), c.playing[i])
          << c.rarity << " aura " << i;
  }
}

TEST_F(DrawSceneTest, TheCrouchShowsTheRarityOfTheComingTrick) {
  Draw(11);
  // Set before any frame runs, as the crouch before the tap already shows the rarity of slot 0.
  db().dbTrick.GachaResults[0] = 2;  // a star-5 trick first
  ASSERT_TRUE(UntilShown("btnTap"));
  EXPECT_TRUE(Shown(kDrawEffectsName));
  ASSERT_TRUE(Click("btnTap"));
  EXPECT_FALSE(Shown(kDrawEffectsName));  // the jump itself shows the trick
}

TEST_F(DrawSceneTest, LongNamesShrinkToFitTheCard) {
  gacha->setCardInfo(Trick(60));  // "N HeelFlipDarkCatch"
  EXPECT_LT(gacha->txTrick->fontSize, UIGacha::kCardTrickSize);
  // One unit of slack allows for rounding in the measured width.
  EXPECT_LE(gacha->txTrick->preferredWidth(), gacha->txTrick->rectTransform().sizeDelta.x + 1.0f);
  // A short name after a long one must get the full size back, so the shrinking may not carry over
  // from card to card.
  gacha->setCardInfo(Trick(122));  // "Ollie"
  EXPECT_EQ(gacha->txTrick->fontSize, UIGacha::kCardTrickSize);
}

TEST_F(DrawSceneTest, InChineseTheCardIsChineseAndTheJumpStillPlaysTheTrick) {
  kt::test::TestShell().language.SetLanguage(kt::LanguageManager::Chinese);
  Draw(1);
  db().dbTrick.GachaResults[0] = 16;  // a nollie
  Jump();
  // The card takes the row's Name here, where the English one takes MotionName. The rider's
  // TrickName stays the motion name in either language, since the jump is played by it.
  EXPECT_EQ(TextOf("txTrick"), "N " + std::string(Trick(16).Name));
  EXPECT_EQ(rider->skst->TrickName, "MonsterFlip");
}

}  // namespace
