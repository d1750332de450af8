// A trick string as the store, a bot or a visited park gives it: taken whole or refused, what is taken
// writes back to a text that gives the same counts, and the trick queues are built from it.
#include "FuzzSupport.h"
#include "core/DBTrick.h"
#include "core/IntList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DBTrick tricks;
  if (tricks.SetTricksByStr(AsText(data, size))) {
    const auto taken = tricks.Tricks;
    Require(tricks.SetTricksByStr(JoinIntList(taken)) && tricks.Tricks == taken);
  }
  tricks.SetQueueTrick();
  return 0;
}
