#pragma once
#include <string>
#include <vector>

// The parks the player picked in the other-parks popup, for the browser's pick tab: owners' player ids,
// the latest pick first, kept in the preference store.
namespace park_picks {

inline constexpr const char* kKey = "PickedParks";
inline constexpr size_t kMaxPicks = 24;  // the pick tab's places

std::vector<std::string> Picks();
bool IsPicked(const std::string& userId);
// Picks the park, or takes the pick back; the oldest pick goes when the tab is full.
void Toggle(const std::string& userId);

}  // namespace park_picks
