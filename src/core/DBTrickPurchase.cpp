// The draw as the player buys it: paid in X through the profile, and every draw gives 10 stamina back.
#include "core/DB.h"
#include "core/DBTrick.h"

bool DBTrick::GetGachaResult(int32_t num, int32_t cost) {
  DB& db = DB::instance();
  bool paid = false;
  db.PayX(cost, true, [&] { paid = true; });
  if (!paid) return false;  // callers check the balance first; a refused payment draws nothing
  DrawTricks(num, cost == 0);
  db.FluctStamina(10);
  return true;
}
