#pragma once
#include "ui/TextFit.h"  // long trick names shrink to fit their card or row

namespace kt {
class LanguageManager;
}

// The trick screens' texts: trick names follow the shell's interface language (Chinese or English).
bool IsChineseInterface(kt::LanguageManager& language);
