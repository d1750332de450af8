/*
 * Encodes a square of one even grey, three bytes a pixel, as a JPEG.
 */
#include "otherparks/SmallPicture.h"

#include "platform/render/Image.h"

namespace share_files {

std::vector<uint8_t> SmallPicture(int side) {
  return kt::Image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 3, 200)}.EncodeJpeg(80);
}

}  // namespace share_files
