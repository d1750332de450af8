#pragma once
#include <array>

#include "core/TrickInfo.h"

// Number of catalogue rows. Rows 0-147 carry their index as id; the two coffin rows follow with ids 998, 999.
inline constexpr int kTrickCount = 150;
inline constexpr int kFirstCoffinIndex = 148;

using TrickCatalogue = std::array<TrickInfo, kTrickCount>;

// The catalogue in index order: star 5 down to star 1 for the air tricks, then the grinds, the spare Ollie and
// grind rows the draw never gives, and the two coffin rows.
extern const TrickCatalogue kTrickCatalogue;
