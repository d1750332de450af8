/*
 * Averages frame times over windows of 60 counted frames and moves the preset one level at a time.
 * Frame keeps one streak of slow windows and one of fast windows, and Step clears both with each
 * change. A preset left for being slow is marked in failed_, which blocks a later step up into it.
 */
#include "platform/render/QualityGovernor.h"

#include <algorithm>
#include <cctype>

namespace kt {
namespace {
constexpr int kFramesPerWindow = 60;
constexpr float kDisplayFrame = 1.0f / 60.0f;
constexpr float kSlow = kDisplayFrame * 1.35f;  // under 45 frames a second
constexpr float kFast = kDisplayFrame * 1.1f;   // about the display's rate
// Counted in windows, not clock time: at 30 frames a second, two slow windows last four seconds.
constexpr int kSlowSeconds = 2, kFastSeconds = 6;
// A frame this long is a hitch (a park loading, the window hidden), not the preset's doing.
constexpr float kHitch = 0.25f;
}  // namespace

Quality QualityGovernor::StartingQuality(const std::string& rendererName) {
  std::string name = rendererName;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* slow : {"llvmpipe", "softpipe", "swiftshader", "mali", "adreno", "powervr", "apple gpu"})
    if (name.find(slow) != std::string::npos) return Quality::Low;
  return Quality::High;
}

void QualityGovernor::Step(int by) {
  // Has no range check of its own: Frame rules out stepping below Low or above High.
  current_ = static_cast<Quality>(static_cast<int>(current_) + by);
  slowSeconds_ = fastSeconds_ = 0;
}

Quality QualityGovernor::Frame(float seconds) {
  if (seconds > kHitch) return current_;
  sum_ += seconds;
  if (++frames_ < kFramesPerWindow) return current_;
  const float average = sum_ / static_cast<float>(frames_);
  frames_ = 0;
  sum_ = 0.0f;
  const int level = static_cast<int>(current_);
  // An average between the two limits (about 18.3 to 22.5 ms), say 20 ms, ends both streaks.
  slowSeconds_ = average > kSlow ? slowSeconds_ + 1 : 0;
  fastSeconds_ = average < kFast ? fastSeconds_ + 1 : 0;
  if (slowSeconds_ >= kSlowSeconds && current_ != Quality::Low) {
    failed_[static_cast<size_t>(level)] = true;
    Step(-1);
  } else if (fastSeconds_ >= kFastSeconds && current_ != Quality::High && !failed_[static_cast<size_t>(level + 1)]) {
    Step(1);
  }
  return current_;
}

}  // namespace kt
