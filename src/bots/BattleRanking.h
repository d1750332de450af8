#pragma once
#include <array>
#include <cstdint>
#include <vector>

class Skater;

// The order of a battle's places: indices into `riders` by battle score, highest first. Equal scores keep
// the order in which the riders entered. `order` is refilled, so a kept vector does not allocate.
void RankOrder(const std::vector<Skater*>& riders, std::vector<int32_t>& order);

// The EX prizes for places 1, 2 and 3, from the sum of the player's last ten places (a missing place
// counting 10): a new player's 30, 20 and 10 grow to 57, 38 and 19 after ten wins.
std::array<int32_t, 3> BattlePrizes(int32_t sumRank);
