// Nine bots riding a minute through the real game, in the player's park and in the battle park, read back
// from the all-riders trace: they land tricks, grind, and never stay stuck in one spot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

struct BotRide {
  int landedTricks = 0;
  bool grinded = false;
  double longestStill = 0;  // longest time within 2 m of one spot, seconds
};

std::map<std::string, BotRide> RideBots(const std::string& park) {
  kt::test::TempDir dir;
  const std::string trace = (dir / "riders.jsonl").string();
  const std::string command = std::string(KICKTURN_BINARY) +
                              " --headless --fixed-frames --seed 1 --bots 9 --quit-after 60 --data-dir " +
                              dir.path().string() + park + " --trace-all " + trace + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;

  struct Sample {
    double t, x, z;
  };
  std::map<std::string, std::vector<Sample>> paths;
  std::map<std::string, BotRide> rides;
  std::map<std::string, bool> inTrick;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json j = nlohmann::json::parse(line);
    if (!j["bot"].get<bool>()) continue;
    const std::string name = j["rider"];
    BotRide& ride = rides[name];
    paths[name].push_back({j["t"], j["x"], j["z"]});
    if (j["grind"] != "NONE") ride.grinded = true;
    // A trick is landed when the rider lands after setting it, before any fall.
    const std::string events = j.value("event", "");
    for (size_t at = 0; at < events.size();) {
      const size_t end = std::min(events.find("; ", at), events.size());
      const std::string e = events.substr(at, end - at);
      if (e.rfind("trick", 0) == 0) inTrick[name] = true;
      if (e == "landing" && inTrick[name]) ++ride.landedTricks;
      if (e == "landing" || e == "fall") inTrick[name] = false;
      at = end + 2;
    }
  }
  for (auto& [name, path] : paths) {
    for (size_t a = 0; a < path.size(); a += 10) {
      size_t b = a;
      while (b + 1 < path.size() && std::hypot(path[b + 1].x - path[a].x, path[b + 1].z - path[a].z) <= 2.0) ++b;
      rides[name].longestStill = std::max(rides[name].longestStill, path[b].t - path[a].t);
    }
  }
  return rides;
}

void ExpectBotsSkate(const std::map<std::string, BotRide>& rides) {
  ASSERT_EQ(rides.size(), 9u);
  int grinders = 0;
  for (const auto& [name, ride] : rides) {
    EXPECT_GE(ride.landedTricks, 5) << name;
    EXPECT_LE(ride.longestStill, 10.0) << name;
    grinders += ride.grinded;
  }
  EXPECT_GE(grinders, 6);
}

TEST(BotRides, NineBotsSkateTheGeneratedFirstPark) { ExpectBotsSkate(RideBots("")); }

TEST(BotRides, NineBotsSkateTheBattlePark) { ExpectBotsSkate(RideBots(" --park battle")); }

}  // namespace
