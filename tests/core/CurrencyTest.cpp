/*
 * Checks that X and coin amounts change correctly in the profile and, where a change succeeds, in
 * the preference store too. X is held as two balances, free and bought, and a payment draws on
 * free X first. Coins are held by the shell's wallet, which CurrentCoin and the stored value must
 * match.
 */
#include "ProfileFixture.h"
#include "platform/shell/BrawnManager.h"
#include "support/TestShell.h"

namespace {

using CurrencyTest = ProfileTest;

TEST_F(CurrencyTest, PayXSpendsFreeXBeforeBoughtX) {
  struct Case {
    int freeX, boughtX, pay, freeAfter, boughtAfter;
  };
  // The last two rows are edge cases: paying exactly what is there, and paying 0, which still
  // succeeds and stores both balances.
  const Case cases[] = {
      {10, 50, 30, 0, 30},  // free X lacks 20, bought X pays them
      {40, 50, 30, 10, 50},
      {0, 50, 50, 0, 0},
      {5, 0, 5, 0, 0},
      {7, 3, 0, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.freeX << " free, " << c.boughtX << " bought, pay " << c.pay);
    db().CurrentFreeX = c.freeX;
    db().CurrentChargedX = c.boughtX;
    bool succeeded = false;
    db().PayX(c.pay, true, [&] { succeeded = true; });
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(db().CurrentFreeX, c.freeAfter);
    EXPECT_EQ(db().CurrentChargedX, c.boughtAfter);
    // The default of -1 keeps a balance that was never stored from passing as a stored 0.
    EXPECT_EQ(store().GetInt("CurrentFreeX", -1), c.freeAfter);
    EXPECT_EQ(store().GetInt("CurrentChargedX", -1), c.boughtAfter);
  }
}

TEST_F(CurrencyTest, PayingMoreThanTheTotalIsRefusedAndChangesNothing) {
  db().CurrentFreeX = 3;
  db().CurrentChargedX = 1;
  bool succeeded = false, failed = false;
  // The total is 3 + 1 = 4, one short of 5, so neither balance may be partly spent.
  db().PayX(5, true, [&] { succeeded = true; }, [&] { failed = true; });
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(failed);
  EXPECT_EQ(db().CurrentFreeX, 3);
  EXPECT_EQ(db().CurrentChargedX, 1);
}

TEST_F(CurrencyTest, AddXGoesToFreeOrBoughtXAndIsStored) {
  int successes = 0;
  db().AddX(20, true, [&] { ++successes; });
  db().AddX(7, false, [&] { ++successes; });
  // The success callback may be left out: bought X still rises to 7 + 1 = 8 while successes stays
  // at 2.
  db().AddX(1, false);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(db().CurrentFreeX, 20);
  EXPECT_EQ(db().CurrentChargedX, 8);
  EXPECT_EQ(db().GetTotalX(), 28);
  EXPECT_EQ(store().GetInt("CurrentFreeX"), 20);
  EXPECT_EQ(store().GetInt("CurrentChargedX"), 8);
}

TEST_F(CurrencyTest, FluctCoinChangesTheWalletBalanceWithoutLosingIt) {
  kt::test::TestShell().wallet.AddCoins(500);
  db().FluctCoin(120);
  db().FluctCoin(-20);
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 600);
  EXPECT_EQ(db().CurrentCoin, 600);
  EXPECT_EQ(store().GetInt("RedIruzuCurrentCoin"), 600);
}

}  // namespace
