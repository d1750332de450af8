#pragma once
#include <array>
#include <string>

#include "platform/render/Quality.h"

namespace kt {

// Auto's choice between Low, Medium and High. It starts from what draws the frames and watches the time
// between them: a preset that keeps frames long for two seconds gives way to the one below and is not
// tried again in the run; six seconds at the display's rate try the one above. So a preset changes seldom
// and never back and forth.
class QualityGovernor {
 public:
  // Low for software rasterisers and phones' GPUs (by the renderer's name), High for the others.
  static Quality StartingQuality(const std::string& rendererName);

  explicit QualityGovernor(Quality start) : current_(start) {}
  // Counts one frame that took `seconds` from the start of the one before; returns the preset to draw with.
  Quality Frame(float seconds);
  Quality current() const { return current_; }

 private:
  void Step(int by);

  Quality current_;
  std::array<bool, 3> failed_{};  // presets that kept frames long
  int frames_ = 0, slowSeconds_ = 0, fastSeconds_ = 0;
  float sum_ = 0.0f;
};

}  // namespace kt
