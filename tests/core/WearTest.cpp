/*
 * Checks buying clothes and turning wear codes into tables. A purchase goes through the wallet,
 * the profile's coin count and the stored ownership text together, and a new outfit updates the
 * code, the table and the store in one call.
 */
#include "ProfileFixture.h"
#include "core/TextLists.h"
#include "platform/shell/BrawnManager.h"
#include "support/TestShell.h"

namespace {

using WearTest = ProfileTest;

TEST_F(WearTest, BuyingAClothItemChargesOnceAndStoresTheOwnership) {
  auto& wallet = kt::test::TestShell().wallet;
  wallet.AddCoins(1000);
  EXPECT_FALSE(db().GetItem(0, 1)) << "owned from the start";
  EXPECT_EQ(wallet.Coins(), 1000);
  EXPECT_TRUE(db().GetItem(1, 6));  // a cap, 700 coins
  EXPECT_EQ(wallet.Coins(), 300);
  EXPECT_FALSE(db().GetItem(1, 6));
  EXPECT_EQ(wallet.Coins(), 300);
  EXPECT_EQ(db().CurrentCoin, 300);
  const std::string stored = store().GetString("StrUnlockWear");
  // The text has one part per kind of item, split by colons, with a 0 or 1 for each item; entry 6
  // has become 1.
  EXPECT_EQ(SplitText(stored, ':').at(1), "0,0,1,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0") << stored;
  EXPECT_FALSE(db().GetItem(6, 0));
  // The part above has twenty entries, so index 20 is one past the last and nothing is bought.
  EXPECT_FALSE(db().GetItem(1, 20));
}

TEST_F(WearTest, WearTextsBecomeTablesByKey) {
  // Keys go by position: the first number is Persons, the twelfth ColorInner and the seventeenth
  // TypeKnit.
  const auto table = DB::GetHashByStrWear("4,8,7,2,2,3,5,2,7,0,3,9,3,0,0,0,1");
  EXPECT_EQ(table.size(), 17u);
  EXPECT_EQ(table.at("Persons"), 4);
  EXPECT_EQ(table.at("ColorInner"), 9);
  EXPECT_EQ(table.at("TypeKnit"), 1);
  EXPECT_EQ(DB::GetHashByStrWear("robot").at("TexHeads"), 2) << "a broken code gives the default wear";
  EXPECT_TRUE(DB::IsWearDefault("0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0"));
  EXPECT_FALSE(DB::IsWearDefault("1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0"));

  db().SetTextures({3, 9, 9, 1, 0, 1, 9, 0, 2, 0, 2, 6, 2, 0, 0, 0, 0});
  EXPECT_EQ(db().StrWear, "3,9,9,1,0,1,9,0,2,0,2,6,2,0,0,0,0");
  EXPECT_EQ(db().Textures.at("TexDecks"), 9);
  EXPECT_EQ(store().GetString("StrWear"), db().StrWear);
}

}  // namespace
