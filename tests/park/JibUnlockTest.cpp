/*
 * Checks the jib stock a player owns, which exists twice: as a saved string of type id and count
 * pairs, and as the table in dbJib. SetStrJib replaces the string and applies its counts to the
 * table, while UnlockJibSave takes coins and raises a count in the string only. RestartGame builds
 * the table anew from the saved string, so a count set only in the table does not survive it.
 */
#include "core/ProfileFixture.h"
#include "core/ProfileDefaults.h"
#include "platform/shell/BrawnManager.h"
#include "support/TestShell.h"

namespace {

using JibUnlockTest = ProfileTest;

TEST_F(JibUnlockTest, ANewProfileHasTheTableStock) {
  EXPECT_EQ(db().StrUnlockJib, profile_defaults::kStrUnlockJib);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 5);
  EXPECT_EQ(db().dbJib.GetStockInfo(59)->Stock, 0);
  EXPECT_EQ(db().dbJib.GetStockInfo(0)->Remain, 999);
}

TEST_F(JibUnlockTest, SetStrJibAppliesPositiveCountsAndIsKeptAcrossARestart) {
  db().dbJib.SetUnlock(59, 3);  // a count of 0 leaves the row as it is
  db().SetStrJib("42,7,59,0");
  EXPECT_EQ(db().StrUnlockJib, "42,7,59,0");
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Stock, 7);
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Remain, 7);
  EXPECT_EQ(db().dbJib.GetStockInfo(59)->Stock, 3);
  EXPECT_EQ(store().GetString("StrUnlockJib"), "42,7,59,0");

  RestartGame();
  EXPECT_EQ(db().StrUnlockJib, "42,7,59,0");
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Stock, 7);
  // The 3 came from SetUnlock, which left the string alone, so the restart goes by the pair 59,0.
  EXPECT_EQ(db().dbJib.GetStockInfo(59)->Stock, 0);
}

TEST_F(JibUnlockTest, SetStrJibRefusesTextThatIsNotPairs) {
  kt::test::LogCapture log;
  // Each text is refused whole: the first begins with a good pair, yet type 42 keeps its 5.
  for (const char* text : {"42,7,59", "42,x", ""}) {
    db().SetStrJib(text);
    EXPECT_EQ(db().StrUnlockJib, profile_defaults::kStrUnlockJib);
  }
  EXPECT_EQ(db().dbJib.GetStockInfo(42)->Stock, 5);
  EXPECT_TRUE(log.Contains("is not pairs of type id and count"));
}

TEST_F(JibUnlockTest, BuyingRaisesTheCountAfterTheIdAndPays) {
  kt::test::TestShell().wallet.AddCoins(100);
  bool succeeded = false;
  // The type id comes first and the price second; both are 60 here, and 100 coins less 60 leave
  // 40.
  db().UnlockJibSave(60, 60, [&] { succeeded = true; });
  EXPECT_TRUE(succeeded);
  std::string expected = profile_defaults::kStrUnlockJib;
  expected.replace(expected.find("60,1"), 4, "60,2");
  EXPECT_EQ(db().StrUnlockJib, expected);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 40);
  EXPECT_EQ(db().dbJib.GetStockInfo(60)->Stock, 1);  // the editor screen raises the stock itself

  RestartGame();
  EXPECT_EQ(db().StrUnlockJib, expected);
  EXPECT_EQ(db().dbJib.GetStockInfo(60)->Stock, 2);
  EXPECT_EQ(db().dbJib.GetStockInfo(60)->Remain, 2);
}

TEST_F(JibUnlockTest, BuyingATypeMissingFromTheStringStillPays) {
  kt::test::TestShell().wallet.AddCoins(30);
  db().UnlockJibSave(5, 10);
  EXPECT_EQ(db().StrUnlockJib, profile_defaults::kStrUnlockJib);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 20);
}

TEST_F(JibUnlockTest, BuyingWithoutEnoughCoinsChangesNothing) {
  // One coin short of the price, so only the failure callback runs.
  kt::test::TestShell().wallet.AddCoins(199);
  bool succeeded = false, failed = false;
  db().UnlockJibSave(59, 200, [&] { succeeded = true; }, [&] { failed = true; });
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(failed);
  EXPECT_EQ(db().StrUnlockJib, profile_defaults::kStrUnlockJib);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 199);
}

}  // namespace
