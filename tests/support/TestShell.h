#pragma once
#include "platform/shell/Shell.h"

// The shell's services the tests play with: one set for the test process, as the game has one for its run.
namespace kt::test {

inline Shell& TestShell() {
  static Shell shell;
  return shell;
}

}  // namespace kt::test
