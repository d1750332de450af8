/*
 * Holds the single panel manager, created on first use.
 */
#include "platform/shell/UIManager.h"

namespace kt {

UIManager& UIManager::Instance() {
  static UIManager panels;
  return panels;
}

}  // namespace kt
