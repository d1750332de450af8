#pragma once
#include <string>

#include "core/DB.h"
#include "platform/shell/LanguageManager.h"

// The two language switches of the screens' texts: the game's own texts are Japanese when the player chose
// Japanese and English otherwise; a few messages follow the shell's interface language (Chinese or English).
namespace screen_text {

inline bool IsJapanese(const DB& profile) { return profile.Lang == "ja"; }
inline std::string ByLang(const DB& profile, const std::string& japanese, const std::string& other) {
  return IsJapanese(profile) ? japanese : other;
}
inline std::string ByInterface(kt::LanguageManager& language, const std::string& chinese, const std::string& english) {
  return language.Choose(chinese, english);
}

}  // namespace screen_text
