/*
 * Holds the single sound player, created on the first call.
 */
#include "platform/shell/BKMusic.h"

namespace kt {

BKMusic& BKMusic::Instance() {
  static BKMusic music;
  return music;
}

}  // namespace kt
