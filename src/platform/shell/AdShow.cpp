/*
 * Picks the alert text by interface language, logs it, then passes the same text to alertShown.
 */
#include "platform/shell/AdShow.h"

#include "platform/scene/Log.h"
#include "platform/shell/LanguageManager.h"

namespace kt {

void AdShow::AdAlert(const std::string& chinese, const std::string& english) {
  const std::string& text = language_.Choose(chinese, english);
  Log("Alert: " + text);
  alertShown.Invoke(text);
}

}  // namespace kt
