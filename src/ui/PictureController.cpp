#include "ui/PictureController.h"

#include <algorithm>
#include <cstring>

#include "platform/render/FrameSource.h"
#include "platform/scene/Scene.h"

namespace {
// The `side` x `side` square of `frame` whose left edge is `left` and whose bottom edge is `bottom` (frame
// rows run from the top).
kt::Image Square(const kt::Image& frame, int left, int bottom, int side) {
  if (frame.empty() || side <= 0) return {};
  left = std::clamp(left, 0, std::max(frame.width - side, 0));
  side = std::min({side, frame.width, frame.height});
  const int top = std::clamp(frame.height - bottom - side, 0, frame.height - side);
  kt::Image out{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 3)};
  for (int y = 0; y < side; ++y)
    std::memcpy(&out.rgb[static_cast<size_t>(y) * side * 3], frame.pixel(left, top + y), static_cast<size_t>(side) * 3);
  return out;
}
}  // namespace

kt::Image PictureController::ParkSquare(const kt::Image& frame) {
  const int h = frame.height;
  return Square(frame, frame.width / 2 - h / 2, 0, h);
}

kt::Image PictureController::FaceSquare(const kt::Image& frame) {
  const float s = frame.height / 5.0f;
  const int side = static_cast<int>(s);
  return Square(frame, static_cast<int>(frame.width * 0.5f - s * 0.5f), static_cast<int>(frame.height * 0.5f - s * 0.5f),
                side);
}

void PictureController::TakePark() {
  capture = false;
  scene().AtEndOfFrame([this] {
    parkJpeg = ParkSquare(scene().System<kt::FrameSource>().Read()).Resized(kParkSide, kParkSide).EncodeJpeg(kJpegQuality);
    capture = true;
  });
}

void PictureController::TakeFace() {
  capture = false;
  scene().AtEndOfFrame([this] {
    faceJpeg = FaceSquare(scene().System<kt::FrameSource>().Read()).Resized(kFaceSide, kFaceSide).EncodeJpeg(kJpegQuality);
    capture = true;
  });
}
