/*
 * Answers a request synchronously: onClosed runs before Control returns, with reportWatched for
 * kShowVideo and false otherwise.
 */
#include "platform/shell/ClientIdeSystem.h"

#include "platform/scene/Log.h"

namespace kt {

void ClientIdeSystem::Control(const std::string& request, const std::string& placement, int count,
                              const std::function<void(bool)>& onClosed) {
  bool watched = reportWatched;
  if (request != kShowVideo) {
    Log("Unknown shell request \"" + request + "\" for " + placement);
    watched = false;
  }
  // An empty onClosed is allowed; the answer is dropped.
  if (onClosed) onClosed(watched);
}

}  // namespace kt
