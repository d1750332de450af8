#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One row of the jib catalogue: price and stock of a jib type.
struct JibStockInfo {
  JibStockInfo(int32_t idModel, int32_t cost, int32_t stock, float size)
      : IdModel(idModel), Cost(cost), Stock(stock), Remain(stock), Size(size) {}

  int32_t IdModel;  // jib type id
  int32_t Cost;     // coin price of one more unit
  int32_t Stock;    // units owned; 999 means unlimited
  int32_t Remain;   // units still free to place
  float Size;       // size in metres shown on the add board
};

// The jib store of the profile: the catalogue with the player's stock, and the park documents by park id.
class DBJib {
 public:
  static constexpr int32_t kUnlimitedStock = 999;
  static constexpr size_t kCatalogueRows = 138;

  DBJib();

  std::string JsonParkMy;      // the player's park, mirroring the park file
  std::string JsonParkOther;   // a visited park
  std::string JsonParkBattle;  // the built-in battle park
  std::vector<JibStockInfo> defaultJibStockInfoes;

  // 2: the battle park, 1: the visited park, anything else: the player's own park.
  const std::string& GetJsonPark(int pid) const;
  // The catalogue row of a type, or null when the type has none.
  JibStockInfo* GetStockInfo(int id);
  const JibStockInfo* GetStockInfo(int id) const;

  void SetUnlock(int id, int num);  // Stock and Remain := num
  void BuyJib(int id);              // one more unit, free to place at once
  void DecrementUnlockJib(int id);  // a unit placed
  void IncrementUnlockJib(int id);  // a unit given back
  void ResetDeployNum();            // every unit free again

  // Whether the catalogue has a row for this type id (0-44, 56, 57, 59-99, 500-549).
  static bool IsCatalogueId(int id);

 private:
  JibStockInfo* RowForChange(int id, const char* operation);
};
