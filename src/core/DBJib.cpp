/*
 * Builds the jib catalogue from two tables, one of priced types and one of free ones, and keeps
 * the counts of owned and placeable units in its rows. The constructor expands both tables into
 * one row per type id. Each later change looks its row up by id and goes through RowForChange,
 * which logs an unknown id and leaves the catalogue as it was. Placing and giving back units moves
 * only Remain, while unlocking and buying move Stock too.
 */
#include "core/DBJib.h"

#include <algorithm>
#include <initializer_list>

#include "core/BattlePark.h"
#include "platform/scene/Log.h"

namespace {

// Both ends belong to the range, so {3, 3} is the single id 3.
struct IdRange {
  int first;
  int last;
};

// Types sold for coins, with the stock every player starts with.
struct PricedRow {
  int id;
  int cost;
  int stock;
  float size;
};
// Type 59, for example, costs 200 coins and starts with no unit, while type 42 costs 10 and starts
// with five.
constexpr PricedRow kPricedRows[] = {
    {42, 10, 5, 8},    {43, 10, 5, 8},    {59, 200, 0, 2},  {60, 60, 1, 4},   {61, 80, 1, 8},
    {62, 100, 1, 12},  {63, 80, 1, 10},   {64, 100, 0, 20}, {65, 100, 1, 14}, {66, 100, 0, 18},
    {67, 10, 10, 10},  {68, 10, 5, 10},   {69, 10, 5, 12},  {511, 100, 1, 56},
};

// Free, unlimited types by the size in metres shown for them.
struct FreeSizeGroup {
  float size;
  std::initializer_list<IdRange> ids;
};
// An id may stand in only one group and not in kPricedRows as well: GetStockInfo returns the first
// match, so a second row would never be reached.
const FreeSizeGroup kFreeRows[] = {
    {4, {{0, 0}, {3, 3}, {5, 13}, {16, 16}, {20, 20}, {25, 25}, {30, 31}, {35, 35}, {41, 41}, {70, 99}}},
    {8, {{1, 1}, {4, 4}, {17, 18}, {21, 21}, {26, 26}, {32, 33}, {36, 36}, {44, 44}}},
    {9, {{14, 15}}},
    {11, {{19, 19}}},
    {12, {{2, 2}, {22, 22}, {27, 27}, {34, 34}, {37, 37}, {501, 501}, {512, 549}}},
    {16, {{23, 23}, {28, 28}, {38, 38}, {500, 500}}},
    {18, {{507, 507}}},
    {20, {{24, 24}, {29, 29}, {39, 39}, {502, 502}}},
    {22, {{505, 506}}},
    {26, {{509, 509}}},
    {28, {{508, 508}}},
    {32, {{503, 504}}},
    {34, {{40, 40}, {510, 510}}},
    {48, {{56, 56}}},
    {56, {{57, 57}}},
};

// Has to cover the same ids as the two tables above: 45 + 2 + 41 + 50 = 138, which is also
// kCatalogueRows.
constexpr IdRange kCatalogueIds[] = {{0, 44}, {56, 57}, {59, 99}, {500, 549}};

}  // namespace

DBJib::DBJib() : JsonParkBattle(BattleParkDocument()) {
  defaultJibStockInfoes.reserve(kCatalogueRows);
  for (const PricedRow& row : kPricedRows) defaultJibStockInfoes.emplace_back(row.id, row.cost, row.stock, row.size);
  for (const FreeSizeGroup& group : kFreeRows)
    for (const IdRange& range : group.ids)
      for (int id = range.first; id <= range.last; ++id)
        defaultJibStockInfoes.emplace_back(id, 0, kUnlimitedStock, group.size);
  // The tables are grouped by price and size, so the sort is what puts the rows in id order.
  std::sort(defaultJibStockInfoes.begin(), defaultJibStockInfoes.end(),
            [](const JibStockInfo& a, const JibStockInfo& b) { return a.IdModel < b.IdModel; });
}

bool DBJib::IsCatalogueId(int id) {
  return std::any_of(std::begin(kCatalogueIds), std::end(kCatalogueIds),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

const std::string& DBJib::GetJsonPark(int pid) const {
  if (pid == 2) return JsonParkBattle;
  if (pid == 1) return JsonParkOther;
  return JsonParkMy;
}

JibStockInfo* DBJib::GetStockInfo(int id) {
  for (JibStockInfo& row : defaultJibStockInfoes)
    if (row.IdModel == id) return &row;
  return nullptr;
}

// The cast is sound because the other overload only reads the rows.
const JibStockInfo* DBJib::GetStockInfo(int id) const { return const_cast<DBJib*>(this)->GetStockInfo(id); }

JibStockInfo* DBJib::RowForChange(int id, const char* operation) {
  JibStockInfo* row = GetStockInfo(id);
  if (!row) kt::Log(std::string("DBJib.") + operation + ": no catalogue row for jib type " + std::to_string(id));
  return row;
}

// Overwrites both counts, so units already placed are no longer subtracted from Remain.
void DBJib::SetUnlock(int id, int num) {
  if (JibStockInfo* row = RowForChange(id, "SetUnlock")) row->Stock = row->Remain = num;
}

void DBJib::BuyJib(int id) {
  // With 5 owned and 2 free, a purchase gives 6 and 3; the placed units stay counted.
  if (JibStockInfo* row = RowForChange(id, "BuyJib")) {
    ++row->Stock;
    ++row->Remain;
  }
}

void DBJib::DecrementUnlockJib(int id) {
  // Unlimited types count down as well, from 999 to 998.
  if (JibStockInfo* row = RowForChange(id, "DecrementUnlockJib")) --row->Remain;
}

void DBJib::IncrementUnlockJib(int id) {
  if (JibStockInfo* row = RowForChange(id, "IncrementUnlockJib")) ++row->Remain;
}

void DBJib::ResetDeployNum() {
  // Forgets all placements; units that remain in a park must be counted down again afterwards.
  for (JibStockInfo& row : defaultJibStockInfoes) row.Remain = row.Stock;
}
