/*
 * Settles the preset frame by frame: Choose either pins it in chosen_ or, for Auto on real frame
 * times, makes a governor that Frame feeds with each frame's seconds.
 */
#include "app/DrawQuality.h"

#include "ui/QualitySetting.h"

DrawQuality::DrawQuality(std::optional<kt::Quality> asked, bool fixedFrames, std::string rendererName)
    : fixed_(fixedFrames), rendererName_(std::move(rendererName)), settingChanges_(QualitySetting::Changes()) {
  Choose(asked ? *asked : fixedFrames ? kt::Quality::High : QualitySetting::Stored());
}

void DrawQuality::Choose(kt::Quality quality) {
  governor_.reset();
  chosen_ = quality;
  if (quality != kt::Quality::Auto) return;
  const kt::Quality start = kt::QualityGovernor::StartingQuality(rendererName_);
  // Fixed frames take no time of their own to judge by: Auto keeps the preset it starts with.
  if (fixed_)
    chosen_ = start;
  else
    governor_.emplace(start);
}

kt::Quality DrawQuality::Frame(float seconds) {
  // Compares the change counter, not the preset, so a change of the setting during the run also
  // replaces a preset from the command line.
  if (!fixed_ && QualitySetting::Changes() != settingChanges_) {
    settingChanges_ = QualitySetting::Changes();
    Choose(QualitySetting::Stored());
  }
  return governor_ ? governor_->Frame(seconds) : chosen_;
}

kt::Quality DrawQuality::current() const { return governor_ ? governor_->current() : chosen_; }
