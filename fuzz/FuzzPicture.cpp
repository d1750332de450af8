// The picture of a share file: refused, or decoded within its size to exactly its pixels.
#include <vector>

#include "FuzzSupport.h"
#include "park/SharedPark.h"
#include "platform/render/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  const auto image = kt::Image::Decode(bytes, SharedPark::kMaxPictureSide);
  if (!image) return 0;
  Require(image->width > 0 && image->width <= SharedPark::kMaxPictureSide);
  Require(image->height > 0 && image->height <= SharedPark::kMaxPictureSide);
  Require(image->rgb.size() == static_cast<size_t>(image->width) * image->height * 3);
  return 0;
}
