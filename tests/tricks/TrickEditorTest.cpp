/*
 * Drives the trick editor through its buttons and rows and checks both the screen and the stored
 * counts. A tap on an air row flips the sign of its count, makes the rider show the trick, and
 * updates the bonus, penalty and hint. Requests that leave the editor, such as draws and dialogs,
 * end up in the fixture's host, where the tests read them. Tests that change counts directly must
 * call MakeList or AdjustScoreByActCnt before looking at the screen.
 */
#include <gmock/gmock.h>

#include "TrickScreensFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tricks/TrickEditorCanvas.h"
#include "tricks/UIEditTrick.h"

using ::testing::ElementsAre;

namespace {

class TrickEditorTest : public TrickScreensTest {
 protected:
  // The host is attached before the editor is initialised and shown, and one frame runs so that
  // tests start from a settled screen.
  void SetUp() override {
    TrickScreensTest::SetUp();
    editor = &BuildTrickEditor(*canvas);
    editor->uiController = &host;
    editor->Init();
    editor->ShowTrick(true);
    Frame();
  }

  // Owns `ids` once each, switched on, besides the starting tricks.
  void Own(std::initializer_list<int> ids) {
    // Changes only the counts; the rows on screen stay as they were until MakeList runs.
    for (int id : ids) db().dbTrick.Tricks[static_cast<size_t>(id)] = 1;
  }
  std::vector<int32_t> AirIds() const {
    std::vector<int32_t> ids;
    for (const UITrickBar* bar : editor->listUtbAir) ids.push_back(bar->TrickId);
    return ids;
  }
  // Skips inactive rows, so the names are those on show, in child order.
  std::vector<std::string> RowNames(kt::GameObject& content) const {
    std::vector<std::string> names;
    for (const auto& row : content.children())
      if (row->activeSelf()) names.push_back(row->GetComponent<UITrickBar>()->txTrickName->text);
    return names;
  }
  float ContentHeight(kt::GameObject* content) const { return content->GetComponent<kt::RectTransform>()->sizeDelta.y; }

  // Points at the editor built on the canvas; the fixture never deletes it.
  UIEditTrick* editor = nullptr;
};

TEST_F(TrickEditorTest, StartingTricksFillBothTabsWithoutAHint) {
  EXPECT_THAT(AirIds(), ElementsAre(110, 114, 120, 122));
  EXPECT_THAT(RowNames(*editor->goListContentAir), ElementsAre("KickFlip", "PopShoveit", "Indy", "Ollie"));
  EXPECT_EQ(editor->GetTrickNumAir(), 4);
  std::vector<int32_t> grinds;
  for (const auto& row : editor->goListContentGrind->children())
    grinds.push_back(row->GetComponent<UITrickBar>()->TrickId);
  EXPECT_THAT(grinds, ElementsAre(126, 127, 128, 129));
  EXPECT_FALSE(Shown("goExplain"));
  EXPECT_EQ(ContentHeight(editor->goListContentAir), 760.0f);  // five finger-sized rows show
  // Rows stand 148 apart from the top: 124 tall with a finger's gap.
  const float first = editor->listUtbAir[0]->GetComponent<kt::RectTransform>()->anchoredPosition.y;
  // The fourth row lies three steps down: 3 * 148 = 444 below the first, with y falling towards
  // the bottom.
  EXPECT_EQ(editor->listUtbAir[3]->GetComponent<kt::RectTransform>()->anchoredPosition.y, first - 3 * 148.0f);
  EXPECT_EQ(TextOf("txTrickName"), "KickFlip");
}

TEST_F(TrickEditorTest, RowsShowBonusAndPenaltyInTheirColours) {
  // Twelve owned air tricks, eight of them on: two penalty steps on every switched-on row.
  Own({4, 15, 17, 19, 21, 23, 25, 27});
  db().dbTrick.Tricks[4] = 3;    // ForwardFlip 700, two extra copies
  db().dbTrick.Tricks[17] = -1;  // switched off: plain score
  db().dbTrick.Tricks[19] = -1;
  db().dbTrick.Tricks[21] = -1;
  db().dbTrick.Tricks[23] = -1;
  // Ten active air tricks would avoid the penalty, and eight are on: 10 - 8 = 2 steps of 10
  // percent each.
  ASSERT_EQ(db().dbTrick.GetMinusNum(), 2);
  editor->MakeList();
  Frame();

  struct Case {
    const char* row;
    const char* score;
    const char* add;
  };
  // Bonus and penalty add up before they are applied. Two extra copies give +20 percent, which
  // cancels the -20 percent, so row 4 shows the plain 700 and no note. Row 15 has no extra copy
  // and drops from 500 to 400.
  for (const Case& c : {Case{"TrickBar4", "700", ""},        // +2 bonus, -2 penalty
                        Case{"TrickBar15", "400", "500 -20%"},  // count 1, on: 80 %
                        Case{"TrickBar17", "500", ""},          // off: not penalised
                        Case{"TrickBar110", "80", "100 -20%"}}) {
    const UITrickBar& bar = Bar(c.row);
    EXPECT_EQ(bar.txScore->text, c.score) << c.row;
    EXPECT_EQ(bar.txScoreAdd->text, c.add) << c.row;
  }
  EXPECT_EQ(Bar("TrickBar15").txScoreAdd->color, UITrickBar::kColorMinus);
  // Half opacity marks a switched-off row.
  EXPECT_EQ(Bar("TrickBar17").txTrickName->color.a, 0.5f);
  // A switched-on row shows what the trick scores when it is landed.
  for (int id : {4, 15, 110})
    EXPECT_EQ(Bar("TrickBar" + std::to_string(id)).txScore->text, std::to_string(db().dbTrick.GetScore(id))) << id;

  // Without a penalty the extra copies show as a bonus.
  UITrickBar& bar = Bar("TrickBar4");
  // Three copies mean two extra ones: 700 * 1.2 = 840.
  bar.SetInfo(3, Trick(4), false);
  EXPECT_EQ(bar.txScore->text, "840");
  EXPECT_EQ(bar.txScoreAdd->text, "700 +20%");
  EXPECT_EQ(bar.txScoreAdd->color, UITrickBar::kColorAdd);
  bar.SetMinus(0);
  EXPECT_EQ(bar.txScoreAdd->text, "700 +20%");
  EXPECT_EQ(bar.txStar->text, "★ ★ ★ ★");
  EXPECT_EQ(bar.txIconType->text, "F");
}

TEST_F(TrickEditorTest, TapsSwitchAirTricksAndTheRiderShowsThem) {
  ASSERT_TRUE(Click("TrickBar114"));
  // Switching off keeps the copy: 1 becomes -1, not 0, and the second tap restores it.
  EXPECT_EQ(db().dbTrick.Tricks[114], -1);
  EXPECT_FALSE(Bar("TrickBar114").IsOn());
  EXPECT_EQ(state(), State::CROUCH);  // the demonstration jump
  // Fewer than ten on: the hint and the penalty show.
  EXPECT_TRUE(Shown("goExplain"));
  // With only four air tricks owned, one switched off costs one step. The starting set shows no
  // hint although it is below ten, because everything owned is on.
  EXPECT_EQ(Bar("TrickBar110").txScoreAdd->text, "100 -10%");
  // Gives the demonstration jump time to play out before the next tap.
  Frame(80);
  ASSERT_TRUE(Click("TrickBar114"));
  EXPECT_EQ(db().dbTrick.Tricks[114], 1);
  EXPECT_TRUE(Bar("TrickBar114").IsOn());
}

// Two different rules refuse a tap. An air trick stays on only when it is the last active one,
// while a grind stays on even though the other three are active. In both cases the rider still
// demonstrates the trick.
TEST_F(TrickEditorTest, TheLastActiveAirTrickAndGrindsStayOn) {
  // TrickActivate works on the data alone, so the list has to be made again before the rows match.
  for (int id : {114, 120, 122}) db().dbTrick.TrickActivate(id, false);
  editor->MakeList();
  Frame();
  ASSERT_TRUE(Click("TrickBar110"));
  EXPECT_EQ(db().dbTrick.Tricks[110], 1);
  EXPECT_TRUE(Bar("TrickBar110").IsOn());
  EXPECT_EQ(state(), State::CROUCH);  // still shown by the rider
  // Lets the first demonstration pass, so that the CROUCH checked below comes from the grind tap.
  Frame(80);

  ASSERT_TRUE(Click("btnTabGrind"));
  ASSERT_TRUE(Click("TrickBar126"));
  EXPECT_EQ(db().dbTrick.Tricks[126], 1);
  EXPECT_TRUE(Bar("TrickBar126").IsOn());
  EXPECT_EQ(state(), State::CROUCH);
  // The rider is told the grind by its motion name, not by its id.
  EXPECT_EQ(rider->skst->GrindName, Trick(126).MotionName);
}

TEST_F(TrickEditorTest, ResultRowsIgnoreTaps) {
  UITrickBar& bar = Bar("TrickBar114");
  int runs = 0;
  // Both actions lead to one counter, so a run of either would be noticed whatever state the row
  // is in.
  bar.ActivateAction = bar.DeactivateAction = [&] { ++runs; };
  bar.SetInfo(1, Trick(114), true);
  bar.HideTuta();
  bar.BarTap();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(db().dbTrick.Tricks[114], 1);
  EXPECT_FALSE(bar.goTutaOn->activeSelf());
  EXPECT_FALSE(bar.goTutaOff->activeSelf());
}

TEST_F(TrickEditorTest, TabsShowOneListAndTheGrindTabHidesTheHint) {
  db().dbTrick.TrickActivate(114, false);
  // Refreshes the hint and scores for the changed count without rebuilding the rows.
  editor->AdjustScoreByActCnt();
  ASSERT_TRUE(Shown("goExplain"));
  ASSERT_TRUE(Click("btnTabGrind"));
  EXPECT_FALSE(Shown("goListAir"));
  EXPECT_TRUE(Shown("goListGrind"));
  EXPECT_FALSE(Shown("goExplain"));
  // The tab that is not selected gets a dark tint; the selected one is fully transparent.
  EXPECT_EQ(editor->imgTabAir->color, glm::vec4(0.0f, 0.03f, 0.12f, 0.3f));
  EXPECT_EQ(editor->imgTabGrind->color, glm::vec4(0.0f));
  ASSERT_TRUE(Click("btnTabAir"));
  EXPECT_TRUE(Shown("goListAir"));
  EXPECT_FALSE(Shown("goListGrind"));
  EXPECT_EQ(editor->imgTabAir->color, glm::vec4(0.0f));
}

TEST_F(TrickEditorTest, DrawButtonsWorkInTheOwnParkOnly) {
  ASSERT_TRUE(Click("btnNewTrick1"));
  ASSERT_TRUE(Click("btnNewTrick11"));
  EXPECT_THAT(host.draws, ElementsAre(1, 11));
  db().gameMode = DB::OTHERPARK;
  // The button still accepts the tap in another player's park. The refusal shows in the unchanged
  // list of draws and in the dialog.
  ASSERT_TRUE(Click("btnNewTrick11"));
  EXPECT_THAT(host.draws, ElementsAre(1, 11));
  EXPECT_THAT(host.dialogs, ElementsAre("It can only be done at MyPark."));
}

TEST_F(TrickEditorTest, OddsListOpensAndCloses) {
  EXPECT_FALSE(Shown("goGachaList"));
  ASSERT_TRUE(Click("btnGachaList"));
  EXPECT_TRUE(Shown("goGachaList"));
  EXPECT_EQ(editor->txGachaList->text, MakeGachaOddsText(false));
  // The list scrolls over the whole text.
  EXPECT_GT(editor->txGachaList->gameObject().parent()->GetComponent<kt::RectTransform>()->sizeDelta.y, 3000.0f);
  ASSERT_TRUE(Click("btnGachaListClose"));
  EXPECT_FALSE(Shown("goGachaList"));
}

TEST_F(TrickEditorTest, ManyTricksGrowTheListAndHideTheHint) {
  Own({15, 17, 19, 21, 23, 25, 27});
  // Eleven owned with one off leaves exactly ten on, the smallest number that brings no penalty in
  // a collection this large.
  db().dbTrick.Tricks[21] = -1;
  editor->MakeList();
  Frame();
  EXPECT_EQ(editor->GetTrickNumAir(), 11);
  // Five rows fit into the base height of 760, so the other 11 - 5 = 6 rows each add 148.
  EXPECT_EQ(ContentHeight(editor->goListContentAir), 760.0f + 6 * 148.0f);
  EXPECT_FALSE(Shown("goExplain"));
  // Rows left over from the first list would make this 15.
  EXPECT_EQ(editor->goListContentAir->childCount(), 11u);  // the old rows are gone
  EXPECT_EQ(TextOf("txExplainJa"), "");  // the hint is hidden with its texts
}

}  // namespace
