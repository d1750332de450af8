// A script for scripted play: read whole or refused with the line at fault.
#include "FuzzSupport.h"
#include "app/PlayScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto script = PlayScript::Parse(AsText(data, size), error);
  Require(script.has_value() == error.empty());
  if (!script) Require(error.rfind("line ", 0) == 0);
  return 0;
}
