#pragma once
#include <functional>

namespace kt {

// Runs `frame` once a frame until it returns false. On a desktop this is a plain loop that returns at the
// end; in the browser the page calls `frame` before each repaint and RunFrameLoop never returns, leaving
// the caller's locals in place for the frames to come.
void RunFrameLoop(std::function<bool()> frame);

}  // namespace kt
