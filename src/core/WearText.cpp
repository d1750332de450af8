#include "core/WearText.h"

#include "core/TextLists.h"

namespace {
// The largest value of each place of the wear code, in the order of DB::kWearKeys: seven bodies (the last
// two the bots' low-detail ones), ten items and ten colours each, five variants each.
constexpr std::array<int32_t, DB::kWearLength> kLargestWearValues = {6, 9, 9, 9, 9, 9, 9, 9, 9,
                                                                     9, 9, 9, 9, 4, 4, 4, 4};
}  // namespace

std::optional<std::array<int32_t, DB::kWearLength>> ParseWearCode(std::string_view text) {
  const std::vector<std::string_view> pieces = SplitText(text, ',');
  if (pieces.size() < DB::kWearLength) return std::nullopt;
  std::array<int32_t, DB::kWearLength> code{};
  for (int i = 0; i < DB::kWearLength; ++i) {
    const std::optional<int> value = ParseInt(pieces[i]);
    if (!value || *value < 0 || *value > kLargestWearValues[i]) return std::nullopt;
    code[i] = *value;
  }
  return code;
}

std::optional<DB::ClothTable> ParseClothUnlocks(std::string_view text) {
  const std::vector<std::string_view> categories = SplitText(text, ':');
  if (categories.size() != DB::kClothCategories) return std::nullopt;
  DB::ClothTable unlocks{};
  for (int c = 0; c < DB::kClothCategories; ++c) {
    const std::optional<std::vector<int>> items = ParseIntList(categories[c], ',');
    // The count must match exactly, because the copy below does not check the row's bounds.
    if (!items || items->size() != DB::kClothItems) return std::nullopt;
    std::copy(items->begin(), items->end(), unlocks[c].begin());
  }
  return unlocks;
}

std::string ClothUnlocksText(const DB::ClothTable& unlocks) {
  std::string text;
  for (const auto& category : unlocks) {
    if (!text.empty()) text += ':';
    text += JoinInts(category, ',');
  }
  return text;
}
