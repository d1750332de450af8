// A visit file sent back by a visitor: refused with the fault in words, or read into a visit that writes
// back to a visit file reading the same.
#include "FuzzSupport.h"
#include "park/VisitFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const std::optional<VisitFile> visit = VisitFile::FromText(AsText(data, size), error);
  Require(visit.has_value() == error.empty());
  if (!visit) return 0;
  Require(visit->ex >= 0 && visit->ex <= VisitFile::kMaxEx);
  const std::optional<VisitFile> again = VisitFile::FromText(visit->ToText(), error);
  Require(again && again->ToText() == visit->ToText());
  return 0;
}
