#pragma once
#include "platform/scene/Random.h"
#include "platform/shell/Shell.h"

// What the game owns for its run, as the tests play with it: one shell and one random generator for the test
// process.
namespace kt::test {

inline Shell& TestShell() {
  static Shell shell;
  return shell;
}

inline Random& TestRandom() {
  static Random random;
  return random;
}

}  // namespace kt::test
