#pragma once
#include "platform/render/Image.h"

// The squares the pictures are cut from a drawn frame (rows from the top).
namespace frame_squares {

// The park picture's: the full height, centred across.
kt::Image ParkSquare(const kt::Image& frame);
// The face picture's: a fifth of the height, centred.
kt::Image FaceSquare(const kt::Image& frame);

}  // namespace frame_squares
