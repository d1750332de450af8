/*
 * Ranks battle riders by index, leaving the caller's rider list as it is, and works out the podium
 * prizes.
 */
#include "bots/BattleRanking.h"

#include <algorithm>
#include <numeric>

#include "skater/Skater.h"
#include "skater/SkaterScore.h"

namespace {
// A null rider or one without a score counts as 0, so it still gets a place.
float BattleScore(const Skater* rider) { return rider && rider->score ? rider->score->TotalScoreBattle : 0.0f; }
}  // namespace

void RankOrder(const std::vector<Skater*>& riders, std::vector<int32_t>& order) {
  order.resize(riders.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return BattleScore(riders[static_cast<size_t>(a)]) > BattleScore(riders[static_cast<size_t>(b)]);
  });
}

std::array<int32_t, 3> BattlePrizes(int32_t sumRank) {
  // Integer division drops the remainder: a sum of 55 gives 19 - 4 = 15, so prizes of 45, 30 and
  // 15.
  const int32_t base = 19 - (sumRank - 10) / 10;
  return {3 * base, 2 * base, base};
}
