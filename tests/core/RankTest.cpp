/*
 * Checks the rank arithmetic: experience gained from a run, the class derived from the last ten
 * ranks, the classes of a battle's bots, and the upkeep of the history text. The history is a
 * comma-separated list with the newest rank first and -1 for a battle not yet played.
 * UpdRankHistory maintains that text, and GetSumRank and GetClass work from it alone.
 */
#include "ProfileFixture.h"

namespace {

using RankTest = ProfileTest;

TEST_F(RankTest, AddExGrantsFromTheScoreAndThePoints) {
  struct Case {
    int points;
    float sumscore;
    int added;
  };
  // The rows fit points / 4 plus score / 2000, each part at most 5: 19 points give 4 and 9999.9
  // gives 4, together 8.
  const Case cases[] = {
      {25, 12000, 10},  // both capped: 5 + 5
      {3, 1999, 0},
      {-5, 0, -1},  // the quotient is cut toward zero
      {20, 10000, 10},
      {19, 9999.9f, 8},
      {4, 2000, 2},
      {0, -1, -1},  // the score part rounds down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "AddEx(" << c.points << ", " << c.sumscore << ")");
    // Read anew for each case, since the gains add up in one profile.
    const int before = db().CurrentEx;
    EXPECT_EQ(db().AddEx(c.points, c.sumscore), c.added);
    EXPECT_EQ(db().CurrentEx, before + c.added);
    EXPECT_EQ(store().GetInt("CurrentEx"), db().CurrentEx);
  }
}

TEST_F(RankTest, GetClassFollowsTheSumOfTheTenRanks) {
  struct Case {
    const char* history;
    int sum;
    const char* rankClass;
  };
  // An unplayed battle counts as 10, so one win and nine blanks sum to 1 + 90 = 91. Rows such as
  // 17 and 18 sit on both sides of a class limit.
  const Case cases[] = {
      {"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 100, "N"},  // no battle played
      {"1,1,1,1,1,1,1,1,1,1", 10, "S"},
      {"2,1,1,1,1,1,1,1,1,1", 11, "A"},
      {"1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 91, "G"},
      {"2,2,2,2,2,2,2,1,1,1", 17, "A"},
      {"2,2,2,2,2,2,2,2,1,1", 18, "B"},
      {"3,3,3,3,3,3,3,3,2,1", 27, "C"},
      {"5,5,5,5,5,5,5,5,5,5", 50, "D"},
      {"6,5,5,5,5,5,5,5,5,5", 51, "E"},
      {"7,7,7,7,7,7,7,7,7,3", 66, "F"},
      {"10,10,10,10,10,10,10,10,10,10", 100, "G"},
      {"-1,10,10,10,10,10,10,10,10,10", 100, "G"},  // a played history that sums like the empty one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.history);
    EXPECT_EQ(DB::GetSumRank(c.history), c.sum);
    EXPECT_EQ(DB::GetClass(c.history), c.rankClass);
  }
}

// A battle's nine bots ride at classes matched to the player's: a few above, most around it, within the
// ladder's ends.
TEST_F(RankTest, BattleBotsRideAtClassesMatchedToThePlayer) {
  // The nine entrants fit offsets of -4, -3, -2, -2, -1, -1, 0, 0 and +1 on the ladder S, A to G,
  // N, held within its ends. For C, rank 3, the first would be -1 and becomes S. An unknown class
  // is treated like N.
  const std::pair<const char*, const char*> fields[] = {
      {"N", "DEFFGGNNN"}, {"G", "CDEEFFGGN"}, {"C", "SSAABBCCD"}, {"S", "SSSSSSSSA"}, {"?", "DEFFGGNNN"}};
  for (const auto& [player, classes] : fields) {
    std::string field;
    for (int entrant = 0; entrant < 9; ++entrant) field += DB::BattleBotClass(player, entrant);
    EXPECT_EQ(field, classes) << player;
  }
  EXPECT_EQ(DB::ClassRank("S"), 0);
  EXPECT_EQ(DB::ClassRank("N"), 8);
}

TEST_F(RankTest, UpdRankHistoryKeepsTheTenNewestRanks) {
  EXPECT_EQ(db().GetLastRank(), -1);
  db().UpdRankHistory(3);
  EXPECT_EQ(db().CurrentRankHistory, "3,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(db().GetLastRank(), 3);
  // Ten more ranks push the 3 out at the far end.
  for (int rank = 1; rank <= 10; ++rank) db().UpdRankHistory(rank);
  EXPECT_EQ(db().CurrentRankHistory, "10,9,8,7,6,5,4,3,2,1");
  EXPECT_EQ(db().GetLastRank(), 10);
  // The ranks 1 to 10 sum to 55, which lies in class E.
  EXPECT_EQ(DB::GetClass(db().CurrentRankHistory), "E");
  EXPECT_EQ(store().GetString("CurrentRankHistory"), "10,9,8,7,6,5,4,3,2,1");
}

}  // namespace
