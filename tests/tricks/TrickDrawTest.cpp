/*
 * Exercises drawing tricks, renting them, and the text that lists the odds. A draw puts the ids
 * into GachaResults, raises the matching counts in Tricks and stores them; a rental draw also
 * records the ids in RentedTricks, which ReturnRental or KeepRental later settles. Restart()
 * rebuilds the tricks from the store, so comparing against it shows what was really saved. The
 * shared random source is seeded before the draws so that each run gives the same ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/scene/Random.h"
#include "TrickStoreFixture.h"
#include "support/TestShell.h"

namespace {

// The sign of a count only says whether the trick is on: -2 is two copies, switched off. Summing
// absolute values keeps the total independent of switching.
int TotalCopies(const DBTrick& tricks) {
  int total = 0;
  for (int32_t count : tricks.Tricks) total += std::abs(count);
  return total;
}

// A final newline adds no empty line at the end, so line counts and back() refer to real text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using TrickDrawTest = TrickStoreTest;

TEST_F(TrickDrawTest, PaidDrawOfElevenRaisesElevenCountsAndStoresThem) {
  kt::test::TestRandom().Seed(11);
  DBTrick tricks;
  const int before = TotalCopies(tricks);
  tricks.DrawTricks(kt::test::TestRandom(), 11, false);
  ASSERT_EQ(tricks.GachaResults.size(), 11u);
  // Only air tricks can be drawn; the grind rows begin at 123.
  for (int32_t id : tricks.GachaResults) EXPECT_TRUE(id >= 0 && id <= 122) << id;
  EXPECT_EQ(TotalCopies(tricks), before + 11);
  EXPECT_TRUE(tricks.RentedTricks.empty()) << "a paid draw is no rental";
  EXPECT_EQ(Store().GetString("StrTrick"), tricks.StrTrick);
  EXPECT_EQ(Restart().Tricks, tricks.Tricks);

  // A second draw replaces GachaResults instead of adding to it, while the counts keep growing: 11
  // + 1 = 12 above the start.
  tricks.DrawTricks(kt::test::TestRandom(), 1, false);
  EXPECT_EQ(tricks.GachaResults.size(), 1u);
  EXPECT_EQ(TotalCopies(tricks), before + 12);
}

// The slot position decides the rarity of a rental: slots 0 to 8 give ids 14 to 122, slot 9 gives
// a four-star id from 3 to 13, and slot 10 a five-star id from 0 to 2. Many seeds are tried
// because a single one could land in these ranges by luck.
TEST_F(TrickDrawTest, RentalSlotsHaveFixedRarityForEverySeed) {
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    kt::test::TestRandom().Seed(seed);
    DBTrick tricks;
    tricks.DrawTricks(kt::test::TestRandom(), 11, true);
    const auto& slots = tricks.GachaResults;
    ASSERT_EQ(slots.size(), 11u);
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(slots[i] >= 14 && slots[i] <= 122) << "seed " << seed << " slot " << i;
    ASSERT_TRUE(slots[9] >= 3 && slots[9] <= 13) << "seed " << seed;
    ASSERT_TRUE(slots[10] >= 0 && slots[10] <= 2) << "seed " << seed;
    ASSERT_EQ(tricks.RentedTricks, slots);
  }
}

TEST_F(TrickDrawTest, SwitchedOffTrickStaysOffAndGrows) {
  kt::test::TestRandom().Seed(5);
  DBTrick tricks;
  // Every drawable trick is switched off with two copies, so whichever one is drawn meets the case
  // under test.
  for (int id = 0; id <= 122; ++id) tricks.Tricks[id] = -2;
  tricks.DrawTricks(kt::test::TestRandom(), 1, false);
  const int drawn = tricks.GachaResults[0];
  // The count grows away from zero. Simply adding 1 would turn -2 into -1 and lose a copy.
  EXPECT_EQ(tricks.Tricks[drawn], -3);
  for (int id = 0; id <= 122; ++id)
    if (id != drawn) {
      EXPECT_EQ(tricks.Tricks[id], -2) << id;
    }
}

TEST_F(TrickDrawTest, PaidSlotsFollowTheStarOdds) {
  // With a fixed seed the statistical check gives the same answer on every run, so the tolerances
  // cannot fail at random.
  kt::test::TestRandom().Seed(20240611);
  DBTrick tricks;
  constexpr int kSlots = 100000;
  tricks.DrawTricks(kt::test::TestRandom(), kSlots, false);
  int star5 = 0;
  int star4 = 0;
  int common = 0;
  std::array<int, 123> perId{};
  for (int32_t id : tricks.GachaResults) {
    ASSERT_TRUE(id >= 0 && id <= 122) << id;
    ++perId[id];
    (id <= 2 ? star5 : id <= 13 ? star4 : common)++;
  }
  // Of 100000 slots about 1000 should be five-star; the tolerance accepts 800 to 1200.
  EXPECT_NEAR(star5 / double(kSlots), 0.01, 0.002);
  EXPECT_NEAR(star4 / double(kSlots), 0.06, 0.004);
  EXPECT_NEAR(common / double(kSlots), 0.93, 0.005);
  // Within a group every trick is equally likely: about 333, 545 and 853 draws each.
  for (int id = 0; id <= 122; ++id) {
    const double expected = id <= 2 ? kSlots * 0.01 / 3 : id <= 13 ? kSlots * 0.06 / 11 : kSlots * 0.93 / 109;
    EXPECT_NEAR(perId[id], expected, expected * 0.25) << id;
  }
}

// The printed chances are the group odds split evenly: 1 / 3 = 0.33, 6 / 11 = 0.55 and 93 / 109 =
// 0.85 percent. Changing the odds or the size of a group therefore changes this text too.
TEST_F(TrickDrawTest, OddsListText) {
  const std::string english = MakeGachaOddsText(false);
  const auto lines = Lines(english);
  std::vector<std::string> headings;
  int star5 = 0;
  int star4 = 0;
  int common = 0;
  for (const std::string& line : lines) {
    // rfind with position 0 can only match at the very start, so this is a starts-with test.
    if (line.rfind("★", 0) == 0) headings.push_back(line);
    if (line.rfind("0.33%   ", 0) == 0) ++star5;
    if (line.rfind("0.55%   ", 0) == 0) ++star4;
    if (line.rfind("0.85%   ", 0) == 0) ++common;
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"★5", "★4", "★3", "★2", "★1"}));
  EXPECT_EQ(star5, 3);
  EXPECT_EQ(star4, 11);
  EXPECT_EQ(common, 109);
  // Five headings plus 123 tricks leave no room for blank lines.
  EXPECT_EQ(lines.size(), 5u + 123u);
  const std::string opening =
      "★5\n0.33%   NOLLIE DragonFlip\n0.33%   DragonFlip\n0.33%   SuperDude\n★4\n"
      "0.55%   NOLLIE ForwardFlip\n0.55%   ForwardFlip\n";
  EXPECT_EQ(english.substr(0, opening.size()), opening);
  EXPECT_EQ(lines.back(), "0.85%   Ollie");
  EXPECT_EQ(lines[lines.size() - 2], "0.85%   NOLLIE Ollie");

  const auto chinese = Lines(MakeGachaOddsText(true));
  EXPECT_EQ(chinese[1], "0.33%   反脚豚跳360前体转身");
  EXPECT_EQ(chinese[3], "0.33%   超级帅哥");
}

TEST_F(TrickDrawTest, ReturningARentalAfterARestartRestoresTheCounts) {
  kt::test::TestRandom().Seed(77);
  // Lives outside the block because the first DBTrick is gone by the time the counts are compared.
  std::array<int32_t, kTrickCount> before{};
  {
    DBTrick tricks;
    // The player already owns every drawable trick once, so each rented copy lands on an owned one.
    for (int id = 0; id <= 122; ++id) tricks.Tricks[id] = 1;
    tricks.Tricks[40] = 3;
    tricks.setStrTrick();
    before = tricks.Tricks;
    tricks.DrawTricks(kt::test::TestRandom(), 11, true);
  }
  DBTrick restored = Restart();
  ASSERT_EQ(restored.RentedTricks.size(), 11u);
  // Makes the count of a rented trick negative, so the return has to take a copy from a
  // switched-off trick too.
  restored.TrickActivate(restored.RentedTricks[0], false);  // a rented copy switched off in the meantime
  restored.DrawTricks(kt::test::TestRandom(), 1, false);                             // and a paid copy drawn in the meantime
  const int paid = restored.GachaResults[0];

  bool succeeded = false;
  restored.ReturnRental(
      [&] {
        succeeded = true;
        for (int32_t count : restored.Tricks) EXPECT_GE(count, 0) << "every trick is on again before the callback";
      },
      [] { FAIL() << "returning a rental never fails"; });
  EXPECT_TRUE(succeeded);
  auto expected = before;
  // Only the paid copy may outlast the return. A trick owned once, rented once and paid for once
  // goes 1, 2, 3 and back to 2.
  expected[paid] += 1;
  EXPECT_EQ(restored.Tricks, expected);
  EXPECT_TRUE(restored.RentedTricks.empty());
  EXPECT_EQ(Store().GetString("Inactive", "x"), "");

  // A second restart proves that the return was stored and not just applied in memory.
  DBTrick again = Restart();
  EXPECT_EQ(again.Tricks, expected);
  EXPECT_TRUE(again.RentedTricks.empty());
}

TEST_F(TrickDrawTest, ReturnedTricksThePlayerNeverOwnedAreGoneAgain) {
  kt::test::TestRandom().Seed(3);
  DBTrick tricks;
  const auto before = tricks.Tricks;
  tricks.DrawTricks(kt::test::TestRandom(), 11, true);
  tricks.ReturnRental({}, {});
  // A trick that was not owned goes from 0 to 1 and back to 0, so no trace of the rental remains
  // in the counts.
  EXPECT_EQ(tricks.Tricks, before);
  EXPECT_EQ(tricks.StrTrick, DBTrick().StrTrick);
}

TEST_F(TrickDrawTest, KeptRentalStaysOwnedAfterARestart) {
  kt::test::TestRandom().Seed(9);
  DBTrick tricks;
  tricks.DrawTricks(kt::test::TestRandom(), 11, true);
  // Keeping forgets which tricks were rented but leaves their counts alone, which is why the later
  // return changes nothing.
  tricks.KeepRental();
  const auto kept = tricks.Tricks;
  DBTrick restored = Restart();
  EXPECT_TRUE(restored.RentedTricks.empty());
  restored.ReturnRental({}, {});  // nothing left to give back
  EXPECT_EQ(restored.Tricks, kept);
}

}  // namespace
