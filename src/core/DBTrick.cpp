/*
 * Keeps the player's trick counts in step with their stored text and answers questions about
 * ownership, activation and score from them. The Tricks array is the working state: its sign
 * carries the on/off switch, and StrTrick is the text built from it. Changes go to the array first
 * and then to the store, under separate keys for the counts, the switched-off indices and the
 * rented ids. Restore reads these back in that order and refills the queues last.
 */
#include "core/DBTrick.h"

#include <algorithm>

#include "core/IntList.h"
#include "platform/scene/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {
// These texts name data already in the player's store; a changed one would make saved tricks read
// as missing.
constexpr const char* kKeyTricks = "StrTrick";
constexpr const char* kKeyInactive = "Inactive";
constexpr const char* kKeyRented = "RentalTricks";

constexpr std::array<int, 8> kStartingTricks = {110, 114, 120, 122, 126, 127, 128, 129};

bool IsIndex(int32_t id) { return id >= 0 && id < kTrickCount; }
// Narrower than IsIndex: a rental record naming an id above 122 is refused as a whole.
bool IsDrawable(int32_t id) { return id >= 0 && id <= 122; }

// A profile without an active air trick would leave the skater nothing to perform.
bool HasActiveAirTrick(const std::vector<int32_t>& counts) {
  for (size_t i = 0; i < counts.size() && i < kTrickCount; ++i)
    if (kTrickCatalogue[i].IsAir() && counts[i] > 0) return true;
  return false;
}
}  // namespace

// The counts must be set before both the joined text and the queues, which are built from them.
DBTrick::DBTrick() {
  for (int index : kStartingTricks) Tricks[index] = 1;
  StrTrick = JoinIntList(Tricks);
  SetQueueTrick();
}

// The counts come first because SetTricksByStr replaces the whole array and would undo switches
// already applied.
void DBTrick::Restore() {
  auto& store = kt::PreferenceStore::Player();
  if (store.HasKey(kKeyTricks)) {
    const std::string stored = store.GetString(kKeyTricks);
    const auto counts = ParseIntList(stored);
    // Stricter than SetTricksByStr: here every entry must parse, even those past the last
    // catalogue row.
    if (counts && counts->size() >= kTrickCount && HasActiveAirTrick(*counts))
      SetTricksByStr(stored);
    else
      kt::Log("Stored tricks \"" + stored + "\" do not parse; keeping the starting tricks");
  }
  SetInactiveTricks();

  const std::string rented = store.GetString(kKeyRented);
  const auto ids = ParseIntList(rented);
  // An empty record parses as an empty list and passes, so it means no rental and is not logged.
  if (ids && std::all_of(ids->begin(), ids->end(), IsDrawable))
    RentedTricks = *ids;
  else
    kt::Log("Stored rental \"" + rented + "\" does not parse; no rented tricks");
  SetQueueTrick();
}

// Searches by ID rather than position, because 998 and 999 are ids but not indices. The result
// points into the static catalogue, so it stays valid.
const TrickInfo* DBTrick::GetTrickInfo(int32_t id) const {
  const auto row = std::find_if(TrickInfoes.begin(), TrickInfoes.end(),
                                [id](const TrickInfo& info) { return info.ID == id; });
  return row == TrickInfoes.end() ? nullptr : &*row;
}

DBTrick::TrickStates DBTrick::GetTrickState(int32_t index) const {
  if (!IsIndex(index) || Tricks[index] == 0) return TrickStates::NONE;
  return Tricks[index] > 0 ? TrickStates::ACTIVE : TrickStates::HAVE;
}

void DBTrick::setStrTrick() {
  StrTrick = JoinIntList(Tricks);
  kt::PreferenceStore::Player().SetString(kKeyTricks, StrTrick);
}

bool DBTrick::SetTricksByStr(std::string_view str) {
  // Parsing goes into a local array, so a refused text leaves Tricks, StrTrick and the store
  // untouched.
  std::array<int32_t, kTrickCount> counts{};
  size_t parsed = 0;
  bool valid = true;
  ForEachListEntry(str, [&](size_t position, std::string_view entry) {
    // Surplus entries are dropped before parsing and cannot make the text invalid, though the
    // stored string keeps them.
    if (position >= kTrickCount) return;
    const auto value = ParseIntEntry(entry);
    valid = valid && value.has_value();
    if (value) counts[position] = *value;
    ++parsed;
  });
  if (!valid || parsed < kTrickCount) {
    kt::Log("Trick string ignored, it needs 150 integers: \"" + std::string(str) + "\"");
    return false;
  }
  Tricks = counts;
  StrTrick = std::string(str);
  kt::PreferenceStore::Player().SetString(kKeyTricks, StrTrick);
  return true;
}

// Grinds cannot be switched off, and one other trick must stay on: with two active non-grinds the
// answer is true, with one it is false.
bool DBTrick::IsCanTrickDeactive(int32_t id) const {
  if (!IsIndex(id) || TrickInfoes[id].Type == TrickInfo::TrickType::GRIND) return false;
  int active = 0;
  for (int j = 0; j < kTrickCount; ++j)
    if (Tricks[j] > 0 && TrickInfoes[j].Type != TrickInfo::TrickType::GRIND) ++active;
  return active > 1;
}

void DBTrick::TrickActivate(int32_t id, bool isa) {
  if (!IsIndex(id)) return;
  if (!isa && !IsCanTrickDeactive(id)) return;
  const int32_t count = Tricks[id];
  if ((isa && count < 0) || (!isa && count > 0)) {
    // Negating keeps the number of copies: 3 becomes -3 and later 3 again. A count of 0 never gets
    // here.
    Tricks[id] = -count;
    // The stored counts and the inactive list both carry the switch, so a later restore cannot bring back
    // an old state either way.
    setStrTrick();
    SaveInactives(false);
  }
}

void DBTrick::SaveInactives(bool isAllActivate) {
  std::vector<int32_t> inactive;
  bool changed = false;
  for (int i = 0; i < kTrickCount; ++i) {
    if (Tricks[i] >= 0) continue;
    if (isAllActivate) {
      Tricks[i] = -Tricks[i];
      changed = true;
    } else {
      inactive.push_back(i);
    }
  }
  // With isAllActivate the list was never filled, so this stores the empty text.
  kt::PreferenceStore::Player().SetString(kKeyInactive, JoinIntList(inactive));
  if (changed) setStrTrick();
}

void DBTrick::SetInactiveTricks() {
  auto& store = kt::PreferenceStore::Player();
  const std::string stored = store.GetString(kKeyInactive);
  if (stored.empty()) return;
  kt::LogDebug("Get Inactivate : " + stored);
  const auto indices = ParseIntList(stored);
  if (!indices || !std::all_of(indices->begin(), indices->end(), IsIndex)) {
    kt::Log("Stored inactive tricks \"" + stored + "\" do not parse; none switched off");
    return;
  }
  bool changed = false;
  for (int32_t index : *indices) {
    // Only positive counts are flipped. The trick string may already hold the index as negative,
    // or the list may name it twice, and a second flip would switch it back on.
    if (Tricks[index] > 0) {
      Tricks[index] = -Tricks[index];
      changed = true;
    }
  }
  if (changed) setStrTrick();
}

std::vector<int32_t> DBTrick::getAirTricks() const {
  std::vector<int32_t> counts;
  for (const TrickInfo& row : TrickInfoes)
    if (row.IsAir()) counts.push_back(Tricks[row.ID]);
  return counts;
}

// The shortfall is measured against the smaller of ten and the number owned: 14 owned with 7
// active gives 3, and 6 owned with 4 active gives 2.
int32_t DBTrick::GetMinusNum() const {
  int owned = 0;
  int active = 0;
  for (int i = 0; i < kTrickCount; ++i) {
    if (!TrickInfoes[i].IsAir()) continue;
    if (Tricks[i] != 0) ++owned;
    if (Tricks[i] > 0) ++active;
  }
  if (active >= 10) return 0;
  return owned >= 10 ? 10 - active : owned - active;
}

int32_t DBTrick::GetScore(int32_t id) const {
  // The coffin moves (and anything that is not a regular row) score a flat 50.
  if (id < 0 || id >= kFirstCoffinIndex) return 50;
  // The first copy earns no step: 3 copies with a penalty of 2 give 3 - 1 - 2 = 0, the base score.
  return TrickScore(TrickInfoes[id].Score, Tricks[id] - 1 - GetMinusNum());
}

// Only the record of rented ids is emptied; the counts stay, so the next Restore sees these copies
// as the player's own.
void DBTrick::KeepRental() {
  RentedTricks.clear();
  storeRentedTricks();
}

void DBTrick::storeRentedTricks() {
  kt::PreferenceStore::Player().SetString(kKeyRented, JoinIntList(RentedTricks));
}
