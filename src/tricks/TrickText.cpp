/*
 * Tells whether the shell's interface language is set to Chinese.
 */
#include "tricks/TrickText.h"

#include "platform/shell/LanguageManager.h"

bool IsChineseInterface(kt::LanguageManager& language) { return language.mLanguage() == kt::LanguageManager::Chinese; }
