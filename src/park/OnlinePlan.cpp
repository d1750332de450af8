#include "park/OnlinePlan.h"

namespace online_plan {

namespace {
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
}  // namespace

kt::net::StorePlan Plan() {
  kt::net::StorePlan plan;
  plan.maxPayloadBytes = static_cast<int32_t>(kMaxParkBytes + (64u << 10));  // room for the signature around it
  // One park per player, each at most one document, a few revisions kept; the stores' sizes together stay
  // within the node's 4 GB.
  plan.buckets.push_back({kParks, static_cast<int32_t>(kMaxParkBytes + (16u << 10)), 2ll << 30, 4, 0});
  plan.buckets.push_back({kClock, 64, 16ll << 20, 1, 60 * 1000});
  // A visitor's visits to one owner: the last 20 are kept, for 30 days; a message sent again within two
  // minutes is stored once.
  plan.streams.push_back({kVisits, {"kt.visits.*.*"}, static_cast<int32_t>(kMaxVisitBytes), 1ll << 30, 20, 30 * kDay,
                          2 * 60 * 1000, true});
  plan.streams.push_back({kReports, {"kt.reports.*"}, 4096, 256ll << 20, 100, 90 * kDay, 2 * 60 * 1000});
  return plan;
}

bool IsOnlineId(const std::string& id) {
  if (id.size() != 33 || id[0] != 'o') return false;
  for (size_t i = 1; i < id.size(); ++i)
    if (!((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'a' && id[i] <= 'f'))) return false;
  return true;
}

}  // namespace online_plan
