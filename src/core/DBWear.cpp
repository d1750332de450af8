// The player's wear code and cloth ownership.
#include "core/DB.h"
#include "core/ProfileDefaults.h"
#include "core/ProfileKeys.h"
#include "core/TextLists.h"
#include "core/WearText.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Log.h"
#include "platform/shell/BrawnManager.h"
#include "platform/store/PreferenceStore.h"

// The two texts are judged separately, so a bad wear code does not stop the ownership from being
// read. The wear reaches the store through SetTextures; the ownership is written only by
// SetClothUnlocks.
void DB::SetStrWear(const std::string& strW, const std::string& strU) {
  StrWear = strW;
  if (const auto code = ParseWearCode(strW))
    SetTextures(*code);
  else
    kt::Log("Wear code \"" + strW + "\" does not parse; the wear stays as it was");
  StrUnlockWear = strU;
  if (const auto unlocks = ParseClothUnlocks(strU))
    ClothUnlocks = *unlocks;
  else
    kt::Log("Cloth ownership \"" + strU + "\" does not parse; the ownership stays as it was");
}

// StrWear is rebuilt before SetTexturesInt, which stores that text and not the array.
void DB::SetTextures(const std::array<int32_t, kWearLength>& texs) {
  TexturesInt = texs;
  StrWear = JoinInts(TexturesInt, ',');
  SetTexturesInt();
  for (int i = 0; i < kWearLength; ++i) Textures[kWearKeys[i]] = TexturesInt[i];
}

void DB::SetTexturesInt() { kt::PreferenceStore::Player().SetString(profile_keys::kStrWear, StrWear); }

// Writes the text as it stands, so StrUnlockWear must be rebuilt first, as GetItem does.
void DB::SetClothUnlocks() { kt::PreferenceStore::Player().SetString(profile_keys::kStrUnlockWear, StrUnlockWear); }

std::unordered_map<std::string, int32_t> DB::GetHashByStrWear(const std::string& strW) {
  std::unordered_map<std::string, int32_t> table;
  const auto code = ParseWearCode(strW);
  if (!code) {
    kt::Log("Wear code \"" + strW + "\" does not parse; using the default wear");
    // The default code must itself parse, because this call would otherwise repeat without end.
    return GetHashByStrWear(profile_defaults::kStrWear);
  }
  for (int i = 0; i < kWearLength; ++i) table[kWearKeys[i]] = (*code)[i];
  return table;
}

// Compares text, not parsed values, so the same wear spelled differently is not the default.
bool DB::IsWearDefault(const std::string& nw) { return nw == profile_defaults::kStrWear; }

std::shared_ptr<kt::Texture> DB::GetDefaultFace() {
  // Loaded on first use and kept; while the result is null, each call tries again.
  if (!defFace) defFace = kt::Resources::Load<kt::Texture>("Texture/ui/thm0");
  return defFace;
}

bool DB::GetItem(int32_t ty, int32_t te) {
  if (ty < 0 || ty >= kClothCategories || te < 0 || te >= kClothItems) {
    kt::Log("No cloth item " + std::to_string(ty) + "," + std::to_string(te));
    return false;
  }
  // An owned item is refused before any coins are taken, so asking twice charges once.
  if (ClothUnlocks[ty][te] == 1) return false;
  ClothUnlocks[ty][te] = 1;
  wallet_.DelCoins(ClothPrices[ty][te]);
  // CurrentCoin is a copy of the wallet's balance and goes stale unless refreshed after each
  // change.
  CurrentCoin = wallet_.Coins();
  StrUnlockWear = ClothUnlocksText(ClothUnlocks);
  SetClothUnlocks();
  return true;
}

void DB::GetItemSave(const Action& actSuccess, const Action& actFailed) const { kt::LogDebug(StrUnlockWear); }
