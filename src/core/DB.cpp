/*
 * Builds the player profile from the built-in defaults, then lets the restore steps replace them
 * with what the preference store holds. The constructor runs once per game start, while initPP
 * runs at scene start and takes the wear from the store again. The small setters here change the
 * member and write its key together, so memory and store stay in step. The park document is a
 * separate file in the data folder, named after the player id.
 */
#include "core/DB.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/BuiltInBots.h"
#include "core/ProfileDefaults.h"
#include "core/ProfileKeys.h"
#include "core/WearText.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"

void DB::DeleteData() {
  kt::PreferenceStore::Player().DeleteAll();
  kt::PreferenceStore::KeepPlayerInMemory();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kt::DataFolder::Path(), error)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 can match only at the start of the name, so "prefs.sqlite" also takes
    // "prefs.sqlite-wal" but leaves "my_prefs.sqlite" alone.
    for (const char* prefix : {"prefs.sqlite", "pj_", "kickturn.log"})
      if (name.rfind(prefix, 0) == 0) std::filesystem::remove_all(entry.path(), error);
  }
}

// The parsed defaults are dereferenced without a check, so kStrWear and kStrUnlockWear must always
// be texts their parsers accept.
DB::DB(kt::BrawnManager& wallet, kt::Random& random)
    : TexturesInt(*ParseWearCode(profile_defaults::kStrWear)),
      Textures(GetHashByStrWear(profile_defaults::kStrWear)),
      ClothPrices(profile_defaults::kClothPrices),
      ClothUnlocks(*ParseClothUnlocks(profile_defaults::kStrUnlockWear)),
      StrWear(profile_defaults::kStrWear),
      StrUnlockWear(profile_defaults::kStrUnlockWear),
      StrUnlockJib(profile_defaults::kStrUnlockJib),
      wallet_(wallet),
      random_(random) {
  SetBotStockByStr(BuiltInBotStock());
  RestoreIdentity();
  RestoreProfile();
  // Has to follow RestoreProfile, which reads the stored text. Passing the member itself makes
  // SetStrJib see no change, so the counts are filled and nothing is written back.
  SetStrJib(StrUnlockJib);  // the units bought in earlier runs
  RestoreTricks();
}

void DB::initPP() {
  auto& store = kt::PreferenceStore::Player();
  if (store.GetInt(profile_keys::kSkateFirstTime) != 1) {
    store.SetString(profile_keys::kStrWear, StrWear);
    store.SetString(profile_keys::kStrUnlockWear, StrUnlockWear);
    store.SetInt(profile_keys::kSkateFirstTime, 1);
  }
  std::string wear = store.GetString(profile_keys::kStrWear, StrWear);
  // The two texts are checked separately, so a broken wear code does not cost the player the owned
  // clothes.
  if (!ParseWearCode(wear)) {
    kt::Log("Stored StrWear \"" + wear + "\" is not a wear code; using the default wear");
    wear = profile_defaults::kStrWear;
  }
  std::string unlocks = store.GetString(profile_keys::kStrUnlockWear, StrUnlockWear);
  if (!ParseClothUnlocks(unlocks)) {
    kt::Log("Stored StrUnlockWear \"" + unlocks + "\" is not a cloth ownership text; using the default");
    unlocks = profile_defaults::kStrUnlockWear;
  }
  SetStrWear(wear, unlocks);
}

void DB::SetWarps(std::vector<glm::vec3> positions) { WarpPositions = std::move(positions); }

void DB::ChangeName(const std::string& name) {
  UserDisplayName = name;
  kt::PreferenceStore::Player().SetString(profile_keys::kUserDisplayName, name);
}

// DeleteData finds park files by the same "pj_" prefix; change both together.
std::string DB::GetParkJsonName() const { return "pj_" + UserID + ".json"; }

std::string DB::GetParkJsonPath() const { return (kt::DataFolder::Path() / GetParkJsonName()).string(); }

std::string DB::GetParkJsonBytes() const {
  const std::string path = GetParkJsonPath();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    kt::Log("Cannot read the park file " + path);
    return {};
  }
  // An empty file also gives an empty string, but without the log line.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void DB::AskReviewReqest() {
  NumAsk = 1;
  kt::PreferenceStore::Player().SetInt(profile_keys::kNumAsk, 1);
}

void DB::ShowMemotyProfiler() const {
  long long allocated = 0, reserved = 0, unused = 0;
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Blocks mapped on their own (hblkhd) are not part of the arena, so they are added to both sums.
  allocated = static_cast<long long>(info.uordblks + info.hblkhd);
  reserved = static_cast<long long>(info.arena + info.hblkhd);
  unused = static_cast<long long>(info.fordblks);
#endif
  // The division drops the rest: 2,999,999 bytes show as 2. Without glibc all three figures stay
  // 0.
  constexpr long long kMega = 1000000;
  kt::LogDebug("MEM_Al/RS/UN: " + std::to_string(allocated / kMega) + " / " + std::to_string(reserved / kMega) +
          " / " + std::to_string(unused / kMega));
}

void DB::SaveSettings() {
  auto& store = kt::PreferenceStore::Player();
  store.SetString(profile_keys::kLanguage, Lang);
  store.SetString(profile_keys::kSound, IsSound ? "True" : "False");
  store.SetString(profile_keys::kBot, IsBot ? "True" : "False");
}

void DB::SaveStrUnlockJib() { kt::PreferenceStore::Player().SetString(profile_keys::kStrUnlockJib, StrUnlockJib); }
