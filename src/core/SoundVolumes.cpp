/*
 * Converts the two volumes between the 0 to 1 floats in memory and the whole percents in the
 * store, clamping in both directions.
 */
#include "core/SoundVolumes.h"

#include <algorithm>
#include <cmath>

#include "core/ProfileKeys.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr int kFull = 100;

float Stored(const char* key) {
  const int percent = kt::PreferenceStore::Player().GetInt(key, kFull);
  return static_cast<float>(std::clamp(percent, 0, kFull)) / kFull;
}

// Rounding keeps the nearest percent: 0.557 is stored as 56, where a plain cast would give 55.
int Percent(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFull)); }
}  // namespace

SoundVolumes SoundVolumes::Load() { return {Stored(profile_keys::kMusicVolume), Stored(profile_keys::kEffectsVolume)}; }

void SoundVolumes::Save() const {
  kt::PreferenceStore::Player().SetInt(profile_keys::kMusicVolume, Percent(music));
  kt::PreferenceStore::Player().SetInt(profile_keys::kEffectsVolume, Percent(effects));
}
