#pragma once
#include <functional>

namespace kt {

// Runs `frame` once a frame until it returns false. On a desktop this is a plain loop that returns at the
// end. In the browser the page calls `frame` before each repaint and RunFrameLoop never returns: the
// caller's stack is given up, so `frame` must not refer to the caller's locals.
void RunFrameLoop(std::function<bool()> frame);

}  // namespace kt
