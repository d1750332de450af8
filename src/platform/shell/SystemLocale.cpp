#include "platform/shell/SystemLocale.h"

#include <SDL.h>

#include <cctype>

namespace kt {

std::string PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language;
  // The list ends with an entry without a language; the first entry is the most preferred.
  if (locales && locales[0].language) {
    for (const char* c = locales[0].language; *c && language.size() < 8; ++c)
      language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  SDL_free(locales);
  // "C" and "POSIX" name no language.
  return language == "c" || language == "posix" ? std::string() : language;
}

}  // namespace kt
