/*
 * Checks the catalogue of jib types and the counters kept on its rows. Stock is what the player
 * owns of a type and Remain is what is still free to place: buying raises both, placing and
 * removing move Remain alone, and a reset sets Remain back to Stock. The first tests pin the table
 * itself, the later ones move the counters, and the last covers the park documents held beside the
 * table. Each test builds its own DBJib, so no change carries over to the next.
 */
#include "core/DBJib.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/BattlePark.h"
#include "support/TestSupport.h"

namespace {

struct Row {
  int id;
  int cost;
  int stock;
  float size;
};

TEST(DBJib, CatalogueRowsAsTabled) {
  const DBJib db;
  const Row pinned[] = {
      {42, 10, 5, 8},   {43, 10, 5, 8},    {59, 200, 0, 2},  {60, 60, 1, 4},   {61, 80, 1, 8},
      {62, 100, 1, 12}, {63, 80, 1, 10},   {64, 100, 0, 20}, {65, 100, 1, 14}, {66, 100, 0, 18},
      {67, 10, 10, 10}, {68, 10, 5, 10},   {69, 10, 5, 12},  {511, 100, 1, 56}, {0, 0, 999, 4},
      {1, 0, 999, 8},   {2, 0, 999, 12},   {13, 0, 999, 4},  {14, 0, 999, 9},  {15, 0, 999, 9},
      {19, 0, 999, 11}, {23, 0, 999, 16},  {24, 0, 999, 20}, {40, 0, 999, 34}, {41, 0, 999, 4},
      {44, 0, 999, 8},  {56, 0, 999, 48},  {57, 0, 999, 56}, {70, 0, 999, 4},  {99, 0, 999, 4},
      {500, 0, 999, 16}, {501, 0, 999, 12}, {502, 0, 999, 20}, {503, 0, 999, 32}, {504, 0, 999, 32},
      {505, 0, 999, 22}, {506, 0, 999, 22}, {507, 0, 999, 18}, {508, 0, 999, 28}, {509, 0, 999, 26},
      {510, 0, 999, 34}, {512, 0, 999, 12}, {549, 0, 999, 12},
  };
  for (const Row& r : pinned) {
    SCOPED_TRACE(r.id);
    const JibStockInfo* row = db.GetStockInfo(r.id);
    // A fatal check, because the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Cost, r.cost);
    EXPECT_EQ(row->Stock, r.stock);
    // In a fresh catalogue nothing is placed yet, so Remain starts equal to Stock.
    EXPECT_EQ(row->Remain, r.stock);
    EXPECT_EQ(row->Size, r.size);
  }
}

TEST(DBJib, CatalogueCoversExactlyTheJibTypes) {
  const DBJib db;
  ASSERT_EQ(db.defaultJibStockInfoes.size(), DBJib::kCatalogueRows);
  std::set<int> ids;
  std::map<float, int> freeBySize;
  int priced = 0;
  for (const JibStockInfo& row : db.defaultJibStockInfoes) {
    ids.insert(row.IdModel);
    if (row.Cost > 0) {
      ++priced;
    } else {
      EXPECT_EQ(row.Stock, DBJib::kUnlimitedStock) << row.IdModel;
      ++freeBySize[row.Size];
    }
  }
  // The id ranges checked below add up to this: 45 from 0 to 44, then 56 and 57, 41 from 59 to 99,
  // and 50 from 500 to 549. Taking away the 14 priced rows leaves 124, the sum of the counts in
  // expectedFree.
  EXPECT_EQ(ids.size(), 138u);
  EXPECT_EQ(priced, 14);
  const std::map<float, int> expectedFree = {{4, 48}, {8, 10}, {9, 2},  {11, 1}, {12, 44}, {16, 4}, {18, 1}, {20, 4},
                                             {22, 2}, {26, 1}, {28, 1}, {32, 2}, {34, 2},  {48, 1}, {56, 1}};
  EXPECT_EQ(freeBySize, expectedFree);
  // The loop runs past both ends and through the gaps (45 to 55, 58, 100 to 499), so the rows,
  // IsCatalogueId and GetStockInfo must agree on absent ids as well as listed ones.
  for (int id = -1; id <= 600; ++id) {
    const bool listed = (id >= 0 && id <= 44) || id == 56 || id == 57 || (id >= 59 && id <= 99) ||
                        (id >= 500 && id <= 549);
    EXPECT_EQ(ids.count(id) == 1, listed) << id;
    EXPECT_EQ(DBJib::IsCatalogueId(id), listed) << id;
    EXPECT_EQ(db.GetStockInfo(id) != nullptr, listed) << id;
  }
}

TEST(DBJib, BuyingAWarpMakesOneAvailableThatSurvivesAReset) {
  DBJib db;
  // Type 59 starts with a stock of 0. The purchase has to raise Stock as well as Remain, since the
  // reset copies Stock back and would otherwise lose the bought unit.
  db.BuyJib(59);
  EXPECT_EQ(db.GetStockInfo(59)->Stock, 1);
  EXPECT_EQ(db.GetStockInfo(59)->Remain, 1);
  db.DecrementUnlockJib(59);
  EXPECT_EQ(db.GetStockInfo(59)->Remain, 0);
  db.ResetDeployNum();
  EXPECT_EQ(db.GetStockInfo(59)->Remain, 1);
}

TEST(DBJib, StockCountersMoveWithoutBounds) {
  DBJib db;
  // Type 60 has one unit, so taking two leaves -1. Type 0 goes from 999 to 1000 in the same way,
  // past its stock. Callers must check Remain themselves before they take a unit.
  db.DecrementUnlockJib(60);
  db.DecrementUnlockJib(60);
  EXPECT_EQ(db.GetStockInfo(60)->Remain, -1);
  db.IncrementUnlockJib(0);
  EXPECT_EQ(db.GetStockInfo(0)->Remain, 1000);
  db.SetUnlock(42, 7);
  EXPECT_EQ(db.GetStockInfo(42)->Stock, 7);
  EXPECT_EQ(db.GetStockInfo(42)->Remain, 7);
  db.ResetDeployNum();
  EXPECT_EQ(db.GetStockInfo(60)->Remain, 1);
  EXPECT_EQ(db.GetStockInfo(0)->Remain, 999);
}

TEST(DBJib, ChangesToATypeWithoutARowAreIgnored) {
  kt::test::LogCapture log;
  DBJib db;
  db.SetUnlock(45, 3);
  db.BuyJib(58);
  db.DecrementUnlockJib(1000);
  db.IncrementUnlockJib(-1);
  EXPECT_EQ(db.GetStockInfo(45), nullptr);
  EXPECT_TRUE(log.Contains("SetUnlock: no catalogue row for jib type 45"));
  EXPECT_TRUE(log.Contains("IncrementUnlockJib: no catalogue row for jib type -1"));
}

TEST(DBJib, DocumentsByParkId) {
  DBJib db;
  db.JsonParkMy = "mine";
  db.JsonParkOther = "theirs";
  EXPECT_EQ(db.GetJsonPark(0), "mine");
  EXPECT_EQ(db.GetJsonPark(1), "theirs");
  // Id 2 is the built-in battle park; ids outside 0 to 2 fall back to the player's own document.
  EXPECT_EQ(db.GetJsonPark(2), BattleParkDocument());
  EXPECT_EQ(db.GetJsonPark(5), "mine");
  EXPECT_EQ(db.GetJsonPark(-1), "mine");
  EXPECT_TRUE(DBJib().JsonParkMy.empty());
  EXPECT_TRUE(DBJib().JsonParkOther.empty());
}

}  // namespace
