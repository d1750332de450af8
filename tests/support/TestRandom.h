#pragma once
#include "platform/scene/Random.h"

// The generator the tests draw from: one for the test process, as the game has one for its run.
namespace kt::test {

inline Random& TestRandom() {
  static Random random;
  return random;
}

}  // namespace kt::test
