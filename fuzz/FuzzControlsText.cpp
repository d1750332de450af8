// The stored controls text (bindings, sticks, camera, switches): whatever it holds reads as settings in
// their ranges, and the text those settings write reads back to the same text.
#include "FuzzSupport.h"
#include "core/ControlSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ControlSettings read = ControlSettings::FromText(AsText(data, size));
  Require(read.camera.distance >= ChaseView::kMinDistance && read.camera.distance <= ChaseView::kMaxDistance);
  Require(read.controlSize >= ControlSettings::kMinControlSize && read.controlSize <= ControlSettings::kMaxControlSize);
  const std::string text = read.ToText();
  Require(ControlSettings::FromText(text).ToText() == text);
  return 0;
}
