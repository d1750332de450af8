#pragma once
#include <functional>

#include "platform/render/Image.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

class Scene;

// The frame just drawn, for pictures taken from the screen. The frame loop installs `read` when there is a
// window to draw into; without one there is no frame and pictures come out empty.
class FrameSource : public SceneSystem {
 public:
  explicit FrameSource(Scene&) {}

  std::function<Image()> read;

  Image Read() const { return read ? read() : Image{}; }
};

}  // namespace kt
