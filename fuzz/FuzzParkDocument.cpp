// The park file as it comes from the disk: whatever it holds, reading gives a document that reads back
// sound and unchanged, as the start-up rewrites it.
#include "FuzzSupport.h"
#include "park/ParkDocument.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ParkDocumentReading reading = ReadParkDocument(AsText(data, size));
  const std::string rewritten = reading.document.ToJson();
  const ParkDocumentReading again = ReadParkDocument(rewritten);
  Require(again.ok());
  Require(again.document.ToJson() == rewritten);
  return 0;
}
