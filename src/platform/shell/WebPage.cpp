/*
 * Logs each request first, so it is recorded even without an opener.
 */
#include "platform/shell/WebPage.h"

#include "platform/scene/Log.h"

namespace kt {

void WebPage::Open(const std::string& url) {
  Log("Open the web page " + url);
  if (opener) opener(url);
}

}  // namespace kt
