#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/QualityGovernor.h"

namespace kt {
class Renderer;
class Window;
}  // namespace kt

// Which preset the frames are drawn with: the command line's, else the player's setting (Auto unless
// chosen), which the settings screen can change at any time. With fixed frames the preset never changes
// in a run (High unless the command line says otherwise): scripted screenshots do not depend on the load.
class DrawQuality {
 public:
  DrawQuality(std::optional<kt::Quality> asked, bool fixedFrames, std::string rendererName);
  // The preset for the next frame, after one of `seconds` (from the start of the one before).
  kt::Quality Frame(float seconds);
  kt::Quality current() const;

 private:
  void Choose(kt::Quality quality);

  bool fixed_;
  std::string rendererName_;
  kt::Quality chosen_ = kt::Quality::High;
  std::optional<kt::QualityGovernor> governor_;  // for Auto
  uint64_t settingChanges_ = 0;
};
