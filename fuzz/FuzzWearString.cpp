// The wear code and the cloth ownership text: what parses writes back to a text that parses the same.
#include "FuzzSupport.h"
#include "core/IntList.h"
#include "core/WearText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = AsText(data, size);
  if (const auto wear = ParseWearCode(text)) Require(ParseWearCode(JoinIntList(*wear)) == wear);
  if (const auto unlocks = ParseClothUnlocks(text)) Require(ParseClothUnlocks(ClothUnlocksText(*unlocks)) == unlocks);
  return 0;
}
