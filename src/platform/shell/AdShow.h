#pragma once
#include <string>

#include "platform/scene/Event.h"

namespace kt {

class LanguageManager;

// The shell's advertising placements that are not rewarded videos: a short alert and the in-game advert.
class AdShow {
 public:
  explicit AdShow(LanguageManager& language) : language_(language) {}
  // Shows `chinese` or `english` by the interface language: a log line, and `alertShown` for the UI.
  void AdAlert(const std::string& chinese, const std::string& english);
  // Asks for the in-game advert. There is no advertising network; the game never waits for it.
  void AdInGame() {}

  Event<const std::string&> alertShown;

 private:
  LanguageManager& language_;
};

}  // namespace kt
