#pragma once
#include <functional>
#include <string>

namespace kt {

// Opens a web page in the device's browser. The window layer installs `opener`; without a window the
// request is only logged.
class WebPage {
 public:
  void Open(const std::string& url);

  std::function<void(const std::string& url)> opener;
};

}  // namespace kt
