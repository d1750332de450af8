/*
 * Checks that a stamina change is clamped to 0 to 100, stamps the recovery start and reaches the
 * store as well as the fields.
 */
#include "ProfileFixture.h"

namespace {

using StaminaTest = ProfileTest;

TEST_F(StaminaTest, FluctStaminaStaysWithinZeroAndAHundred) {
  const DateTime now = *ParseDateTime("2026-06-01 12:00:00");
  GameClock::SetDeviceClock([now] { return now; });
  struct Case {
    int from, change, to;
  };
  const Case cases[] = {{80, 150, 100}, {5, -10, 0}, {50, 1, 51}, {100, 1, 100}, {0, -1, 0}, {40, -40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.change);
    db().CurrentSta = c.from;
    // Cleared before each case, so the time checked below must come from this very call, even
    // where the stamina stays the same, as with 100 + 1.
    db().StartRecover = kZeroDateTime;
    db().FluctStamina(c.change);
    EXPECT_EQ(db().CurrentSta, c.to);
    EXPECT_EQ(db().StartRecover, now);
    EXPECT_EQ(store().GetInt("CurrentSta"), c.to);
    EXPECT_EQ(store().GetString("StartRecover"), "2026-06-01 12:00:00");
  }
}

TEST_F(StaminaTest, ConsumStaminaSpendsOnePointButNeverBelowZero) {
  db().CurrentSta = 1;
  db().consumStamina();
  EXPECT_EQ(db().CurrentSta, 0);
  EXPECT_NE(db().StartRecover, kZeroDateTime);
  db().consumStamina();
  EXPECT_EQ(db().CurrentSta, 0);
  EXPECT_EQ(store().GetInt("CurrentSta", -1), 0);
}

}  // namespace
