#pragma once
#include <string>

namespace kt {

// The language of the system's most preferred locale as its two-letter code ("ja", "en", "zh", …), from the
// desktop's locale settings (LANG and friends on Linux) or the browser's languages in the page; empty when
// the system says none.
std::string PreferredLanguage();

}  // namespace kt
