#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

class DB;

// Who a shared park or a visit belongs to, as the files that travel between players carry it: the player
// id, the display name, the wear code and the trick string.
struct SkaterCard {
  static constexpr size_t kMaxNameBytes = 64;

  std::string userId;
  std::string displayName;
  std::string wear;
  std::string trick;

  // The player's own card from the profile.
  static SkaterCard Mine(const DB& profile);
  // The name to show: a player who never named themselves shows as "SKATER" and the start of their id.
  std::string ShownName() const {
    return displayName.empty() ? "SKATER " + userId.substr(0, 4) : displayName;
  }
  void WriteTo(nlohmann::ordered_json& out) const;
  // Reads and checks the four fields of `in`; the fault in words, or empty. Control characters in the name
  // become spaces.
  std::string ReadFrom(const nlohmann::ordered_json& in);
};
