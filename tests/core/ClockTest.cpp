/*
 * Drives the profile's sense of time by hand, without waiting. SetDeviceClock replaces the real
 * clock and SetGameSeconds the time since the game started; DB combines them into UTC time, the
 * maintenance window and the park list's refresh interval. The fixture puts both back after a
 * test. The last test covers the date text format these tests rely on.
 */
#include "ProfileFixture.h"

namespace {

using ClockTest = ProfileTest;
using namespace std::chrono_literals;

TEST_F(ClockTest, TheLoginTimeComesFromTheRealClockAndGameTimeRunsOnIt) {
  const DateTime now = *ParseDateTime("2026-12-22 23:50:00");
  // The clock must be set before the restart, because the login time is taken while the game
  // starts.
  GameClock::SetDeviceClock([now] { return now; });
  RestartGame();
  EXPECT_EQ(db().GetUtcTime(true), now);
  GameClock::SetGameSeconds(90.5);
  EXPECT_EQ(db().GetUtcTime(false), now + 90500ms);
  EXPECT_EQ(db().GetUtcTime(true), now);
  EXPECT_EQ(db().GetUtcDay(), 22);
  // 23:50 plus 15 minutes is 00:05, so the day moves from 22 to 23.
  GameClock::SetGameSeconds(15 * 60);
  EXPECT_EQ(db().GetUtcDay(), 23);
}

TEST_F(ClockTest, TheBattleMaintenanceWindowRunsFrom2356To0004) {
  // With that base, gameSeconds is simply the time of day.
  db().UtcMilSec = 0;  // the profile clock starts at 0001-01-01 00:00:00
  struct Case {
    double gameSeconds;
    bool inWindow;
  };
  // The cases sit on both sides of each edge. The closing minute counts in full: 00:04:59 is
  // inside, 00:05 is not.
  const Case cases[] = {
      {0, true},                      // 00:00
      {4 * 60 + 59, true},            // 00:04:59
      {5 * 60, false},                // 00:05
      {12 * 3600, false},             // 12:00
      {23 * 3600 + 55 * 60 + 59, false},  // 23:55:59
      {23 * 3600 + 56 * 60, true},    // 23:56
      {23 * 3600 + 59 * 60 + 59, true},
      {24 * 3600 + 60, true},         // 00:01 the next day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatDateTime(db().UNIX_EPOCH + std::chrono::milliseconds(static_cast<long long>(c.gameSeconds * 1000))));
    GameClock::SetGameSeconds(c.gameSeconds);
    EXPECT_EQ(db().IsBattleMente(), c.inWindow);
  }
}

TEST_F(ClockTest, TheParkListIsRefreshedAtMostEveryTenMinutes) {
  DateTime now = *ParseDateTime("2026-05-05 10:00:00");
  // Captured by reference, so adding to now moves the device clock.
  GameClock::SetDeviceClock([&now] { return now; });
  EXPECT_TRUE(db().IsTimeUpdateParkList()) << "never refreshed";
  db().SetTimeUpdateParkList(true);
  EXPECT_FALSE(db().IsTimeUpdateParkList());
  now += 10min;
  EXPECT_FALSE(db().IsTimeUpdateParkList()) << "exactly ten minutes is not more than ten";
  now += 1ms;
  EXPECT_TRUE(db().IsTimeUpdateParkList());

  db().SetTimeUpdateParkList(true);
  EXPECT_FALSE(db().IsTimeUpdateParkList());
  db().SetTimeUpdateParkList(false);
  EXPECT_TRUE(db().IsTimeUpdateParkList()) << "a failed refresh asks again at once";
  db().SetTimeUpdateParkList(true);
  db().SetLastRelease();
  EXPECT_TRUE(db().IsTimeUpdateParkList());
}

TEST(DateTimeText, RoundTripsAndRejectsWhatIsNoDateTime) {
  for (const char* text : {"0001-01-01 00:00:00", "2026-12-22 20:11:21", "2024-02-29 23:59:59.999"}) {
    const auto time = ParseDateTime(text);
    ASSERT_TRUE(time.has_value()) << text;
    EXPECT_EQ(FormatDateTime(*time), text);
  }
  EXPECT_EQ(ParseDateTime("2026-12-22T20:11:21"), ParseDateTime("2026-12-22 20:11:21"));
  // Among these are 29 February in a year that is no leap year, hour 24, a trailing zone letter
  // and a fraction of one digit instead of three.
  for (const char* bad : {"", "2026-12-22", "2025-02-29 00:00:00", "2026-13-01 00:00:00", "2026-12-22 24:00:00",
                          "2026-12-22 20:11:21Z", "2026-12-22 20:11:21.5", "yesterday"})
    EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
}

}  // namespace
