/*
 * Fills a player's card from the profile, writes it into a JSON object and reads it back with
 * checks. WriteTo and ReadFrom use the same four keys at the top level of the object the caller
 * passes, so a key changed in one must change in the other.
 */
#include "park/SkaterCard.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DB.h"
#include "core/IntList.h"
#include "core/TrickCatalogue.h"
#include "core/WearText.h"

namespace {

bool IsWearCode(const std::string& text) {
  const auto values = ParseIntList(text);
  // Both must hold: the wear parser accepts the text, and the list has exactly the expected
  // length.
  return ParseWearCode(text) && values && values->size() == DB::kWearLength;
}

bool IsTrickString(const std::string& text) {
  const auto counts = ParseIntList(text);
  return counts && counts->size() == static_cast<size_t>(kTrickCount);
}

}  // namespace

SkaterCard SkaterCard::Mine(const DB& db) {
  // The values follow the order in which the struct declares its fields.
  return SkaterCard{db.UserID, db.UserDisplayName, db.StrWear, db.dbTrick.StrTrick};
}

void SkaterCard::WriteTo(nlohmann::ordered_json& out) const {
  out["userId"] = userId;
  out["displayName"] = displayName;
  out["wear"] = wear;
  out["trick"] = trick;
}

std::string SkaterCard::ReadFrom(const nlohmann::ordered_json& in) {
  // The fields are overwritten as they are read, so after a fault the card may be partly filled
  // and should be dropped.
  for (auto [key, field] : {std::pair{"userId", &userId}, {"displayName", &displayName}, {"wear", &wear},
                            {"trick", &trick}}) {
    const auto it = in.find(key);
    if (it == in.end() || !it->is_string()) return std::string("has no text \"") + key + "\"";
    *field = it->get<std::string>();
  }
  if (!DB::IsUserId(userId)) return "has a player id that is not letters, digits, \"-\" and \"_\"";
  // Counts UTF-8 bytes, not characters: 21 Japanese characters of three bytes make 63 and fit, 22
  // make 66 and do not.
  if (displayName.size() > kMaxNameBytes) return "has a name longer than " + std::to_string(kMaxNameBytes) + " bytes";
  // Without the cast, bytes of UTF-8 characters would be negative where char is signed, and would
  // become spaces too.
  std::replace_if(displayName.begin(), displayName.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; },
                  ' ');
  if (!IsWearCode(wear)) return "has a wear code that is not " + std::to_string(DB::kWearLength) + " small numbers";
  if (!IsTrickString(trick)) return "has a trick string that is not " + std::to_string(kTrickCount) + " numbers";
  return {};
}
