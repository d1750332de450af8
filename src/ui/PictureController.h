#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

// Still pictures taken from the screen once the frame is drawn: a square of the park, and a small square of
// the skater's face after the face changed in the skater editor (the screen controller frames the face and
// holds the rider still first). Each is cut from the middle of the frame (FrameSquares.h), reduced and
// encoded as JPEG.
class PictureController : public kt::Behaviour<PictureController> {
 public:
  static constexpr int kParkSide = 512;
  static constexpr int kFaceSide = 128;
  static constexpr int kJpegQuality = 90;

  bool capture = false;               // set once a picture is done
  std::vector<uint8_t> parkJpeg, faceJpeg;  // the last pictures taken

  // `done`, when given, receives the park picture once it is taken (empty without a drawn frame).
  void TakePark(std::function<void(const std::vector<uint8_t>&)> done = nullptr);
  void TakeFace();
};
