#include "platform/shell/SystemLocale.h"

#include <cctype>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <SDL.h>
#endif

namespace kt {

namespace {

#ifdef __EMSCRIPTEN__
// The browser's first language ("ja-JP"); nothing where there is no browser (the test suites under node).
EM_JS(void, BrowserLanguage, (char* out, int size), {
  var lang = (typeof navigator !== 'undefined' && ((navigator.languages && navigator.languages[0]) || navigator.language)) || "";
  stringToUTF8(lang, out, size);
});

std::string Locale() {
  char lang[32] = {0};
  BrowserLanguage(lang, static_cast<int>(sizeof lang));
  return lang;
}
#else
// SDL reads the desktop's settings (LANG and friends on Linux); the first entry is the most preferred.
std::string Locale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string locale = locales && locales[0].language ? locales[0].language : "";
  SDL_free(locales);
  return locale;
}
#endif

}  // namespace

std::string PreferredLanguage() {
  std::string language;
  for (const char c : Locale()) {
    if (!std::isalpha(static_cast<unsigned char>(c)) || language.size() >= 8) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C" and "POSIX" name no language.
  return language == "c" || language == "posix" ? std::string() : language;
}

}  // namespace kt
