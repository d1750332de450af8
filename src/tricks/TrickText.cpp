/*
 * Trick names follow the shell's current language, read afresh on each call.
 */
#include "tricks/TrickText.h"

#include "platform/shell/LanguageManager.h"

bool IsChineseInterface() { return kt::LanguageManager::Instance().mLanguage() == kt::LanguageManager::Chinese; }
