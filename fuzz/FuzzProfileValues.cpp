// The values of the player's store, as a damaged disk leaves them: every key the profile keeps gets a
// text of the input (lines, one per key in turn; a line that is a whole number is also tried as an
// integer), and the game starts from them and dresses the player's rider data from what it read.
#include <array>
#include <charconv>

#include "FuzzSupport.h"
#include "core/DB.h"
#include "core/ProfileKeys.h"
#include "core/WearText.h"
#include "platform/scene/Random.h"
#include "platform/shell/Shell.h"

namespace {
// Every key a start reads back: the profile's, the tricks', the wallet's and the interface language.
constexpr std::array kKeys = {
    profile_keys::kSkateFirstTime, profile_keys::kStrWear,          profile_keys::kStrUnlockWear,
    profile_keys::kNumAsk,         profile_keys::kCurrentFreeX,     profile_keys::kCurrentChargedX,
    profile_keys::kLanguage,       profile_keys::kSound,            profile_keys::kBot,
    profile_keys::kCurrentSta,     profile_keys::kStartRecover,     profile_keys::kCurrentEx,
    profile_keys::kCurrentRankHistory, profile_keys::kUserID,       profile_keys::kUserDisplayName,
    profile_keys::kLoginCount,     profile_keys::kStrUnlockJib,     "StrTrick",
    "Inactive",                    "RentalTricks",                  "PhaseRental",
    "RentalStartTime",             kt::BrawnManager::kCoinKey,      kt::LanguageManager::kLanguageKey};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kt::PreferenceStore::KeepPlayerInMemory();
  kt::PreferenceStore& store = kt::PreferenceStore::Player();
  const std::string text = AsText(data, size);
  size_t start = 0;
  for (size_t k = 0; k < kKeys.size() && start <= text.size(); ++k) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string value = text.substr(start, end - start);
    int number = 0;
    const auto [at, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (fault == std::errc() && at == value.data() + value.size() && !value.empty())
      store.SetInt(kKeys[k], number);
    else
      store.SetString(kKeys[k], value);
    start = end + 1;
  }
  // A new start of the game: the shell's wallet and language are read again with the profile.
  static kt::Shell shell;
  shell.wallet.Reload();
  shell.language.Reload();
  static kt::Random random;
  DB db(shell.wallet, random);
  db.initPP();
  Require(DB::IsUserId(db.UserID));
  Require(ParseWearCode(db.StrWear).has_value());
  DB::GetHashByStrWear(db.StrWear);
  for (int slot = 0; slot < DB::kBotSlots; ++slot)
    if (db.BotStock[slot]) DB::GetHashByStrWear(db.BotStock[slot]->StrWear);
  return 0;
}
