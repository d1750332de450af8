/*
 * Keeps a short list of player ids in one comma-separated preference. Picks reads and filters the
 * text on each call, and both IsPicked and Toggle start from it, so there is no cached list to
 * fall out of date.
 */
#include "park/ParkPicks.h"

#include <algorithm>

#include "core/DB.h"
#include "core/TextLists.h"
#include "platform/store/PreferenceStore.h"

namespace park_picks {

std::vector<std::string> Picks() {
  std::vector<std::string> picks;
  const std::string text = kt::PreferenceStore::Player().GetString(kKey);
  for (std::string_view piece : SplitText(text, ',')) {
    std::string id(piece);
    // Pieces that are not player ids are dropped, and so is anything past the 24th valid one.
    if (DB::IsUserId(id) && picks.size() < kMaxPicks) picks.push_back(std::move(id));
  }
  return picks;
}

bool IsPicked(const std::string& userId) {
  const auto picks = Picks();
  return std::find(picks.begin(), picks.end(), userId) != picks.end();
}

void Toggle(const std::string& userId) {
  if (!DB::IsUserId(userId)) return;
  std::vector<std::string> picks = Picks();
  const auto it = std::find(picks.begin(), picks.end(), userId);
  if (it != picks.end()) {
    picks.erase(it);
  } else {
    picks.insert(picks.begin(), userId);
    // A 25th id pushes out the last one, which is the oldest because new picks go in front.
    if (picks.size() > kMaxPicks) picks.pop_back();
  }
  std::string text;
  for (const auto& id : picks) text += (text.empty() ? "" : ",") + id;
  kt::PreferenceStore::Player().SetString(kKey, text);
}

}  // namespace park_picks
