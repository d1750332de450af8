#include <string>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "appearance/UIEditSkater.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestShell.h"
#include "ui/ScreensFixture.h"

namespace {

// The skater editor on the menu over the player's rider, on a fresh profile.
class EditSkaterTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Start();
    editor = scene->FindObjectOfType<UIEditSkater>();
    edit = dynamic_cast<SkaterEdit*>(player->skedi);
    ASSERT_TRUE(Tap("btnMenu"));
    ASSERT_EQ(screen(), "skater-editor");
  }
  void TearDown() override {
    kt::test::TestShell().wallet.Reload();
    ScreensTest::TearDown();
  }
  std::string text(const std::string& name) const {
    kt::GameObject* o = scene->Find(name);
    auto* t = o ? o->GetComponent<kt::Text>() : nullptr;
    return t ? t->text : "";
  }
  std::string checkTotal() const { return shown("BtnCheck") ? text("txCheckNum") : "hidden"; }
  void Coins(int n) {
    auto& wallet = kt::test::TestShell().wallet;
    wallet.DelCoins(wallet.Coins());
    wallet.AddCoins(n);
  }

  UIEditSkater* editor = nullptr;
  SkaterEdit* edit = nullptr;
};

TEST_F(EditSkaterTest, TryingOnAddsTheirPricesOnTheCheckButton) {
  ASSERT_TRUE(Tap("btnHeads"));
  EXPECT_TRUE(shown("goThms"));
  EXPECT_FALSE(shown("priceTag4")) << "head 4 is owned";
  EXPECT_EQ(text("txPrice6"), "700");
  ASSERT_TRUE(Tap("btnTex4"));
  EXPECT_EQ(checkTotal(), "hidden");
  ASSERT_TRUE(Tap("btnTex6"));
  EXPECT_EQ(edit->avater->numCurrentTexHeads, 6);
  EXPECT_EQ(text("txPriceSelect"), "700");
  EXPECT_TRUE(shown("priceTagSelect"));
  EXPECT_EQ(checkTotal(), "700");
  EXPECT_TRUE(shown("goWakuBtnsType")) << "caps come in variants";
  EXPECT_TRUE(shown("btnType4"));
  // Colours are free, and so are the cap's variants.
  ASSERT_TRUE(Tap("btnColor5"));
  ASSERT_TRUE(Tap("btnType3"));
  EXPECT_EQ(checkTotal(), "700");
  EXPECT_EQ(edit->avater->capType, 3);
  // Back on the root menu the total stays; the open outer flannel over the shirt not owned adds both.
  Back();
  EXPECT_TRUE(shown("goWearRoot"));
  EXPECT_EQ(checkTotal(), "700");
  ASSERT_TRUE(Tap("btnHeads"));
  ASSERT_TRUE(Tap("btnTex4"));
  Back();
  EXPECT_EQ(checkTotal(), "hidden");
  ASSERT_TRUE(Tap("btnTops"));
  ASSERT_TRUE(Tap("btnTex3"));
  EXPECT_EQ(checkTotal(), "700");
  ASSERT_TRUE(Tap("btnTex7"));
  // Top 3 is now the shirt under top 7 and is not seen, so its 700 drops out and just the 1000 of
  // top 7 counts.
  EXPECT_EQ(checkTotal(), "1000");
  EXPECT_FALSE(shown("btnInnerSelector"));
  ASSERT_TRUE(Tap("btnType2"));
  // Opening top 7 brings the shirt into view: 1000 for the flannel and 700 for the shirt.
  EXPECT_EQ(checkTotal(), "1700");
  EXPECT_TRUE(shown("btnInnerSelector"));
  // The selector hangs on the button of the inner shirt, which is still top 3 from the earlier
  // tap.
  EXPECT_EQ(editor->btnInnerSelector->gameObject().parent()->name(), "btnTex3");
  EXPECT_EQ(text("txPriceSelectInner"), "700");
  EXPECT_EQ(edit->numCurrentPersonTP, "t1p1");
  // Worn closed, the shirt under it is not seen and not charged.
  ASSERT_TRUE(Tap("btnType0"));
  EXPECT_EQ(checkTotal(), "1000");
  EXPECT_FALSE(shown("btnInnerSelector"));
}

TEST_F(EditSkaterTest, WithSomethingPendingTheBodyStays) {
  ASSERT_TRUE(Tap("btnPants"));
  EXPECT_FALSE(shown("btnTex4")) << "four pants";
  ASSERT_TRUE(Tap("btnTex0"));
  EXPECT_EQ(checkTotal(), "1000");
  Back();
  ASSERT_TRUE(Tap("btnPersons"));
  EXPECT_FALSE(shown("btnTex5")) << "five bodies";
  ASSERT_TRUE(Tap("btnTex1"));
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_EQ(*dialogText(), "変更を保存できません。\nまだ買っていないアイテムを着ています。");
  EXPECT_EQ(edit->numCurrentPerson, 0);
  ASSERT_TRUE(Tap("btnOk"));
}

TEST_F(EditSkaterTest, ChoosingACreatureHidesTheClothesCategories) {
  ASSERT_TRUE(Tap("btnPersons"));
  ASSERT_TRUE(Tap("btnTex2"));
  EXPECT_EQ(edit->numCurrentPerson, 2);
  EXPECT_EQ(checkTotal(), "500");
  EXPECT_FALSE(shown("btnColor5")) << "five robot colours";
  Back();
  EXPECT_FALSE(shown("btnHeads"));
  EXPECT_FALSE(shown("btnShoes"));
  EXPECT_TRUE(shown("btnDecks"));
  // Leaving and answering yes puts the saved man back.
  Back();
  ASSERT_NE(dialogText(), nullptr);
  ASSERT_TRUE(Tap("btnYes"));
  // Gives the editor time to close before the look and the screen are read.
  Frame(40);
  EXPECT_EQ(edit->numCurrentPerson, 0);
  EXPECT_EQ(checkTotal(), "hidden");
  EXPECT_NE(screen(), "skater-editor");
  EXPECT_EQ(db().StrWear, "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
}

TEST_F(EditSkaterTest, BuyingWithoutEnoughCoinsOffersCoinsAndChangesNothing) {
  Coins(600);
  int offers = 0;
  const int listener = kt::test::TestShell().panels.coinsPanelRequested.AddListener([&] { ++offers; });
  ASSERT_TRUE(Tap("btnHeads"));
  ASSERT_TRUE(Tap("btnTex6"));
  ASSERT_TRUE(Tap("BtnCheck"));
  kt::test::TestShell().panels.coinsPanelRequested.RemoveListener(listener);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(dialogText(), nullptr);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 600);
  EXPECT_EQ(db().ClothUnlocks[1][6], 0);
  EXPECT_EQ(checkTotal(), "700");
  // With no panel of the shell's own, the game's coin offer shows.
  ASSERT_TRUE(Tap("BtnCheck"));
  EXPECT_TRUE(shown("goXtoCoin"));
}

TEST_F(EditSkaterTest, BuyingChargesOnceAndTheLookIsSavedOnLeaving) {
  Coins(2200);
  ASSERT_TRUE(Tap("btnHeads"));
  ASSERT_TRUE(Tap("btnTex6"));
  ASSERT_TRUE(Tap("btnColor6"));
  Back();
  ASSERT_TRUE(Tap("btnDecks"));
  ASSERT_TRUE(Tap("btnTex9"));
  EXPECT_EQ(checkTotal(), "2200");
  ASSERT_TRUE(Tap("BtnCheck"));
  ASSERT_NE(dialogText(), nullptr);
  // The question names what is bought and what it costs.
  EXPECT_EQ(*dialogText(), "合計 2200 COIN で購入しますか？\n頭 700、デッキ 1500");
  ASSERT_TRUE(Tap("btnYes"));
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 0);
  EXPECT_EQ(checkTotal(), "hidden");
  EXPECT_FALSE(shown("priceTag9")) << "the deck is owned now";
  EXPECT_EQ(db().ClothUnlocks[1][6], 1);
  EXPECT_EQ(db().ClothUnlocks[5][9], 1);
  // What was paid for is stored at once, and leaving still takes the face picture of the new cap.
  EXPECT_EQ(store().GetString("StrWear"), "0,6,1,1,2,0,9,2,6,1,0,0,4,0,0,0,0");
  EXPECT_TRUE(editor->IsChangeFace());
  Back();
  Back();
  Frame(60);  // the face picture of the new cap
  EXPECT_EQ(db().StrWear, "0,6,1,1,2,0,9,2,6,1,0,0,4,0,0,0,0");
  EXPECT_EQ(store().GetString("StrWear"), db().StrWear);
}

}  // namespace
