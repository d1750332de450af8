// The dialog box: one message at a time, each button's action once.
#include "platform/ui/Text.h"
#include "ScreensFixture.h"
#include "support/TestProfile.h"

namespace {

TEST_F(ScreensTest, EachAnswerRunsItsActionOnceAndClearsTheOther) {
  Start();
  int yes = 0, no = 0, ok = 0;
  screens->PutDialogYesNo("question", [&] { ++yes; }, [&] { ++no; });
  ASSERT_TRUE(shown("btnYes"));
  EXPECT_FALSE(shown("btnOk"));
  EXPECT_TRUE(screens->IsDialogActive());
  Tap("btnYes");
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_FALSE(screens->dialog->ActNo);
  screens->dialog->PutDialogYesNo("again");
  Tap("btnNo");
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);

  screens->PutDialogOk("told", [&] { ++ok; });
  EXPECT_FALSE(shown("btnYes"));
  Tap("btnOk");
  screens->dialog->PutDialogOk("told again");
  Tap("btnOk");
  EXPECT_EQ(ok, 1);
}

// An action may put up the next dialog; the new one keeps its own actions.
TEST_F(ScreensTest, AnActionMayPutUpTheNextDialog) {
  Start();
  int second = 0;
  screens->PutDialogYesNo("first", [&] { screens->PutDialogOk("second", [&] { ++second; }); }, nullptr);
  Tap("btnYes");
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "second");
  Tap("btnOk");
  EXPECT_EQ(second, 1);
}

// The loading indicator stays through the back key and says so when nothing answers for 20 s.
TEST_F(ScreensTest, LoadingIndicatorOutlastsBackAndTimesOut) {
  Start();
  Tap("btnMenu");
  Back();  // to the main menu, where back returns to riding without a dialog of its own
  UIDialog& dialog = *screens->dialog;
  dialog.PutDialogOk(UIDialog::kLoading);
  EXPECT_TRUE(dialog.IsLoading());
  Back();
  EXPECT_TRUE(dialog.IsLoading());
  EXPECT_EQ(screen(), "riding");
  Frame(static_cast<int>(UIDialog::kLoadingTimeout * 60.0f) + 2);
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "応答がありません\n");
  dialog.RemoveDialogLoading();
  EXPECT_NE(dialogText(), nullptr);  // no longer a loading indicator
  dialog.RemoveDialog();
  EXPECT_EQ(dialogText(), nullptr);
}

// The coin exchange counts as an open dialog, the X packs do not; in a battle only the message box does.
TEST_F(ScreensTest, WhatCountsAsAnOpenDialog) {
  Start();
  UIDialog& dialog = *screens->dialog;
  dialog.PutDialogX();
  EXPECT_FALSE(dialog.IsDialogActive());
  dialog.PutDialogCoin();
  EXPECT_TRUE(dialog.IsDialogActive());
  kt::test::TestProfile().gameMode = DB::BATTLE;
  EXPECT_FALSE(dialog.IsDialogActive());
  dialog.PutDialogOk("GO!");
  EXPECT_TRUE(dialog.IsDialogActive());
  kt::test::TestProfile().gameMode = DB::MYPARK;
  dialog.RemoveDialog();
  EXPECT_FALSE(dialog.IsDialogActive());
}

TEST_F(ScreensTest, RatingPromptFillsItsTexts) {
  Start();
  UIDialog& dialog = *screens->dialog;
  dialog.PutDialogReview();
  EXPECT_EQ(dialog.txReview01->text, "Kickturn を楽しんでいますか？");
  EXPECT_EQ(dialog.txBtnReviewYes->text, "評価する");
  EXPECT_EQ(dialog.txBtnReviewNo->text, "閉じる");
  kt::test::TestProfile().Lang = "en";
  dialog.PutDialogReview();
  EXPECT_EQ(dialog.txReview01->text, "Enjoying Kickturn ?");
#ifdef __EMSCRIPTEN__
  EXPECT_EQ(dialog.txReview02->text, "Tap RATE to rate it.");  // a browser has no app store
#else
  EXPECT_EQ(dialog.txReview02->text, "Tap a link to rate it on the GooglePlay.");
#endif
  EXPECT_EQ(dialog.txBtnReviewYes->text, "RATE");
  EXPECT_EQ(dialog.txBtnReviewNo->text, "CLOSE");
  EXPECT_FALSE(dialog.goReview->activeSelf());  // showing it is the scene's business
}

}  // namespace
