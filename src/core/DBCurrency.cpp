// X (free and bought) and coins.
#include "core/DB.h"
#include "core/ProfileKeys.h"
#include "platform/scene/Log.h"
#include "platform/shell/BrawnManager.h"
#include "platform/store/PreferenceStore.h"

void DB::PayX(int32_t num, bool isSave, const Action& actSuccess, const Action& actFailed) {
  if (num > GetTotalX()) {
    kt::Log("Cannot pay " + std::to_string(num) + " X out of " + std::to_string(GetTotalX()));
    if (actFailed) actFailed();
    return;
  }
  // Free X pays first; bought X pays what free X lacks.
  CurrentFreeX -= num;
  // With 30 free and 50 bought X, paying 40 leaves free X at -10; adding that to the bought X
  // gives 40, and free X goes back to 0.
  if (CurrentFreeX < 0) {
    CurrentChargedX += CurrentFreeX;
    CurrentFreeX = 0;
  }
  // Both balances are stored before the callback runs, so it sees the finished payment.
  SaveX();
  if (actSuccess) actSuccess();
}

void DB::AddX(int32_t num, bool isFree, const Action& actSuccess, const Action& actFailed) {
  (isFree ? CurrentFreeX : CurrentChargedX) += num;
  SaveX();
  if (actSuccess) actSuccess();
}

void DB::SaveX() {
  auto& store = kt::PreferenceStore::Player();
  store.SetInt(profile_keys::kCurrentFreeX, CurrentFreeX);
  store.SetInt(profile_keys::kCurrentChargedX, CurrentChargedX);
}

void DB::FluctCoin(int32_t num) {
  // DelCoins takes the amount as a positive number: -30 becomes DelCoins(30).
  if (num >= 0)
    wallet_.AddCoins(num);
  else
    wallet_.DelCoins(-num);
  // Read back from the wallet instead of computed, so the mirror shows what the wallet really
  // holds.
  CurrentCoin = wallet_.Coins();
}
