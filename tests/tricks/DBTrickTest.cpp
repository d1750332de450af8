/*
 * Checks how DBTrick keeps, scores, switches and stores the player's tricks. Each catalogue index
 * has one signed count: its size is the number of copies, a negative sign means owned but switched
 * off, and 0 means not owned. Two stored texts carry this across a restart, the counts under
 * "StrTrick" and the switched-off indexes under "Inactive". Tests change one DBTrick, then look at
 * a second one, made fresh or by Restart, to see what the store kept.
 */
#include <gtest/gtest.h>

#include "TrickStoreFixture.h"
#include "core/IntList.h"

namespace {

// The 150 counts of a new player: 110 zeros, twenty listed values, 20 zeros. The ones fall on the
// air tricks 110, 114, 120 and 122 and on the grinds 126 to 129.
std::string StartingTrickString() {
  std::string text;
  for (int i = 0; i < 110; ++i) text += "0,";
  text += "1,0,0,0,1,0,0,0,0,0,1,0,1,0,0,0,1,1,1,1";
  for (int i = 0; i < 20; ++i) text += ",0";
  return text;
}

// A trick string with the given counts and 0 everywhere else.
std::string TrickString(std::initializer_list<std::pair<int, int>> counts) {
  std::array<int32_t, kTrickCount> values{};
  for (const auto& [index, count] : counts) values[index] = count;
  return JoinIntList(values);
}

using DBTrickTest = TrickStoreTest;

TEST_F(DBTrickTest, StartsWithFourAirTricksAndFourGrinds) {
  DBTrick tricks;
  EXPECT_EQ(tricks.StrTrick, StartingTrickString());
  EXPECT_EQ(tricks.GachaResults, std::vector<int32_t>(11, 0));
  EXPECT_EQ(tricks.GetTrickState(110), DBTrick::TrickStates::ACTIVE);
  EXPECT_EQ(tricks.GetTrickState(0), DBTrick::TrickStates::NONE);
  EXPECT_EQ(tricks.getAirTricks().size(), 131u);
  EXPECT_EQ(tricks.GetMinusNum(), 0);
  EXPECT_EQ(tricks.GetScore(110), 100);
  EXPECT_EQ(tricks.GetScore(122), 50);
}

TEST_F(DBTrickTest, GetTrickInfoFindsRowsById) {
  DBTrick tricks;
  ASSERT_NE(tricks.GetTrickInfo(147), nullptr);
  EXPECT_EQ(tricks.GetTrickInfo(147), &tricks.TrickInfoes[147]);
  // Ids and rows part ways at the end of the table: ids 998 and 999 sit in rows 148 and 149, so id
  // 148 finds nothing although row 148 exists.
  EXPECT_EQ(tricks.GetTrickInfo(998), &tricks.TrickInfoes[148]);
  EXPECT_EQ(tricks.GetTrickInfo(999), &tricks.TrickInfoes[149]);
  EXPECT_EQ(tricks.GetTrickInfo(148), nullptr);
  EXPECT_EQ(tricks.GetTrickInfo(-1), nullptr);
}

TEST_F(DBTrickTest, ScoresFollowCopiesAndThePenalty) {
  DBTrick tricks;
  tricks.Tricks[0] = 3;  // obtained three times: 120 %
  // 1140 is 120 % of a base score of 950.
  EXPECT_EQ(tricks.GetScore(0), 1140);
  EXPECT_EQ(tricks.GetScore(998), 50);
  EXPECT_EQ(tricks.GetScore(999), 50);

  // Twelve owned air tricks, eight of them active: two steps below ten active.
  DBTrick penalised;
  penalised.Tricks = {};
  // Indexes 20 to 27 are on, 28 to 31 off. Each step of the penalty takes 10 %, so two steps leave
  // 80 %.
  for (int i = 20; i < 32; ++i) penalised.Tricks[i] = i < 28 ? 1 : -1;
  EXPECT_EQ(penalised.GetMinusNum(), 2);
  EXPECT_EQ(penalised.GetScore(21), 400);  // 80 % of 500
  EXPECT_EQ(penalised.GetScore(20), 440);  // 80 % of 550
  EXPECT_EQ(penalised.GetScore(998), 50);
  penalised.Tricks[126] = -1;  // grinds play no part in the penalty
  EXPECT_EQ(penalised.GetMinusNum(), 2);
}

TEST_F(DBTrickTest, PenaltyCountsOnlySwitchedOffTricksBelowTen) {
  struct Case {
    int active;
    int off;
    int expected;
  };
  // The penalty is the smaller of the tricks switched off and the active ones lacking to ten: 3
  // active and 2 off give min(7, 2) = 2, while 2 active and 9 off give min(8, 9) = 8.
  for (const Case& c : {Case{10, 5, 0}, Case{3, 2, 2}, Case{9, 3, 1}, Case{2, 9, 8}, Case{4, 0, 0}}) {
    DBTrick tricks;
    tricks.Tricks = {};
    // Counts of 2 and -2 show that the penalty counts tricks, not copies.
    for (int i = 0; i < c.active + c.off; ++i) tricks.Tricks[14 + i] = i < c.active ? 2 : -2;
    EXPECT_EQ(tricks.GetMinusNum(), c.expected) << c.active << " active, " << c.off << " off";
  }
}

TEST_F(DBTrickTest, ActivationKeepsOneNonGrindTrickAndNeverTouchesGrinds) {
  DBTrick tricks;
  EXPECT_FALSE(tricks.IsCanTrickDeactive(126));
  tricks.TrickActivate(126, false);
  EXPECT_EQ(tricks.Tricks[126], 1);

  // Leaves 122 as the only active air trick; the grinds still on do not count as a replacement.
  for (int id : {110, 114, 120}) tricks.TrickActivate(id, false);
  EXPECT_EQ(tricks.Tricks[110], -1);
  EXPECT_FALSE(tricks.IsCanTrickDeactive(122));
  tricks.TrickActivate(122, false);
  EXPECT_EQ(tricks.Tricks[122], 1) << "the last active air trick stays on";

  tricks.TrickActivate(110, true);
  EXPECT_EQ(tricks.Tricks[110], 1);
  tricks.TrickActivate(110, true);  // already on
  EXPECT_EQ(tricks.Tricks[110], 1);
  tricks.TrickActivate(5, true);  // not owned: a count of 0 never changes
  EXPECT_EQ(tricks.Tricks[5], 0);
  // These two calls have no expectation of their own: they need only return without reaching
  // outside the counts.
  tricks.TrickActivate(-3, false);  // not a catalogue index
  tricks.TrickActivate(150, true);
}

TEST_F(DBTrickTest, InactiveListRoundTrip) {
  DBTrick tricks;
  tricks.Tricks[5] = 2;
  tricks.Tricks[17] = 1;
  // Switched off in the order 17, 5, yet the list is saved in index order.
  tricks.TrickActivate(17, false);
  tricks.TrickActivate(5, false);
  tricks.SaveInactives(false);
  EXPECT_EQ(Store().GetString("Inactive"), "5,17");

  DBTrick fresh;
  // The counts must be there before the list is applied, since switching off only turns the sign
  // and a count of 0 has none.
  fresh.Tricks[5] = 2;
  fresh.Tricks[17] = 1;
  fresh.SetInactiveTricks();
  EXPECT_EQ(fresh.Tricks[5], -2);
  EXPECT_EQ(fresh.Tricks[17], -1);
  for (int i = 0; i < kTrickCount; ++i)
    if (i != 5 && i != 17) {
      EXPECT_GE(fresh.Tricks[i], 0) << i;
    }

  // Passing true switches every trick back on and stores an empty list. The default "x" below
  // tells that empty list from a missing key.
  fresh.SaveInactives(true);
  EXPECT_EQ(fresh.Tricks[5], 2);
  EXPECT_EQ(fresh.Tricks[17], 1);
  EXPECT_EQ(Store().GetString("Inactive", "x"), "");
}

// The trick editor saves the inactive list when it closes; a trick switched on afterwards stays on.
TEST_F(DBTrickTest, SwitchingATrickOnOrOffLastsAcrossARestart) {
  {
    DBTrick tricks;
    tricks.Restore();
    tricks.TrickActivate(110, false);
    tricks.SaveInactives(false);
    // No SaveInactives follows these two switches, yet the restart must show both.
    tricks.TrickActivate(110, true);
    tricks.TrickActivate(114, false);
  }
  const DBTrick restarted = Restart();
  EXPECT_GT(restarted.Tricks[110], 0);
  EXPECT_LT(restarted.Tricks[114], 0);
}

TEST_F(DBTrickTest, SetInactiveTricksLogsTheStoredList) {
  Store().SetString("Inactive", "110,122");
  DBTrick tricks;
  kt::test::LogCapture log;
  tricks.SetInactiveTricks();
  EXPECT_TRUE(log.Contains("Get Inactivate : 110,122"));
  EXPECT_EQ(tricks.Tricks[110], -1);
  EXPECT_EQ(tricks.Tricks[122], -1);
}

TEST_F(DBTrickTest, TrickStringParsing) {
  DBTrick tricks;
  const std::string text = TrickString({{3, 2}, {40, -4}, {149, 1}});
  ASSERT_TRUE(tricks.SetTricksByStr(text));
  EXPECT_EQ(tricks.StrTrick, text);
  EXPECT_EQ(tricks.Tricks[3], 2);
  // A negative count is read back as it stands, so the text alone can say that a trick is off.
  EXPECT_EQ(tricks.Tricks[40], -4);
  EXPECT_EQ(tricks.Tricks[110], 0);
  EXPECT_EQ(tricks.GetTrickState(40), DBTrick::TrickStates::HAVE);

  // Entries after the 150th are not counts.
  ASSERT_TRUE(tricks.SetTricksByStr(text + ",7,8"));
  EXPECT_EQ(tricks.Tricks[149], 1);

  kt::test::LogCapture log;
  std::string notANumber = text;
  notANumber[0] = 'x';
  // Too few entries, 149 entries (the closing ",1" cut off), a first entry that is no number, and
  // no text. Each must be refused as a whole, leaving the counts and StrTrick of the last good
  // text.
  for (const std::string& bad : {std::string("1,2,3"), text.substr(0, text.size() - 2), notANumber, std::string()}) {
    EXPECT_FALSE(tricks.SetTricksByStr(bad)) << bad;
    EXPECT_EQ(tricks.Tricks[3], 2);
    EXPECT_EQ(tricks.StrTrick, text + ",7,8");
  }
  EXPECT_TRUE(log.Contains("needs 150 integers"));
}

TEST_F(DBTrickTest, TricksAndSwitchesSurviveARestart) {
  {
    DBTrick tricks;
    ASSERT_TRUE(tricks.SetTricksByStr(TrickString({{3, 1}, {20, 2}, {110, 1}, {122, 1}, {126, 1}})));
    tricks.TrickActivate(20, false);
    tricks.SaveInactives(false);
  }
  DBTrick restored = Restart();
  EXPECT_EQ(restored.Tricks[3], 1);
  EXPECT_EQ(restored.Tricks[20], -2);
  EXPECT_EQ(restored.Tricks[114], 0);
  // Trick 20 is owned but off, so it is missing from the air queue; the grind 126 goes to a queue
  // of its own.
  EXPECT_EQ(IdsOf(restored.queueTrickA), (std::vector<int32_t>{3, 110, 122}));
  EXPECT_EQ(IdsOf(restored.queueTrickG), (std::vector<int32_t>{126}));
}

TEST_F(DBTrickTest, AStoredSwitchOnIsNotUndoneByTheOldTrickString) {
  {
    DBTrick tricks;
    tricks.Tricks[20] = 1;
    tricks.TrickActivate(20, false);
    tricks.SaveInactives(false);
    // From here the stored string dates from a time when 20 was off, so the restart must follow
    // the newer inactive list.
    tricks.setStrTrick();  // as a draw does, while trick 20 is off
    tricks.TrickActivate(20, true);
    tricks.SaveInactives(false);
  }
  EXPECT_EQ(Restart().Tricks[20], 1);
}

TEST_F(DBTrickTest, UnusableStoredValuesFallBackWithALogLine) {
  Store().SetString("StrTrick", "not,a,trick,string");
  Store().SetString("Inactive", "110,oops");
  kt::test::LogCapture log;
  // The two values fall back separately: the counts to the starting tricks, the list to nothing
  // switched off.
  DBTrick restored = Restart();
  EXPECT_EQ(restored.StrTrick, StartingTrickString());
  EXPECT_EQ(restored.Tricks[110], 1) << "an unreadable inactive list switches nothing off";
  EXPECT_TRUE(log.Contains("do not parse"));

  // Counts with no active air trick would leave the skater nothing to ride with.
  Store().SetString("StrTrick", TrickString({{126, 1}, {5, -1}}));
  // Without the unreadable list from above, only the trick string decides this restart.
  Store().DeleteKey("Inactive");
  EXPECT_EQ(Restart().StrTrick, StartingTrickString());
}

}  // namespace
