/*
 * Fills one visitor row from a visit's record and passes taps on to TapAction.
 */
#include "park/UIVisitorBar.h"
#include "core/ProfileLink.h"

#include <chrono>

#include "core/DB.h"
#include "core/DateTime.h"
#include "core/VisitorInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ShowHide.h"

void UIVisitorBar::SetInfo(const VisitorInfo& vi) {
  txName->text = vi.VisitorDisplayName;
  const auto time = ParseDateTime(vi.VisitTime);
  // A gap of 3600000 ms shows 18:05 as 17:05. A time that cannot be parsed is shown as it came,
  // cut to 16 characters.
  const auto gap = std::chrono::milliseconds{static_cast<int64_t>(ProfileOf(*this).GapDeviceTime)};
  // To the minute: "2026-12-24 18:05".
  txTime->text = (time ? FormatDateTime(*time - gap) : vi.VisitTime).substr(0, 16);
  txEx->text = std::to_string(vi.Ex) + " EX";
  // Bound once although SetInfo may run again; TapAction is looked up at the tap, so it can be set
  // after SetInfo.
  if (!bound_) {
    bound_ = true;
    show_hide::OnClick(btnThis, [this] {
      if (TapAction) TapAction();
    });
  }
}
