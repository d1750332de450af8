/*
 * Caches the coin balance after one read from the store; a change is saved before onChanged is
 * raised, so subscribers see a balance already written.
 */
#include "platform/shell/BrawnManager.h"

#include "platform/store/PreferenceStore.h"

namespace kt {

void BrawnManager::Load() {
  if (loaded_) return;
  coins_ = PreferenceStore::Player().GetInt(kCoinKey, 0);
  loaded_ = true;
}

void BrawnManager::Save() { PreferenceStore::Player().SetInt(kCoinKey, coins_); }

int BrawnManager::Coins() {
  Load();
  return coins_;
}

void BrawnManager::AddCoins(int n) {
  Load();
  coins_ += n;
  Save();
  // Adding 0 still saves but raises no event.
  if (n != 0) onChanged.Invoke(coins_);
}

void BrawnManager::DelCoins(int n) {
  Load();
  coins_ -= n;
  Save();
  if (n != 0) onChanged.Invoke(coins_);
}

}  // namespace kt
