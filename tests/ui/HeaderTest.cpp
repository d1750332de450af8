// The header: the display name and its checks, the currency boxes, and the top-ups behind the add buttons.
#include "platform/shell/BrawnManager.h"
#include "platform/shell/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ScreensFixture.h"
#include "support/TestProfile.h"
#include "ui/UIHeader.h"

namespace {

// Every test begins one tap past riding, with the skater editor open and the header on screen. The
// header pointer is taken only after Start and the tap, so tests can reach its boxes and buttons
// directly.
class HeaderTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Start();
    Tap("btnMenu");
    header = screens->uiHeader;
  }
  // Sets the free and the bought part of the X separately in the profile. The header and the
  // prices work on their sum, while the packs credit only the bought part.
  void SetX(int freeX, int boughtX) {
    db().CurrentFreeX = freeX;
    db().CurrentChargedX = boughtX;
  }
  std::string text(const char* name) { return kt::ui::TextOf(*scene, name); }

  UIHeader* header = nullptr;
};

// The check needs no scene, only a profile, whose Lang picks the language of the answer; an empty
// answer means the name is good. The edge lies between 30 characters, which pass, and 31, which
// are reported as 1 over; 33 are reported as 3 over.
TEST(NameCheck, RefusesEmptyTooLongAndOtherCharacters) {
  struct Case {
    std::string name;
    std::string problem;  // English texts
  };
  const Case cases[] = {
      {"", "Invalid string"},
      {std::string(31, 'a'), "Please enter less than 30 characters. You have exceeded the specified quantity 1 字符."},
      {std::string(33, 'a'), "Please enter less than 30 characters. You have exceeded the specified quantity 3 字符."},
      {"Kai Kato", "Only alphanumeric characters can be used"},
      {"[Kai]", "Only alphanumeric characters can be used"},
      {"カイ", "Only alphanumeric characters can be used"},
      {std::string(30, 'a'), ""},
      {"Kai.Kato-99_x", ""},
  };
  kt::test::TestProfile().Lang = "en";
  for (const Case& c : cases) EXPECT_EQ(UIHeader::NameProblem(kt::test::TestProfile(), c.name), c.problem) << c.name;
  kt::test::TestProfile().Lang = "ja";
  EXPECT_EQ(UIHeader::NameProblem(kt::test::TestProfile(), std::string(31, 'a')), "30字以内で入力してください\n1文字オーバーしています");
}

TEST_F(HeaderTest, EditingTheNameKeepsAGoodOneAndExplainsABadOne) {
  ASSERT_TRUE(Tap("btnName"));
  EXPECT_FALSE(shown("btnName"));
  ASSERT_TRUE(shown("inputName"));
  kt::InputField* field = kt::ui::Find<kt::InputField>(*scene, "inputName");
  EXPECT_TRUE(field->isFocused());
  field->SetText("Kai_99");
  // Ending the edit is what submits the text. The results are looked at after one more frame.
  field->DeactivateInputField();
  Frame();
  EXPECT_EQ(text("txName"), "Kai_99");
  EXPECT_EQ(db().UserDisplayName, "Kai_99");
  EXPECT_FALSE(shown("inputName"));
  EXPECT_TRUE(shown("btnName"));

  Tap("btnName");
  // The space makes this name a bad one: the dialog explains why, and the earlier name must
  // survive both in the profile and after a restart.
  field->SetText("no spaces");
  field->DeactivateInputField();
  Frame();
  EXPECT_EQ(db().UserDisplayName, "Kai_99");
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "英数字 . - _ 以外は使用できません");
  RestartGame();
  EXPECT_EQ(db().UserDisplayName, "Kai_99");
}

// The boxes show the current totals and follow every change.
TEST_F(HeaderTest, BoxesFollowTheTotals) {
  // Free and bought X are added up for the box: 3 + 4 shows as 7.
  SetX(3, 4);
  db().CurrentSta = 42;
  kt::test::TestShell().wallet.AddCoins(250);
  Frame();
  EXPECT_EQ(text("txX"), "7");
  EXPECT_EQ(text("txSta"), "42");
  EXPECT_EQ(text("txCoin"), std::to_string(kt::test::TestShell().wallet.Coins()));
}

// Where a box's text ends or starts as drawn, in canvas units.
float DrawnRight(kt::Text& t) { return t.rectTransform().rect().min.x + t.preferredWidth(); }
// An amount is measured back from the right edge of its rectangle, a label forward from the left
// edge. With a right edge at 200 and a text 60 wide, the amount starts at 140.
float DrawnLeft(kt::Text& t) { return t.rectTransform().rect().max.x - t.preferredWidth(); }

// Each box's label, amount and add button sit side by side inside it, from one digit to big totals.
TEST_F(HeaderTest, BoxesKeepLabelAmountAndButtonApart) {
  for (int amount : {7, 100, 999, 9999, 99999, 1234567}) {
    SetX(amount, 0);
    db().CurrentSta = amount;
    // Adding the difference brings the wallet to exactly this amount whatever it held before: from
    // 7 to 100 it adds 93.
    kt::test::TestShell().wallet.AddCoins(amount - kt::test::TestShell().wallet.Coins());
    Frame();
    Frame();
    struct Box {
      kt::GameObject* box;
      kt::Text* amount;
      kt::Button* add;
    };
    for (const Box& box : {Box{header->goX, header->txX, header->btnAddX},
                           Box{header->goCoin, header->txCoin, header->btnAddCoin},
                           Box{header->goSta, header->txSta, header->btnAddSta}}) {
      const std::string name = box.box->name();
      // A label is found by its box's name with "Label" appended, so each box and its label must
      // keep matching names.
      kt::Text& label = *kt::ui::Find<kt::Text>(*scene, name + "Label");
      const kt::UiRect add = box.add->rectTransform().rect();
      const kt::UiRect whole = box.box->GetComponent<kt::RectTransform>()->rect();
      EXPECT_EQ(box.amount->text, std::to_string(amount));
      // The label and the amount are compared by their drawn widths, since their rectangles say
      // nothing of how far the digits reach. The gap must be real here, while the amount's
      // rectangle may touch the button.
      EXPECT_LT(DrawnRight(label), DrawnLeft(*box.amount)) << name << " " << amount;
      EXPECT_LE(box.amount->rectTransform().rect().max.x, add.min.x) << name;
      EXPECT_TRUE(whole.Contains(add.min) && whole.Contains(add.max)) << name;
    }
  }
}

TEST_F(HeaderTest, CoinExchangeAtExactlyThePriceLeavesNoX) {
  // 6 free and 4 bought X make exactly the 10 that 100 coins cost, so the purchase must go through
  // and leave 0.
  SetX(6, 4);
  const int coins = kt::test::TestShell().wallet.Coins();
  ASSERT_TRUE(Tap("btnAddCoin"));
  ASSERT_TRUE(Tap("btnShowAddCoin"));
  ASSERT_TRUE(shown("goXtoCoin"));
  ASSERT_TRUE(Tap("btnCoin100"));
  EXPECT_EQ(*dialogText(), "100 COIN を購入しますか？\nX 10 を消費します");
  Tap("btnYes");
  EXPECT_EQ(db().GetTotalX(), 0);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), coins + 100);

  // The exchange panel is still open after the purchase. With no X left the question is asked all
  // the same; the shortage is told only after Yes, and the coins stay as they were.
  Tap("btnCoin500");
  Tap("btnYes");
  EXPECT_EQ(*dialogText(), "X が足りません");
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), coins + 100);
  Tap("btnOk");
  Tap("btnCoinBack");
  EXPECT_FALSE(shown("goXtoCoin"));
}

TEST_F(HeaderTest, StaminaRefillTakesFreeAndBoughtX) {
  // One point below full is enough to be offered a refill. The price of 5 X is met only by 3 free
  // and 2 bought together.
  db().CurrentSta = 99;
  SetX(3, 2);
  Tap("btnAddSta");
  Tap("btnShowAddSta");
  EXPECT_EQ(*dialogText(), "スタミナを全回復しますか？\n\nX 5 消費します");
  Tap("btnYes");
  EXPECT_EQ(db().CurrentSta, 100);
  EXPECT_EQ(db().GetTotalX(), 0);
  EXPECT_EQ(*dialogText(), "スタミナが回復しました");
  Tap("btnOk");
  EXPECT_EQ(text("txSta"), "100");

  // At 100 stamina the player is told so at once and no question is asked.
  Tap("btnAddSta");
  Tap("btnShowAddSta");
  EXPECT_EQ(*dialogText(), "スタミナは満タンです\n");
  Tap("btnOk");
  db().CurrentSta = 50;
  // 4 X is one short of the price, so Yes is refused and the stamina stays at 50.
  SetX(4, 0);
  Tap("btnAddSta");
  Tap("btnShowAddSta");
  Tap("btnYes");
  EXPECT_EQ(*dialogText(), "X が足りません");
  EXPECT_EQ(db().CurrentSta, 50);
}

// Every X pack credits the bought X it names, the 300 pack too; a follow-up waits for the next OK, or runs
// at once when the panel is left.
TEST_F(HeaderTest, XPacksCreditBoughtXAndTheFollowUpWaitsForOk) {
  SetX(0, 0);
  int followUps = 0;
  // The counter shows when the follow-up runs: not on the purchase itself, but on the next OK.
  screens->dialog->ActEndX = [&] { ++followUps; };
  Tap("btnAddX");
  Tap("btnShowAddX");
  ASSERT_TRUE(screens->dialog->goX->activeSelf());
  Tap("btnX10");
  EXPECT_EQ(*dialogText(), "X 10 を無料でもらいますか？");
  Tap("btnYes");
  EXPECT_EQ(db().CurrentChargedX, 10);
  EXPECT_EQ(followUps, 0);
  screens->dialog->PutDialogOk("thanks");
  Tap("btnOk");
  EXPECT_EQ(followUps, 1);
  // The bought X add up, 10 + 300 = 310, and the sum must come back after a restart.
  Tap("btnX300");
  Tap("btnYes");
  EXPECT_EQ(db().CurrentChargedX, 310);
  RestartGame();
  EXPECT_EQ(db().CurrentChargedX, 310);

  // A follow-up runs once. Leaving the panel takes the count from 1 to 2, and the later OK must
  // not raise it again.
  screens->dialog->ActEndX = [&] { ++followUps; };
  ASSERT_TRUE(Tap("btnXBack"));
  EXPECT_EQ(followUps, 2);
  EXPECT_FALSE(screens->dialog->goX->activeSelf());  // the header's X box has the same name
  screens->dialog->PutDialogOk("later");
  Tap("btnOk");
  EXPECT_EQ(followUps, 2);
}

// Outside the Japanese texts each pack asks in the interface's language.
TEST_F(HeaderTest, XPackQuestionsFollowTheInterfaceLanguage) {
  db().Lang = "en";
  Tap("btnAddX");
  Tap("btnShowAddX");
  struct Case {
    kt::LanguageManager::Language interface;
    const char* button;
    const char* question;
  };
  for (const Case& c : {Case{kt::LanguageManager::English, "btnX10", "Do you want to get 10 X for free ?"},
                        Case{kt::LanguageManager::English, "btnX50", "Do you want to get 50 X for free ?"},
                        Case{kt::LanguageManager::English, "btnX300", "Do you want to get 300 X for free ?"},
                        Case{kt::LanguageManager::Chinese, "btnX100", "你想免费获得100个X现金嘛  ?"}}) {
    // The language changes while the panel is already open, so the question has to be worded at
    // the tap and not when the panel was put up.
    kt::test::TestShell().language.SetLanguage(c.interface);
    Tap(c.button);
    ASSERT_NE(dialogText(), nullptr) << c.button;
    EXPECT_EQ(*dialogText(), c.question);
    Tap("btnNo");
  }
  kt::test::TestShell().language.SetLanguage(kt::LanguageManager::English);
}

// The back key closes the top-up choices, or leaves the X packs as their own back button does, and the
// menu stays where it was.
TEST_F(HeaderTest, BackClosesTheTopUpPopUpsFirst) {
  // The tests begin in the skater editor, so this first back leads to the main menu, where the
  // header and its add buttons are still in reach.
  Back();
  ASSERT_EQ(screen(), "main-menu");
  Tap("btnAddX");
  ASSERT_TRUE(shown("AddPanel"));
  Back();
  EXPECT_FALSE(shown("AddPanel"));
  EXPECT_EQ(screen(), "main-menu");

  int followUps = 0;
  screens->dialog->ActEndX = [&] { ++followUps; };
  Tap("btnAddX");
  Tap("btnShowAddX");
  ASSERT_TRUE(screens->dialog->goX->activeSelf());
  // Unlike with a message box, back stops at the panel and does not also leave the screen
  // underneath. The follow-up still runs, exactly once.
  Back();
  EXPECT_FALSE(screens->dialog->goX->activeSelf());
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(screen(), "main-menu");
}

}  // namespace
