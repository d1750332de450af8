// The editor's screen: the add board's thumbnails and numbers, buying, the back key and saving.
#include <gtest/gtest.h>

#include "park/EditorFixture.h"
#include "park/JibList.h"
#include "park/UIEditPark.h"
#include "park/UIEditParkCanvas.h"
#include "park/UIParkJibAddThm.h"
#include "platform/shell/BrawnManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestProfile.h"

namespace {

// Puts the real canvas on the fixture's editor and fake camera. The tests call the button handlers
// directly, in the order a player would reach them: addJibSelect opens the popup for a type, and
// toAddPopYes confirms it.
class EditParkScreenTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The base fixture leaves the editor in design mode. Ending it first lets StartDesign below
    // enter that mode through the screen, as the tests of leaving and coming back need.
    editor->End();
    screenUi = &BuildEditParkCanvas(*scene, *editor);
    screenUi->cameraController = &parkCamera;
    screenUi->Init();
    screenUi->Show(true);
    screenUi->StartDesign();
  }
  // Takes the thumbnail's position on the board, which equals the jib type for some thumbnails
  // only: position 55 is type 510.
  UIParkJibAddThm& Thumbnail(int e) { return *screenUi->thmsAddObject[e]; }
  // Looks at the whole chain of parents, so a button on a hidden board counts as not shown even if
  // it is active itself.
  bool Shown(const kt::Button* b) const { return b->gameObject().activeInHierarchy(); }
  UIEditPark* screenUi = nullptr;
};

TEST_F(EditParkScreenTest, ThumbnailsStandForTheirTypesWhoseIdTheirSpriteNames) {
  // Positions 45 to 55 are shifted by 455, so 45 gives 500 and 55 gives 510, while 58 gives 511.
  // The other positions listed here are their own type.
  for (const auto& [e, type] : {std::pair{45, 500}, {55, 510}, {58, 511}, {44, 44}, {56, 56}, {59, 59}, {0, 0}}) {
    EXPECT_EQ(UIEditPark::TypeOfThumbnail(e), type) << e;
    EXPECT_EQ(Thumbnail(e).id, type) << e;
    const auto& sprite = screenUi->btnsThmObject[e]->gameObject().FindChild("thm")->GetComponent<kt::Image>()->sprite;
    EXPECT_EQ(UIEditPark::TypeOfSpriteName(sprite->name), type) << sprite->name;
  }
  EXPECT_EQ(UIEditPark::TypeOfSpriteName("thm"), -1);
}

TEST_F(EditParkScreenTest, ThumbnailsShowSizeStockOrPrice) {
  UIParkJibAddThm& thm = Thumbnail(0);
  // SetNum goes by the row it is given, so one thumbnail can show all three forms: the size for
  // unlimited stock, remaining over owned for limited stock, and the price once none remain.
  thm.SetNum(JibStockInfo(0, 0, DBJib::kUnlimitedStock, 12));
  EXPECT_EQ(thm.txHaveNum->text, "12 m");
  EXPECT_FALSE(thm.goCoin->activeSelf());
  // The constructor takes no Remain, so the row is built in a lambda that sets it afterwards.
  thm.SetNum([] {
    JibStockInfo limited(42, 10, 5, 8);
    limited.Remain = 3;
    return limited;
  }());
  EXPECT_EQ(thm.txHaveNum->text, "3 / 5");
  EXPECT_TRUE(thm.txHaveNum->gameObject().activeSelf());
  thm.SetNum([] {
    JibStockInfo none(42, 10, 5, 8);
    none.Remain = 0;
    return none;
  }());
  EXPECT_FALSE(thm.txHaveNum->gameObject().activeSelf());
  EXPECT_TRUE(thm.goCoin->activeSelf());
  EXPECT_EQ(thm.txCoinNum->text, "10");
}

TEST_F(EditParkScreenTest, AWarpCosts200CoinsOnAFreshProfileAndThenShowsItsPriceAgain) {
  // 250 coins less the price of 200 must leave exactly 50, which also shows that the warp is
  // charged once.
  kt::test::TestShell().wallet.AddCoins(250);
  screenUi->toAdd();
  screenUi->addJibSelect(59);
  EXPECT_EQ(screenUi->idAdd, 59);
  EXPECT_EQ(screenUi->txAddPopCoinNum->text, "200");
  EXPECT_TRUE(screenUi->goAddPopCoinThm->activeSelf());
  screenUi->toAddPopYes();
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 50);
  ASSERT_NE(editor->SelectTransform, nullptr);
  EXPECT_EQ(editor->SelectIdp, 59);
  // The purchase adds one unit and placing it uses that unit up (0 + 1 - 1 = 0), so the thumbnail
  // goes back to the price.
  EXPECT_EQ(Thumbnail(59).numLast, 0);
  EXPECT_TRUE(Thumbnail(59).goCoin->activeSelf());
  EXPECT_FALSE(screenUi->AddBoard->activeSelf());
}

TEST_F(EditParkScreenTest, WithoutEnoughCoinsNothingIsBought) {
  screenUi->addJibSelect(59);
  screenUi->toAddPopYes();
  EXPECT_EQ(editor->SelectTransform, nullptr);
  EXPECT_EQ(kt::test::TestProfile().dbJib.GetStockInfo(59)->Stock, 0);
}

TEST_F(EditParkScreenTest, AFreeJibIsPlacedAtOnceAndItsCountGoesDown) {
  // Type 42 has a price of 10, but five units are in stock, so the popup asks for 0. Placing one
  // leaves 4 of 5.
  screenUi->addJibSelect(42);
  EXPECT_EQ(screenUi->txAddPopCoinNum->text, "0");
  screenUi->toAddPopYes();
  EXPECT_EQ(editor->SelectIdp, 42);
  EXPECT_EQ(Thumbnail(42).txHaveNum->text, "4 / 5");
  EXPECT_TRUE(screenUi->onSelectBoard->activeSelf());
}

TEST_F(EditParkScreenTest, BackUndoesWhileTheUndoButtonShowsThenClosesBoardsThenLeaves) {
  screenUi->addJibSelect(5);
  screenUi->toAddPopYes();
  ASSERT_TRUE(Shown(screenUi->btnUndo));
  screenUi->BackAction();  // takes the added jib away again
  EXPECT_TRUE(Jibs().empty());
  EXPECT_FALSE(Shown(screenUi->btnUndo));
  // The undo above emptied the history, so from here the back key reaches the popup and the
  // boards. With a change left to undo it would take that back first.
  screenUi->toAdd();
  screenUi->addJibSelect(5);
  screenUi->BackAction();  // the popup first
  EXPECT_FALSE(screenUi->addPop->activeSelf());
  EXPECT_TRUE(screenUi->AddBoard->activeSelf());
  screenUi->BackAction();
  EXPECT_FALSE(screenUi->AddBoard->activeSelf());
  screenUi->toTex();
  screenUi->BackAction();
  EXPECT_FALSE(screenUi->TextureBoard->activeSelf());
  screenUi->BackAction();  // nothing left open: leave
  EXPECT_FALSE(editor->OnDesign);
  EXPECT_FALSE(parkCamera.designing);
}

TEST_F(EditParkScreenTest, SavingClearsTheHistoryAndTheSaveButtonWaitsForAChange) {
  screenUi->addJibSelect(5);
  screenUi->toAddPopYes();
  screenUi->toReserve();
  EXPECT_FALSE(list->IsUndo());
  EXPECT_FALSE(list->IsRedo());
  EXPECT_FALSE(Shown(screenUi->btnReserve));
  EXPECT_NE(ParkFileText().find("\"a\":5"), std::string::npos);
  // Leaving and coming back without a change must not bring the save button back.
  screenUi->toEnd();
  screenUi->StartDesign();
  EXPECT_FALSE(Shown(screenUi->btnReserve));
  screenUi->toTex();
  // The change is made in one design session and checked in the next, so the need to save has to
  // outlast leaving the editor.
  screenUi->toChangeTex(3);  // the ground tab: a change to save
  screenUi->EndTex();
  screenUi->toEnd();
  screenUi->StartDesign();
  EXPECT_TRUE(Shown(screenUi->btnReserve));
}

// A save the disk refuses keeps the edit, its history and the save button, so that a later save succeeds.
TEST_F(EditParkScreenTest, ASaveThatFailsKeepsTheSaveButtonForAnotherTry) {
  screenUi->addJibSelect(5);
  screenUi->toAddPopYes();
  // A directory under the temporary file's name makes the save fail without touching the park
  // file. It has to be removed before the second toReserve, which then writes the same edit.
  const std::filesystem::path blocked = kt::test::TestProfile().GetParkJsonPath() + ".tmp";
  std::filesystem::create_directory(blocked);  // the write cannot even begin
  screenUi->toReserve();
  EXPECT_TRUE(Shown(screenUi->btnReserve));
  EXPECT_TRUE(list->IsUndo());
  EXPECT_EQ(ParkFileText().find("\"a\":5"), std::string::npos);
  std::filesystem::remove(blocked);
  screenUi->toReserve();
  EXPECT_FALSE(Shown(screenUi->btnReserve));
  EXPECT_NE(ParkFileText().find("\"a\":5"), std::string::npos);
}

TEST_F(EditParkScreenTest, ThePlacedJibLimitStopsAddingAndCopying) {
  // With a limit of one, the single placed jib fills the park. It stays selected, so toCopy has
  // something to copy and the unchanged count comes from the limit.
  editor->NumJibMax = 1;
  PlaceSelected(5);
  screenUi->toAdd();
  EXPECT_FALSE(screenUi->AddBoard->activeSelf());
  const size_t before = Jibs().size();
  screenUi->toCopy();
  EXPECT_EQ(Jibs().size(), before);
}

TEST_F(EditParkScreenTest, GlowJibsAndTheSkatePlazaHaveNoScaleButton) {
  for (const auto& [idp, scalable] : {std::pair{60, false}, {511, false}, {5, true}}) {
    // Ends the previous selection first, so that the button's state comes from the jib placed in
    // this round.
    editor->SelectEnd();
    PlaceSelected(idp);
    EXPECT_EQ(Shown(screenUi->btnScale), scalable) << idp;
  }
}

// On wide screens the tool column and the add board come in from the edge, undo and redo move inwards.
TEST_F(EditParkScreenTest, WideScreensBringTheEdgeControlsIn) {
  auto x = [](kt::GameObject* o) { return o->GetComponent<kt::RectTransform>()->anchoredPosition.x; };
  const float right = x(screenUi->RightBoard), add = x(screenUi->AddBoard);
  const float undo = x(&screenUi->btnUndo->gameObject()), redo = x(&screenUi->btnRedo->gameObject());
  // The margin has to be set before the second canvas starts. The first canvas was set up without
  // it and supplies the plain positions to compare with.
  db().IsWide = true;
  db().WideMargin = 100;
  UIEditPark& wide = BuildEditParkCanvas(*scene, *editor);
  wide.cameraController = &parkCamera;
  wide.Show(true);
  // Init is not called by hand here, so the positions are read only after this frame has run the
  // start. Each control then stands 100 further in: undo to the right, the others to the left.
  scene->Tick(1.0f / 60.0f);  // it starts when first shown
  EXPECT_FLOAT_EQ(x(wide.RightBoard), right - 100);
  EXPECT_FLOAT_EQ(x(wide.AddBoard), add - 100);
  EXPECT_FLOAT_EQ(x(&wide.btnUndo->gameObject()), undo + 100);
  EXPECT_FLOAT_EQ(x(&wide.btnRedo->gameObject()), redo - 100);
}

}  // namespace
