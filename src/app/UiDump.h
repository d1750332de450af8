#pragma once
#include <string>

namespace kt {
class UiSystem;
}

// The scripts' `ui` dump: every object the frame's UI shows, as one JSON document. `window` has the window's
// size in pixels and its pixel ratio (drawable pixels per window point); each of `objects`, in draw order,
// has its `name`, its `text` (null for an object without one), `px` (x, y, width, height in window pixels,
// from the top left as in a screenshot), `ref` (x, y, width, height in reference canvas units, from the
// bottom left as the script's `pointer` takes them), `fontPx` (the text's size in pixels, null without a
// text) and `taps` (whether a tap there reaches a button or another control).
std::string UiDumpJson(const kt::UiSystem& ui, float pixelRatio);
