// The real game binary driven by a script through the riding screen's widgets, read back from its ride
// trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

struct TraceLine {
  double t;
  std::string state, event;
};

std::vector<TraceLine> PlayRide(const std::string& script, const kt::test::TempDir& dir) {
  std::vector<TraceLine> lines;
  for (const auto& j : kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_HUD_RIDES) + script, dir))
    lines.push_back({j["t"], j["state"], j.value("event", "")});
  return lines;
}

TEST(ScriptedRidingScreen, StickOllieButtonAndRidingButtonsDriveTheRider) {
  kt::test::TempDir dir;
  const std::vector<TraceLine> ride = PlayRide("riding_screen.txt", dir);
  ASSERT_GT(ride.size(), 450u);
  // The first time each state shows after `from`, or a negative time when it never does.
  auto firstAfter = [&](double from, const std::string& state) {
    for (const TraceLine& l : ride)
      if (l.t >= from && l.state == state) return l.t;
    return -1.0;
  };
  auto eventBetween = [&](double from, double to, const std::string& event) {
    for (const TraceLine& l : ride)
      if (l.t >= from && l.t <= to && l.event.find(event) != std::string::npos) return true;
    return false;
  };
  EXPECT_GT(firstAfter(0.3, "PUSH"), 0.0);                 // the left stick pushes
  EXPECT_NEAR(firstAfter(1.3, "OLLIE"), 1.52, 0.05);        // the ollie button's release jumps
  EXPECT_TRUE(eventBetween(1.5, 1.6, "trick"));
  EXPECT_TRUE(eventBetween(1.6, 3.5, "landing"));
  EXPECT_TRUE(eventBetween(1.6, 3.5, "score"));
  EXPECT_NEAR(firstAfter(3.9, "COFFIN"), 4.02, 0.05);       // lie down
  EXPECT_NEAR(firstAfter(4.9, "COFFINRETURN"), 5.02, 0.05);  // and get up
  EXPECT_NEAR(firstAfter(6.9, "RUN"), 7.22, 0.05);          // walk off the board
  const double back = firstAfter(8.4, "IDLE");              // and step back on
  EXPECT_GT(back, 8.4);
  EXPECT_LT(back, 9.0);
}

}  // namespace
