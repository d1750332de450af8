// A share file from a friend: refused with the fault in words, or read into a park that writes back to a
// share file reading the same.
#include "FuzzSupport.h"
#include "park/SharedPark.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<SharedPark> park = SharedPark::FromText(AsText(data, size), error);
  Require(park.has_value() == error.empty());
  if (!park) return 0;
  const std::optional<SharedPark> again = SharedPark::FromText(park->ToText(), error);
  Require(again && again->ToText() == park->ToText());
  return 0;
}
