/*
 * Picks an alert's text by the interface language, logs it and then passes it to the subscribers
 * of alertShown.
 */
#include "platform/shell/AdShow.h"

#include "platform/scene/Log.h"
#include "platform/shell/LanguageManager.h"

namespace kt {

AdShow& AdShow::Instance() {
  static AdShow ads;
  return ads;
}

void AdShow::AdAlert(const std::string& chinese, const std::string& english) {
  const std::string& text = LanguageManager::Instance().Choose(chinese, english);
  Log("Alert: " + text);
  alertShown.Invoke(text);
}

}  // namespace kt
