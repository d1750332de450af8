/*
 * Follows trick purchases and rentals through the whole profile: payment, stamina, the rental
 * phase and what survives a restart. BuyTrickDraw pays and draws, AskRentalSuggest records the
 * answer to the offer, and EndRental or EndRentalFix closes the rental. Time comes from a device
 * clock the test sets, so a day passes without waiting. The phases seen here are -1 for declined,
 * 0 for open, 1 for running and 2 for ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "core/DB.h"
#include "core/GameClock.h"
#include "platform/scene/Random.h"
#include "TrickStoreFixture.h"
#include "support/TestProfile.h"

namespace {
using std::chrono::hours;

const DateTime kMonday{std::chrono::sys_days{std::chrono::year{2025} / 3 / 3} + hours(9)};

int TotalCopies(const DBTrick& tricks) {
  int total = 0;
  for (int32_t count : tricks.Tricks) total += std::abs(count);
  return total;
}

// The profile on a fresh store, its device clock standing at a time the test moves on.
class TrickPurchaseTest : public TrickStoreTest {
 protected:
  // The clock is set before the profile restarts, so the profile never sees the real time while it
  // loads.
  void SetUp() override {
    TrickStoreTest::SetUp();
    SetNow(kMonday);
    GameClock::SetGameSeconds(0);
    kt::test::RestartTestProfile();
  }
  void TearDown() override {
    // The installed clock captures this fixture and must be removed before the fixture is
    // destroyed, or later time queries would read a dead object.
    GameClock::SetDeviceClock({});
    TrickStoreTest::TearDown();
  }

  void SetNow(DateTime now) {
    now_ = now;
    // Reads now_ at each call, so the clock stands still until SetNow moves it.
    GameClock::SetDeviceClock([this] { return now_; });
  }
  // Closes the game and starts it again at `now`.
  static DB& StartAgain() {
    kt::PreferenceStore::ClosePlayer();
    kt::test::RestartTestProfile();
    return kt::test::TestProfile();
  }

 private:
  DateTime now_;
};

TEST_F(TrickPurchaseTest, ElevenDrawSpendsFreeXFirstAndGivesStamina) {
  kt::test::TestRandom().Seed(1);
  DB& db = kt::test::TestProfile();
  db.CurrentFreeX = 60;
  db.CurrentChargedX = 50;
  db.CurrentSta = 95;
  const int before = TotalCopies(db.dbTrick);
  // The price of 100 takes all 60 free X first and then 40 charged X, leaving 10.
  ASSERT_TRUE(db.BuyTrickDraw(11, 100));
  EXPECT_EQ(db.CurrentFreeX, 0);
  EXPECT_EQ(db.CurrentChargedX, 10);
  EXPECT_EQ(TotalCopies(db.dbTrick), before + 11);
  EXPECT_EQ(db.CurrentSta, 100) << "stamina never goes above 100";
  EXPECT_TRUE(db.dbTrick.RentedTricks.empty());

  db.CurrentSta = 40;
  db.CurrentFreeX = 10;
  ASSERT_TRUE(db.BuyTrickDraw(1, 10));
  // A single draw gives 10 stamina: 40 becomes 50, well below the limit that hid the gain above.
  EXPECT_EQ(db.CurrentSta, 50);
  EXPECT_EQ(db.GetTotalX(), 10);

  const auto drawn = db.dbTrick.Tricks;
  EXPECT_EQ(StartAgain().dbTrick.Tricks, drawn);
}

TEST_F(TrickPurchaseTest, RefusedPaymentDrawsNothing) {
  DB& db = kt::test::TestProfile();
  db.CurrentFreeX = 5;
  db.CurrentSta = 40;
  const auto counts = db.dbTrick.Tricks;
  // 5 X cannot pay a price of 10. The refusal must come before any change, so X, stamina and
  // counts all stay as they were.
  EXPECT_FALSE(db.BuyTrickDraw(1, 10));
  EXPECT_EQ(db.dbTrick.Tricks, counts);
  EXPECT_EQ(db.CurrentFreeX, 5);
  EXPECT_EQ(db.CurrentSta, 40);
}

TEST_F(TrickPurchaseTest, GivenBackRentalSurvivesRestartsAndEndsAfterADay) {
  kt::test::TestRandom().Seed(42);
  const auto before = kt::test::TestProfile().dbTrick.Tricks;
  {
    DB& db = kt::test::TestProfile();
    // A price of 0 makes the draw a rental: RentedTricks holds the 11 ids, whereas the paid draw
    // above left it empty.
    ASSERT_TRUE(db.BuyTrickDraw(11, 0));
    db.AskRentalSuggest(1);
    EXPECT_EQ(TotalCopies(db.dbTrick), TotalCopies(DBTrick()) + 11);
  }

  // 23 and 25 hours lie on either side of the one-day limit. Each step restarts the game, so the
  // start time must come from the store.
  SetNow(kMonday + hours(23));
  {
    DB& db = StartAgain();
    EXPECT_EQ(db.PhaseRental, 1);
    EXPECT_FALSE(db.IsRentalOver()) << "23 hours are not a day";
    EXPECT_EQ(db.dbTrick.RentedTricks.size(), 11u);
  }

  SetNow(kMonday + hours(25));
  DB& db = StartAgain();
  ASSERT_TRUE(db.IsRentalOver());
  bool ended = false;
  db.EndRental([&] { ended = true; }, [] { FAIL() << "giving a rental back never fails"; });
  EXPECT_TRUE(ended);
  EXPECT_EQ(db.PhaseRental, 2);
  EXPECT_EQ(db.dbTrick.Tricks, before);

  DB& later = StartAgain();
  EXPECT_EQ(later.PhaseRental, 2);
  // More than a day has passed, yet phase 2 means there is no longer a rental that could be over.
  EXPECT_FALSE(later.IsRentalOver());
  EXPECT_EQ(later.dbTrick.Tricks, before);
}

TEST_F(TrickPurchaseTest, KeptRentalStaysWithThePlayer) {
  kt::test::TestRandom().Seed(8);
  DB& db = kt::test::TestProfile();
  db.CurrentChargedX = 100;
  ASSERT_TRUE(db.BuyTrickDraw(11, 0));
  db.AskRentalSuggest(1);
  const auto rented = db.dbTrick.Tricks;
  // The rental is closed inside the payment callback, so it becomes the player's only once the 100
  // X are paid.
  db.PayX(100, true, [&] { db.EndRentalFix(); });
  EXPECT_EQ(db.PhaseRental, 2);

  DB& later = StartAgain();
  EXPECT_EQ(later.PhaseRental, 2);
  EXPECT_EQ(later.GetTotalX(), 0);
  EXPECT_EQ(later.dbTrick.Tricks, rented);
  EXPECT_TRUE(later.dbTrick.RentedTricks.empty());
}

TEST_F(TrickPurchaseTest, DeclinedOfferStaysDeclinedAndBadPhasesAreIgnored) {
  kt::test::TestProfile().AskRentalSuggest(-1);
  EXPECT_EQ(StartAgain().PhaseRental, -1);

  // Writes the phase straight into the store, past the profile, to imitate a damaged save. The
  // capture below must exist before the restart because the message is logged while loading.
  Store().SetInt("PhaseRental", 7);
  kt::test::LogCapture log;
  EXPECT_EQ(StartAgain().PhaseRental, 0);
  EXPECT_TRUE(log.Contains("is not a phase"));
}

}  // namespace
