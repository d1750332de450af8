/*
 * Builds the record of a visit, moving the strings in and reading any non-zero flag as open.
 */
#include "core/VisitorInfo.h"

#include "core/DateTime.h"

VisitorInfo::VisitorInfo(std::string visitorName, std::string visitorDisplayName, std::string visitorWear,
                         std::string visitorTrick, int ex, const std::string& visitTime, int isOpen)
    : VisitorName(std::move(visitorName)),
      VisitorDisplayName(std::move(visitorDisplayName)),
      VisitorWear(std::move(visitorWear)),
      VisitorTrick(std::move(visitorTrick)),
      Ex(ex),
      IsOpen(isOpen != 0) {
  const std::optional<DateTime> time = ParseDateTime(visitTime);
  // Unparsed text is kept verbatim, so readers of VisitTime must cope with other forms.
  VisitTime = time ? FormatDateTime(*time) : visitTime;
}
