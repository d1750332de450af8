/*
 * Guards the constant trick table against accidental edits, from three sides. Selected rows are
 * compared field by field, sums and tallies cover the whole table, and a pairing check ties nollie
 * rows to the flip rows that follow them. A final test covers the type badges and the two display
 * languages. The tests only read constants, so they need no fixture and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/TrickCatalogue.h"

namespace {
using Type = TrickInfo::TrickType;

// Index and id are separate because they part ways at the end of the table: index 148 holds ID 998
// and index 149 holds ID 999.
struct Row {
  int index;
  int id;
  int star;
  Type type;
  int score;
  const char* name;
  const char* motion;
};

// Rows that pin the catalogue's turning points and its irregular entries.
const Row kPinnedRows[] = {
    {0, 0, 5, Type::NOLLIE, 950, "360前体转身", "DragonFlip"},
    {2, 2, 5, Type::GRAB, 850, "超级帅哥", "SuperDude"},
    {13, 13, 4, Type::GRAB, 650, "火箭空翻", "RocketAir"},
    {14, 14, 3, Type::NOLLIE, 550, "不可能的", "Impossible"},
    {16, 16, 3, Type::NOLLIE, 550, "怪兽 翻转", "MonsterFlip"},
    {28, 28, 3, Type::NOLLIE, 550, "POP SHOVEIT 底部翻转", "PopShoveitUnderFlip"},
    {53, 53, 3, Type::GRAB, 400, "偏移抓板尾", "ShiftyTail"},
    {54, 54, 2, Type::NOLLIE, 350, "内向跟翻", "InwardHeelFlip"},
    {81, 81, 2, Type::FLIP, 250, "双重跟翻", "HeelFlipDouble"},
    {102, 102, 2, Type::GRAB, 250, "后手抓膝盖", "MelonTuckKnee"},
    {107, 107, 1, Type::NOLLIE, 150, "360度倒板", "HeelFlip"},
    {110, 110, 1, Type::FLIP, 100, "脚尖翻板", "KickFlip"},
    {114, 114, 1, Type::FLIP, 50, "倒板", "PopShoveit"},
    {119, 119, 1, Type::GRAB, 50, "Stalefish抓板", "Stalefish"},
    {121, 121, 1, Type::NOLLIE, 50, "豚跃", "Ollie"},
    {122, 122, 1, Type::FLIP, 50, "豚跃", "Ollie"},
    {123, 123, 5, Type::GRIND, 900, "翘板滑行", "GrindCasper"},
    {126, 126, 3, Type::GRIND, 450, "次板头", "GrindNose"},
    {129, 129, 1, Type::GRIND, 200, "次桥", "Grind"},
    {137, 137, 1, Type::FLIP, 50, "豚跃", "Ollie"},
    {147, 147, 1, Type::GRIND, 200, "骑肋", "Grind"},
    {148, 998, 1, Type::OTHER, 50, "棺材次桥", "coffin"},
    {149, 999, 1, Type::OTHER, 50, "棺材跳", "coffin"},
};

TEST(TrickCatalogue, PinnedRowsAreAsTabled) {
  for (const Row& expected : kPinnedRows) {
    // The expectations compare plain fields, so the trace is what names the failing row.
    SCOPED_TRACE(expected.index);
    const TrickInfo& row = kTrickCatalogue[expected.index];
    EXPECT_EQ(row.ID, expected.id);
    EXPECT_EQ(row.Star, expected.star);
    EXPECT_EQ(row.Type, expected.type);
    EXPECT_EQ(row.Score, expected.score);
    EXPECT_EQ(row.Name, expected.name);
    EXPECT_EQ(row.MotionName, expected.motion);
  }
}

// Covers the rows that are not pinned above. A score edit or a moved type shifts at least one
// total, so a deliberate change to the table has to update these numbers as well.
TEST(TrickCatalogue, TotalsMatchTheTable) {
  int totalScore = 0;
  int airScore = 0;
  int airRows = 0;
  size_t nameBytes = 0;
  size_t motionBytes = 0;
  std::map<int, int> stars;
  std::map<Type, int> types;
  for (int i = 0; i < kTrickCount; ++i) {
    const TrickInfo& row = kTrickCatalogue[i];
    // An ID equals its index up to the coffin rows, which count on from 998: index 149 gives 998 +
    // 1 = 999.
    EXPECT_EQ(row.ID, i < kFirstCoffinIndex ? i : 998 + (i - kFirstCoffinIndex));
    totalScore += row.Score;
    nameBytes += row.Name.size();
    motionBytes += row.MotionName.size();
    ++stars[row.Star];
    ++types[row.Type];
    if (row.IsAir()) {
      airScore += row.Score;
      ++airRows;
    }
  }
  EXPECT_EQ(totalScore, 51450);
  EXPECT_EQ(airScore, 45650);
  // The 131 air rows are the FLIP, GRAB, ONEFOOT and NOLLIE tallies below, 44 + 39 + 12 + 36. The
  // 17 grinds and 2 others make up the remaining 19 of 150.
  EXPECT_EQ(airRows, 131);
  // Byte totals of the names catch a dropped or changed character anywhere in the table.
  EXPECT_EQ(nameBytes, 1776u);
  EXPECT_EQ(motionBytes, 1530u);
  EXPECT_EQ(stars, (std::map<int, int>{{1, 42}, {2, 49}, {3, 42}, {4, 12}, {5, 5}}));
  // Comparing whole maps also fails on an unexpected key, not just on a wrong count.
  EXPECT_EQ(types, (std::map<Type, int>{{Type::FLIP, 44},
                                        {Type::GRAB, 39},
                                        {Type::ONEFOOT, 12},
                                        {Type::NOLLIE, 36},
                                        {Type::GRIND, 17},
                                        {Type::OTHER, 2}}));
}

// Stops at index 122 because the grind rows start at 123. A nollie row must be followed directly
// by the flip row with the same name and motion, so inserting a row between them breaks the pair.
TEST(TrickCatalogue, NollieRowsPairWithTheFlipRowAfterThem) {
  for (int i = 0; i + 1 < 123; ++i) {
    const TrickInfo& nollie = kTrickCatalogue[i];
    const TrickInfo& flip = kTrickCatalogue[i + 1];
    if (nollie.Type != Type::NOLLIE) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(flip.Type, Type::FLIP);
    EXPECT_EQ(flip.MotionName, nollie.MotionName);
    EXPECT_EQ(flip.Name, nollie.Name);
    // The nollie version is worth 50 more, for example 950 in row 0 against 900 in row 1. The
    // Ollie pair at 121 and 122 is the exception, with 50 for both.
    EXPECT_EQ(nollie.Score - flip.Score, i == 121 ? 0 : 50);
  }
}

TEST(TrickCatalogue, TypeBadgesAndDisplayNames) {
  // FLIP and OTHER share the badge "F", so a badge cannot be mapped back to a single type.
  const std::pair<Type, const char*> badges[] = {{Type::FLIP, "F"},    {Type::GRAB, "G"},  {Type::ONEFOOT, "O"},
                                                 {Type::NOLLIE, "N"},  {Type::GRIND, "GS"}, {Type::OTHER, "F"}};
  for (const auto& [type, badge] : badges)
    EXPECT_EQ(TrickInfo(0, 1, type, 0, "", "").GetTypeText(), badge);
  // True selects the Chinese name and false the English one.
  EXPECT_EQ(kTrickCatalogue[120].DisplayName(true), "后手抓板");
  EXPECT_EQ(kTrickCatalogue[120].DisplayName(false), "Indy");
}

}  // namespace
