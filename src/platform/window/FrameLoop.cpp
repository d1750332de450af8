#include "platform/window/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kt {

#ifdef __EMSCRIPTEN__
namespace {
std::function<bool()>& PageFrame() {
  static std::function<bool()> frame;
  return frame;
}

// The page counts the frames (its first frame time and frame rate come from here).
EM_JS(void, TellPageFrame, (int frames), { if (Module.onFrame) Module.onFrame(frames); });

void OnAnimationFrame() {
  static int frames = 0;
  const bool more = PageFrame()();
  TellPageFrame(++frames);
  if (more) return;
  emscripten_cancel_main_loop();
  // The page learns that the game is over (a scripted ride has ended).
  EM_ASM(if (Module.onGameOver) Module.onGameOver(););
}
}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
  PageFrame() = std::move(frame);
  // Frames follow the browser's repaints. The endless loop is simulated: this throws back to the page, so
  // nothing after the call runs, and nothing that outlives the frames is destroyed.
  emscripten_set_main_loop(OnAnimationFrame, 0, true);
}
#else
void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}
#endif

}  // namespace kt
