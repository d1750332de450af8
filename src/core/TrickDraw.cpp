#include <algorithm>

#include "core/DBTrick.h"
#include "platform/scene/Random.h"

namespace {
// Trick ids by rarity; the grinds and the spare rows after 122 are never drawn.
struct StarGroup {
  int first;
  int last;
};
constexpr StarGroup kStar5{0, 2};
constexpr StarGroup kStar4{3, 13};
constexpr StarGroup kCommon{14, 122};

// A roll of 1-100: 1 gives a star-5 trick, 2-7 a star-4 trick, the rest a common one.
constexpr int kRollStar5 = 1;
constexpr int kRollStar4 = 2;
constexpr int kFirstCommonRoll = 8;

const StarGroup& GroupOfRoll(int roll) {
  if (roll == kRollStar5) return kStar5;
  if (roll < kFirstCommonRoll) return kStar4;
  return kCommon;
}
}  // namespace

void DBTrick::DrawTricks(kt::Random& random, int32_t num, bool isFree) {
  GachaResults.assign(std::max(num, 0), 0);
  for (int32_t slot = 0; slot < num; ++slot) {
    int roll = random.Range(1, 101);
    if (isFree) {
      // The rental's last two slots are one star-4 and one star-5 trick; all others are common.
      if (slot == 9)
        roll = kRollStar4;
      else if (slot == 10)
        roll = kRollStar5;
      else
        roll = random.Range(kFirstCommonRoll, 101);
    }
    const StarGroup& group = GroupOfRoll(roll);
    const int id = random.Range(group.first, group.last + 1);
    GachaResults[slot] = id;
    // A switched-off trick stays off and grows the same way.
    Tricks[id] += Tricks[id] < 0 ? -1 : 1;
  }
  setStrTrick();
  if (isFree) {
    RentedTricks = GachaResults;
    storeRentedTricks();
  }
}

void DBTrick::ReturnRental(const Action& actSuccess, const Action& /*actFailed*/) {
  // Take exactly the rented copies away: copies the player owned before, or drew since, stay.
  for (int32_t id : RentedTricks) {
    int32_t& count = Tricks[id];
    if (count > 0)
      --count;
    else if (count < 0)
      ++count;
  }
  RentedTricks.clear();
  storeRentedTricks();
  setStrTrick();
  // Everything is switched on again before the caller rebuilds its trick list.
  SaveInactives(true);
  if (actSuccess) actSuccess();
}

std::string MakeGachaOddsText(bool isChinese) {
  std::string text;
  int heading = 0;
  for (const TrickInfo& row : DBTrick::TrickInfoes) {
    if (row.ID >= 123) break;
    if (row.Type == TrickInfo::TrickType::GRIND) continue;
    if (row.Star != heading) {
      heading = row.Star;
      text += "★" + std::to_string(heading) + "\n";
    }
    // 1 %, 6 % and 93 % of a slot, spread over the 3, 11 and 109 tricks of each group.
    text += row.Star == 5 ? "0.33%   " : row.Star == 4 ? "0.55%   " : "0.85%   ";
    if (row.Type == TrickInfo::TrickType::NOLLIE) text += isChinese ? "反脚豚跳" : "NOLLIE ";
    text += row.DisplayName(isChinese);
    text += "\n";
  }
  return text;
}
