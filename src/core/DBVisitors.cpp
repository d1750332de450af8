// Turning the visits to the player's park into EX and a visitor count.
#include "core/DB.h"
#include "platform/scene/Log.h"

// The totals are rebuilt from ex and numV, not added to the current ones, so repeating a call with
// the same input gives the same result.
void DB::GetVisitor(const std::string& lastLogin, int32_t ex, int32_t numV) {
  VisitAddEx = 0;
  VisitAddVisitor = 0;
  const std::optional<DateTime> since = ParseDateTime(lastLogin);
  if (!since) kt::Log("Last login \"" + lastLogin + "\" is not a date-time; no visits counted");
  for (const VisitorInfo& visit : Visitors) {
    // Without a usable last login no visit counts, and the totals become ex and numV.
    if (!since) break;
    const std::optional<DateTime> when = ParseDateTime(visit.VisitTime);
    if (!when) {
      kt::Log("Visit time \"" + visit.VisitTime + "\" of " + visit.VisitorName + " is not a date-time; skipped");
      continue;
    }
    // A visit at the very moment of the last login counts.
    if (*when >= *since) {
      VisitAddEx += visit.Ex;
      ++VisitAddVisitor;
    }
  }
  CurrentEx = ex + VisitAddEx;
  CurrentVisitor = numV + VisitAddVisitor;
  SaveEx();
}
