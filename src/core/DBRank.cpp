// Riding experience, the rank history of the last ten battles and the class letter it gives.
#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "core/ProfileDefaults.h"
#include "core/ProfileKeys.h"
#include "core/TextLists.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr int kHistoryLength = 10;
constexpr int kUnplayedRank = 10;  // an unplayed slot counts as a last place

struct ClassBand {
  int32_t maxSum;
  const char* letter;
};
constexpr ClassBand kClassBands[] = {{10, "S"}, {17, "A"}, {26, "B"}, {37, "C"},
                                     {50, "D"}, {65, "E"}, {82, "F"}, {100, "G"}};

// The class ladder, strongest first, and the steps from the player's class at which a battle's nine bots
// ride (the stock's strongest first): someone to chase, and a place on the podium within reach.
constexpr const char* kLadder[] = {"S", "A", "B", "C", "D", "E", "F", "G", "N"};
constexpr int kLadderLength = static_cast<int>(std::size(kLadder));
constexpr int kBotClassSteps[] = {-4, -3, -2, -2, -1, -1, 0, 0, 1};
}  // namespace

// Score and points give up to 5 each, so a ride earns at most 10. For example, 13 points and a
// score of 7500 give 3 + 3 = 6.
int32_t DB::ExForRide(int32_t points, float sumscore) {
  const int32_t fromScore = static_cast<int32_t>(std::floor(std::min(sumscore, 10000.0f) / 2000.0f));
  const int32_t fromPoints = std::min(points, 20) / 4;  // integer division cuts toward zero
  return fromScore + fromPoints;
}

int32_t DB::AddEx(int32_t points, float sumscore) {
  const int32_t added = ExForRide(points, sumscore);
  CurrentEx += added;
  SaveEx();
  return added;
}

void DB::SaveEx() { kt::PreferenceStore::Player().SetInt(profile_keys::kCurrentEx, CurrentEx); }

void DB::UpdRankHistory(int32_t newrank) {
  // The newest rank goes in front, so cutting the list to ten drops the oldest. The pieces are
  // views into this string, which must stay unchanged until the history is built.
  const std::string longer = std::to_string(newrank) + "," + CurrentRankHistory;
  std::vector<std::string_view> entries = SplitText(longer, ',');
  if (entries.size() > kHistoryLength) entries.resize(kHistoryLength);
  std::string history;
  for (std::string_view entry : entries) {
    if (!history.empty()) history += ',';
    history += entry;
  }
  CurrentRankHistory = history;
  kt::PreferenceStore::Player().SetString(profile_keys::kCurrentRankHistory, CurrentRankHistory);
}

int32_t DB::GetLastRank() const {
  // SplitText returns at least one piece even for an empty text, so front() has something to read.
  return ParseInt(SplitText(CurrentRankHistory, ',').front()).value_or(-1);
}

int32_t DB::GetSumRank(const std::string& str_ranks) {
  int32_t sum = 0;
  for (std::string_view entry : SplitText(str_ranks, ',')) {
    const int rank = ParseInt(entry).value_or(-1);
    sum += rank == -1 ? kUnplayedRank : rank;
  }
  return sum;
}

int32_t DB::ClassRank(const std::string& letter) {
  const auto found = std::find(std::begin(kLadder), std::end(kLadder), letter);
  return found == std::end(kLadder) ? kLadderLength - 1 : static_cast<int32_t>(found - std::begin(kLadder));
}

std::string DB::BattleBotClass(const std::string& playerClass, int32_t entrant) {
  const int at = ClassRank(playerClass);
  const int step = kBotClassSteps[std::clamp<int32_t>(entrant, 0, static_cast<int32_t>(std::size(kBotClassSteps)) - 1)];
  return kLadder[std::clamp(at + step, 0, kLadderLength - 1)];
}

std::string DB::GetClass(const std::string& str_ranks) {
  // Ten unplayed slots would sum to 100 and rate G, so they are caught before summing.
  if (str_ranks == profile_defaults::kRankHistory) return "N";
  const int32_t sum = GetSumRank(str_ranks);
  // Ten valid ranks sum to at least 10, so a lower sum means a short or malformed list.
  if (sum < kClassBands[0].maxSum) return "N";
  for (const ClassBand& band : kClassBands)
    if (sum <= band.maxSum) return band.letter;
  return "N";
}
