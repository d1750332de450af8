/*
 * Settles the interface language on first use and then answers from memory; SetLanguage replaces
 * both the cached and the stored value.
 */
#include "platform/shell/LanguageManager.h"

#include "platform/scene/Log.h"
#include "platform/shell/SystemLocale.h"
#include "platform/store/PreferenceStore.h"

namespace kt {

LanguageManager::Language LanguageManager::mLanguage() {
  if (!loaded_) {
    // Without a stored choice, a Chinese system gets the Chinese interface.
    const int stored = PreferenceStore::Player().GetInt(kLanguageKey, PreferredLanguage() == "zh" ? Chinese : English);
    // Checked before the cast: a stored 2 is logged and read as English, and the store is left
    // unchanged.
    if (stored == English || stored == Chinese) {
      language_ = static_cast<Language>(stored);
    } else {
      Log("Unknown interface language " + std::to_string(stored) + " in the store; using English");
      language_ = English;
    }
    loaded_ = true;
  }
  return language_;
}

void LanguageManager::SetLanguage(Language language) {
  language_ = language;
  // Keeps the next mLanguage() from reading the store over this choice.
  loaded_ = true;
  PreferenceStore::Player().SetInt(kLanguageKey, language);
}

}  // namespace kt
