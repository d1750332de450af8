/*
 * Gives the store keys one spelling for the code that reads and the code that writes them.
 * Changing a text here cuts the player off from the value saved under the old one.
 */
#pragma once

// The preference store keys of the profile.
namespace profile_keys {

inline constexpr const char* kSkateFirstTime = "SkateFirstTime";
// Holds the comma-joined wear code, written whenever the textures are set.
inline constexpr const char* kStrWear = "StrWear";
inline constexpr const char* kStrUnlockWear = "StrUnlockWear";
inline constexpr const char* kNumAsk = "NumAsk";
inline constexpr const char* kCurrentFreeX = "CurrentFreeX";
inline constexpr const char* kCurrentChargedX = "CurrentChargedX";
inline constexpr const char* kLanguage = "Language";
// Read as the text "True" or "False", not as an integer; the same holds for kBot.
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kBot = "Bot";
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kEffectsVolume = "EffectsVolume";
inline constexpr const char* kGuideShown = "GuideShown";
inline constexpr const char* kControls = "Controls";
inline constexpr const char* kCurrentSta = "CurrentSta";
// Holds a date-time in the text form ParseDateTime reads.
inline constexpr const char* kStartRecover = "StartRecover";
inline constexpr const char* kCurrentEx = "CurrentEx";
inline constexpr const char* kCurrentRankHistory = "CurrentRankHistory";
inline constexpr const char* kUserID = "UserID";
inline constexpr const char* kUserDisplayName = "UserDisplayName";
inline constexpr const char* kLoginCount = "LoginCount";
inline constexpr const char* kStrUnlockJib = "StrUnlockJib";

}  // namespace profile_keys
