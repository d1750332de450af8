/*
 * Checks the order in which tricks come up while riding. The air queue is built from the active
 * counts and walked in a circle, the grind is chosen by orientation, and a queue can also be read
 * from a string of counts. Changes to the counts reach the air queue only through SetQueueTrick.
 */
#include <gtest/gtest.h>

#include "TrickStoreFixture.h"
#include "core/IntList.h"

namespace {

using TrickQueuesTest = TrickStoreTest;

TEST_F(TrickQueuesTest, StartingQueuesCycleThroughTheActiveAirTricks) {
  DBTrick tricks;
  EXPECT_EQ(IdsOf(tricks.queueTrickA), (std::vector<int32_t>{110, 114, 120, 122}));
  EXPECT_EQ(IdsOf(tricks.queueTrickG), (std::vector<int32_t>{126, 127, 128, 129}));
  std::vector<int32_t> taken;
  // Five takes from four tricks show the wrap: the fifth is 110 again.
  for (int i = 0; i < 5; ++i) taken.push_back(tricks.GetTrickNextA(true).ID);
  EXPECT_EQ(taken, (std::vector<int32_t>{110, 114, 120, 122, 110}));
}

// False looks at the next trick, true takes it and moves on. After 110 is taken, GetTrickNextNext
// names 114 however often it is asked.
TEST_F(TrickQueuesTest, PeekingDoesNotMoveTheQueue) {
  DBTrick tricks;
  EXPECT_EQ(tricks.GetTrickNextA(false).ID, 110);
  EXPECT_EQ(tricks.GetTrickNextA(true).ID, 110);
  EXPECT_EQ(tricks.GetTrickNextNext().ID, 114);
  EXPECT_EQ(tricks.GetTrickNextNext().ID, 114);
  EXPECT_EQ(tricks.GetTrickNextA(false).ID, 114);
}

TEST_F(TrickQueuesTest, SwitchingOffTakesEffectAtTheNextRebuild) {
  DBTrick tricks;
  tricks.GetTrickNextA(true);
  tricks.TrickActivate(114, false);
  EXPECT_EQ(IdsOf(tricks.queueTrickA), (std::vector<int32_t>{110, 114, 120, 122})) << "not before the rebuild";
  tricks.SetQueueTrick();
  EXPECT_EQ(IdsOf(tricks.queueTrickA), (std::vector<int32_t>{110, 120, 122}));
  // The rebuild also starts over at the front; had the old position been kept, 120 would come
  // next.
  EXPECT_EQ(tricks.GetTrickNextA(true).ID, 110);
}

TEST_F(TrickQueuesTest, GrindRowFollowsTheOrientationOnly) {
  DBTrick tricks;
  // With every count at zero the rows still come back, so owning a grind plays no part.
  // Orientations 1 to 3 give 126 to 128, and the other values tried fall back to 129.
  tricks.Tricks = {};
  const std::pair<int, int> table[] = {{0, 129}, {1, 126}, {2, 127}, {3, 128}, {7, 129}, {-1, 129}};
  for (const auto& [ori, id] : table) EXPECT_EQ(tricks.GetTrickNextG(ori).ID, id) << ori;
}

TEST_F(TrickQueuesTest, QueueFromATrickString) {
  std::array<int32_t, kTrickCount> counts{};
  counts[3] = 1;
  counts[148] = 1;
  const std::string text = JoinIntList(counts);
  // Positions are table indexes, not ids, so position 148 yields ID 998.
  EXPECT_EQ(IdsOf(DBTrick::GetTrickQueueByStr(text)), (std::vector<int32_t>{3, 998}));

  // Only the sign matters; a short string yields the positions present; extra or broken entries are skipped.
  EXPECT_EQ(IdsOf(DBTrick::GetTrickQueueByStr("0,-2,0,5")), (std::vector<int32_t>{3}));
  // A broken entry still uses up its position: the last 1 counts as index 2, not 1.
  EXPECT_EQ(IdsOf(DBTrick::GetTrickQueueByStr("1,x,1")), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(IdsOf(DBTrick::GetTrickQueueByStr(text + ",1,1")), (std::vector<int32_t>{3, 998}));
  EXPECT_TRUE(DBTrick::GetTrickQueueByStr("").empty());
}

}  // namespace
