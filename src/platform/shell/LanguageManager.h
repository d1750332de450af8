#pragma once
#include <string>

namespace kt {

// The shell's interface language: trick names and some messages are shown in Chinese or English by it.
// It is a setting, kept in the preference store under "InterfaceLanguage" (0 English, 1 Chinese); without
// one, Chinese on a system whose preferred locale is Chinese.
class LanguageManager {
 public:
  enum Language : int { English = 0, Chinese = 1 };
  static constexpr const char* kLanguageKey = "InterfaceLanguage";


  Language mLanguage();
  void SetLanguage(Language language);
  // The text of the current interface language.
  const std::string& Choose(const std::string& chinese, const std::string& english) {
    return mLanguage() == Chinese ? chinese : english;
  }

  // Forgets the language in memory, so the next use reads the store again (a new start of the game).
  void Reload() { loaded_ = false; }

 private:
  Language language_ = English;
  bool loaded_ = false;
};

}  // namespace kt
