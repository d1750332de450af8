// Reading the persisted profile back when the game starts.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "core/DB.h"
#include "core/GameClock.h"
#include "core/ProfileDefaults.h"
#include "core/ProfileKeys.h"
#include "core/TextLists.h"
#include "platform/scene/Log.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/SystemLocale.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"

namespace {
// The store is fetched anew at each use, so the helpers below hold no copy of it.
kt::PreferenceStore& Store() { return kt::PreferenceStore::Player(); }

void LogUnusable(const char* key, const std::string& stored, const std::string& fallback) {
  kt::Log(std::string("Stored ") + key + " \"" + stored + "\" is not usable; using " + fallback);
}

// The integer stored under `key` when it is one that `valid` accepts; `fallback` (with a log line when
// something unusable was stored) otherwise.
template <class Valid>
int RestoreInt(const char* key, int fallback, Valid valid) {
  auto& store = Store();
  // A missing key is no error: the fallback comes back without a log line, and nothing is written
  // to the store.
  if (!store.HasKey(key)) return fallback;
  // A key holding text reads as the default given, so two different defaults tell text from an integer.
  const int value = store.GetInt(key, 0);
  // Stored text gives 0 in the first read and 1 in the second, so the two differ; a stored 7 gives
  // 7 both times and goes on to `valid`.
  if (value != store.GetInt(key, 1)) {
    LogUnusable(key, store.GetString(key), std::to_string(fallback));
    return fallback;
  }
  if (!valid(value)) {
    LogUnusable(key, std::to_string(value), std::to_string(fallback));
    return fallback;
  }
  return value;
}

// The text twin of RestoreInt: a key holding an integer is recognised by the "\x01" default coming
// back. The fallback is returned without passing `valid`, so a caller must give one it can use.
template <class Valid>
std::string RestoreText(const char* key, const std::string& fallback, Valid valid) {
  auto& store = Store();
  if (!store.HasKey(key)) return fallback;
  const std::string stored = store.GetString(key, "\x01");
  if (stored == "\x01" || !valid(stored)) {
    LogUnusable(key, stored == "\x01" ? std::to_string(store.GetInt(key)) : stored, "\"" + fallback + "\"");
    return fallback;
  }
  return stored;
}

// Flags are kept as the exact words "True" and "False"; a stored "true" or an integer 1 is
// refused.
bool RestoreFlag(const char* key, bool fallback) {
  const std::string text = RestoreText(key, fallback ? "True" : "False",
                                       [](const std::string& t) { return t == "True" || t == "False"; });
  return text == "True";
}

// Exactly ten entries, each -1 or a rank from 1 to 10; a single 0 or 11 refuses the whole history.
bool IsRankHistory(const std::string& text) {
  const std::optional<std::vector<int>> ranks = ParseIntList(text, ',');
  if (!ranks || ranks->size() != 10) return false;
  for (int rank : *ranks)
    if (rank != -1 && (rank < 1 || rank > 10)) return false;
  return true;
}

// Entries come in twos, so an odd count is refused: "3,1,4,0" passes, "3,1,4" does not.
bool IsJibUnlockText(const std::string& text) {
  const std::optional<std::vector<int>> pairs = ParseIntList(text, ',');
  return pairs && pairs->size() % 2 == 0;
}

// The id of the one park file in the data folder ("pj_<id>.json"), if there is exactly one.
std::optional<std::string> LonePark() {
  std::optional<std::string> found;
  std::error_code error;
  // With `error` given, a folder that cannot be opened yields the end iterator, so the loop is
  // skipped.
  for (const auto& entry : std::filesystem::directory_iterator(kt::DataFolder::Path(), error)) {
    const std::string name = entry.path().filename().string();
    // "pj_" and ".json" take 8 characters, so a longer name leaves at least one for the id:
    // "pj_ab1.json" has 11, and substr(3, 3) gives "ab1".
    if (name.size() <= 8 || name.rfind("pj_", 0) != 0 || !name.ends_with(".json")) continue;
    const std::string id = name.substr(3, name.size() - 8);
    if (!DB::IsUserId(id)) continue;
    // A second usable file leaves the owner ambiguous, so neither is taken.
    if (found) return std::nullopt;
    found = id;
  }
  return found;
}

// Writes 64 random bits as 16 hex digits, highest first, a form IsUserId accepts. The first word
// is widened before the shift because moving a 32-bit value by 32 is undefined.
std::string NewUserId() {
  std::random_device device;
  const uint64_t bits = (static_cast<uint64_t>(device()) << 32) | device();
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(bits >> shift) & 0xf];
  return id;
}
}  // namespace

// The id becomes part of the park file's name, so dots and path separators are refused. The cast
// is needed because isalnum is undefined for negative char values.
bool DB::IsUserId(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

void DB::RestoreIdentity() {
  auto& store = Store();
  UserID = store.GetString(profile_keys::kUserID);
  if (!IsUserId(UserID)) {
    if (store.HasKey(profile_keys::kUserID)) kt::Log("Stored UserID \"" + UserID + "\" is not usable");
    // A store that was lost or could not be read must not orphan the player's park: its one file names them.
    if (const std::optional<std::string> lone = LonePark()) {
      UserID = *lone;
      kt::Log("The player's id comes from the park file " + GetParkJsonName());
    } else {
      UserID = NewUserId();
    }
    // Written only when the id was replaced, so the next start finds a usable one and keeps it.
    store.SetString(profile_keys::kUserID, UserID);
  }
  LoginCount = RestoreInt(profile_keys::kLoginCount, 0, [](int n) { return n >= 0; });
  // The count stops at INT32_MAX, since one more would overflow; a first start stores 1.
  if (LoginCount < INT32_MAX) ++LoginCount;
  store.SetInt(profile_keys::kLoginCount, LoginCount);

  UtcMilSec = static_cast<double>((GameClock::DeviceNow() - UNIX_EPOCH).count());
  UserDisplayName = RestoreText(profile_keys::kUserDisplayName, "", [](const std::string&) { return true; });
}

std::string DB::FirstStartLanguage() { return kt::PreferredLanguage() == "ja" ? "ja" : "en"; }

// Each field's present value serves as its fallback, so the defaults must be in place before this
// runs.
void DB::RestoreProfile() {
  const auto nonNegative = [](int n) { return n >= 0; };
  CurrentFreeX = RestoreInt(profile_keys::kCurrentFreeX, CurrentFreeX, nonNegative);
  CurrentChargedX = RestoreInt(profile_keys::kCurrentChargedX, CurrentChargedX, nonNegative);
  CurrentCoin = wallet_.Coins();

  CurrentSta = RestoreInt(profile_keys::kCurrentSta, CurrentSta, [](int n) { return n >= 0 && n <= 100; });
  const std::string recover = RestoreText(profile_keys::kStartRecover, FormatDateTime(StartRecover),
                                          [](const std::string& t) { return ParseDateTime(t).has_value(); });
  // Dereferenced unchecked: the text either passed ParseDateTime in the check or came from
  // FormatDateTime, whose form ParseDateTime reads.
  StartRecover = *ParseDateTime(recover);
  CurrentEx = RestoreInt(profile_keys::kCurrentEx, CurrentEx, [](int) { return true; });
  CurrentRankHistory = RestoreText(profile_keys::kCurrentRankHistory, CurrentRankHistory, IsRankHistory);

  // A stored choice wins; a first start follows the system, and keeps what it picked.
  if (!Store().HasKey(profile_keys::kLanguage)) Store().SetString(profile_keys::kLanguage, FirstStartLanguage());
  // An unusable stored language is only replaced in memory; the store keeps it, so the next start
  // judges it again.
  Lang = RestoreText(profile_keys::kLanguage, FirstStartLanguage(), [](const std::string& t) { return t == "ja" || t == "en"; });
  IsSound = RestoreFlag(profile_keys::kSound, IsSound);
  IsBot = RestoreFlag(profile_keys::kBot, IsBot);
  NumAsk = RestoreInt(profile_keys::kNumAsk, NumAsk, [](int n) { return n == 0 || n == 1; });

  StrUnlockJib = RestoreText(profile_keys::kStrUnlockJib, StrUnlockJib, IsJibUnlockText);
}
