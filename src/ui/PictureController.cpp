/*
 * Cuts a square out of the drawn frame, scales it down and keeps it as JPEG bytes. A request
 * clears `capture` and queues its work for the end of the frame, when the frame is read, cropped,
 * encoded and stored, and `capture` is set again. Both kinds of picture share that flag, so it
 * tells that a picture is finished but not which one.
 */
#include "ui/PictureController.h"

#include <algorithm>
#include <cstring>

#include "platform/render/FrameSource.h"
#include "ui/FrameSquares.h"
#include "platform/scene/Scene.h"

namespace {
// The `side` x `side` square of `frame` whose left edge is `left` and whose bottom edge is `bottom` (frame
// rows run from the top).
kt::Image Square(const kt::Image& frame, int left, int bottom, int side) {
  if (frame.empty() || side <= 0) return {};
  // The lower limit of 0 keeps the clamp's range valid when the square is wider than the frame.
  left = std::clamp(left, 0, std::max(frame.width - side, 0));
  side = std::min({side, frame.width, frame.height});
  // Turns the bottom edge into a row counted from the top. `side` has already been cut to the
  // frame, so the range cannot be negative.
  const int top = std::clamp(frame.height - bottom - side, 0, frame.height - side);
  kt::Image out{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 3)};
  // Copied row by row because a row of the frame is usually longer than one of the square; each
  // pixel takes 3 bytes.
  for (int y = 0; y < side; ++y)
    std::memcpy(&out.rgb[static_cast<size_t>(y) * side * 3], frame.pixel(left, top + y), static_cast<size_t>(side) * 3);
  return out;
}
}  // namespace

namespace frame_squares {

// A 1920 x 1080 frame gives the 1080 square from x 420. On a 1080 x 1920 frame the side shrinks to
// 1080 and the lowest part is kept, from row 840 down.
kt::Image ParkSquare(const kt::Image& frame) {
  const int h = frame.height;
  return Square(frame, frame.width / 2 - h / 2, 0, h);
}

// A fifth of the height around the centre: 1920 x 1080 gives a 216 square at x 852, row 432. Below
// 5 rows the side is 0 and the result empty.
kt::Image FaceSquare(const kt::Image& frame) {
  const float s = frame.height / 5.0f;
  const int side = static_cast<int>(s);
  return Square(frame, static_cast<int>(frame.width * 0.5f - s * 0.5f), static_cast<int>(frame.height * 0.5f - s * 0.5f),
                side);
}

}  // namespace frame_squares

using frame_squares::FaceSquare;
using frame_squares::ParkSquare;

namespace {
// The square reduced to `side` and encoded; nothing without a frame.
std::vector<uint8_t> Picture(const kt::Image& square, int side) {
  return square.empty() ? std::vector<uint8_t>{} : square.Resized(side, side).EncodeJpeg(PictureController::kJpegQuality);
}
}  // namespace

void PictureController::TakePark(std::function<void(const std::vector<uint8_t>&)> done) {
  capture = false;
  scene().AtEndOfFrame([this, done = std::move(done)] {
    parkJpeg = Picture(ParkSquare(scene().System<kt::FrameSource>().Read()), kParkSide);
    // Set before `done` runs, and also when the picture came out empty.
    capture = true;
    if (done) done(parkJpeg);
  });
}

void PictureController::TakeFace() {
  capture = false;
  scene().AtEndOfFrame([this] {
    faceJpeg = Picture(FaceSquare(scene().System<kt::FrameSource>().Read()), kFaceSide);
    capture = true;
  });
}
