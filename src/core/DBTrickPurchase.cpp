// The draw as the player buys it: paid in X through the profile, and every draw gives 10 stamina back.
#include "core/DB.h"
#include "core/DBTrick.h"

bool DB::BuyTrickDraw(int32_t num, int32_t cost) {
  bool paid = false;
  PayX(cost, true, [&] { paid = true; });
  if (!paid) return false;  // callers check the balance first; a refused payment draws nothing
  dbTrick.DrawTricks(random_, num, cost == 0);
  FluctStamina(10);
  return true;
}
