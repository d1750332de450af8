#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/DB.h"

// The wear code text: 17 integers joined by ","; only the first 17 entries count. Each picks from a table of
// the wardrobe (a body, an item, a colour, a variant), so a value beyond its table makes no wear code.
std::optional<std::array<int32_t, DB::kWearLength>> ParseWearCode(std::string_view text);
// The cloth ownership text: six categories joined by ":", each 20 values joined by ",".
std::optional<DB::ClothTable> ParseClothUnlocks(std::string_view text);
std::string ClothUnlocksText(const DB::ClothTable& unlocks);
