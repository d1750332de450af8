#pragma once

#include "platform/scene/Event.h"

namespace kt {

// The shell's coin wallet. The balance lives in memory and under the preference key "RedIruzuCurrentCoin";
// it is read from the store on first use and written back (durably) after every change.
class BrawnManager {
 public:
  static constexpr const char* kCoinKey = "RedIruzuCurrentCoin";


  int Coins();
  void AddCoins(int n);
  void DelCoins(int n);
  // After every change of the balance, with the new balance.
  Event<int> onChanged;

  // Forgets the balance in memory, so the next use reads the store again (a new start of the game).
  void Reload() { loaded_ = false; }

 private:
  void Load();
  void Save();

  int coins_ = 0;
  bool loaded_ = false;
};

}  // namespace kt
