// Rides played through the real game binary from a script, read back from its trace, as a player's inputs
// would drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

struct Step {
  double t, y, speed, dis;
  std::string state, event, grind;
};

std::vector<Step> Ride(const std::string& script, const kt::test::TempDir& dir, int seed = 1) {
  std::vector<Step> steps;
  for (const auto& j : kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + script, dir, "", seed)) {
    const double vx = j["vx"], vy = j["vy"], vz = j["vz"];
    steps.push_back({j["t"], j["y"], std::sqrt(vx * vx + vy * vy + vz * vz), j["DisHigh"], j["state"],
                     j.value("event", ""), j["grind"]});
  }
  return steps;
}

TEST(ScriptedRide, OllieFromRestThenPushAndBrake) {
  kt::test::TempDir dir;
  const std::vector<Step> steps = Ride("push_and_ollie.txt", dir);
  ASSERT_GT(steps.size(), 250u);
  auto at = [&](double t) -> const Step& {
    for (const Step& s : steps)
      if (s.t >= t - 1e-6) return s;
    return steps.back();
  };
  auto seen = [&](double from, double to, const std::string& state) {
    for (const Step& s : steps)
      if (s.t >= from && s.t <= to && s.state == state) return true;
    return false;
  };
  auto eventIn = [&](double from, double to, const std::string& what) {
    for (const Step& s : steps)
      if (s.t >= from && s.t <= to && s.event.find(what) != std::string::npos) return true;
    return false;
  };
  // A full-charge ollie from rest on flat ground clears 1.6 to 2 m, with the first trick of the starting
  // queue (the kickflip), and lands back into riding with a score.
  double highest = 0;
  for (const Step& s : steps)
    if (s.t < 2.5) highest = std::max(highest, s.y);
  EXPECT_GE(highest, 1.6);
  EXPECT_LE(highest, 2.0);
  EXPECT_TRUE(eventIn(0.7, 0.8, "trick 110 KickFlip"));
  EXPECT_TRUE(seen(0.7, 2.0, "OLLIE"));
  EXPECT_TRUE(seen(0.7, 2.5, "RANDING"));
  EXPECT_TRUE(eventIn(0.7, 2.5, "landing"));
  EXPECT_TRUE(eventIn(0.7, 2.5, "score"));
  EXPECT_EQ(at(2.4).state, "IDLE");
  // Pushing: the first kick gives 6, the next 10, and flat ground never gives more.
  EXPECT_TRUE(seen(2.5, 4.3, "PUSH"));
  double topSpeed = 0;
  for (const Step& s : steps)
    if (s.t < 4.3) topSpeed = std::max(topSpeed, s.speed);
  EXPECT_NEAR(topSpeed, 10.0, 0.3);
  // Braking: the stick pulled back slows the rider down hard.
  EXPECT_TRUE(seen(4.3, 5.5, "BRAKE"));
  EXPECT_LT(at(5.0).speed, at(4.3).speed * 0.2);
}

// In a generated park: pushing to a quarter pipe, riding up its transition and turning at the lip grinds
// the coping with a grind trick, along the lip, until the rider drops off its end and lands with a score.
TEST(ScriptedRide, QuarterPipeCopingGrind) {
  kt::test::TempDir dir;
  const std::vector<Step> steps = Ride("quarter_pipe_grind.txt", dir, 22);
  ASSERT_GT(steps.size(), 300u);
  double firstGrind = -1, lastGrind = -1, lipHeight = 0;
  for (const Step& s : steps) {
    if (s.grind != "PIPE") continue;
    if (firstGrind < 0) firstGrind = s.t;
    lastGrind = s.t;
    if (s.t <= firstGrind + 0.4) lipHeight = s.y;  // well into the grind, not its run-out off the end
  }
  ASSERT_GE(firstGrind, 0.0);
  EXPECT_GE(lastGrind - firstGrind, 0.5);
  EXPECT_NEAR(lipHeight, 1.5, 0.1);
  bool trick = false, scored = false;
  for (const Step& s : steps) {
    if (s.t >= firstGrind - 0.1 && s.t <= firstGrind && s.event == "trick 129 Grind") trick = true;
    if (s.t > lastGrind && s.event.find("score") != std::string::npos) scored = true;
  }
  EXPECT_TRUE(trick);
  EXPECT_TRUE(scored);
}

// In the first parks of these seeds a jib covers the start point; the rider starts on open ground near it
// and pushes off to full speed.
TEST(ScriptedRide, PushOffFromTheStartOfAnyPark) {
  for (const int seed : {4, 8, 21, 31, 39, 52, 60}) {
    SCOPED_TRACE(seed);
    kt::test::TempDir dir;
    const std::vector<Step> steps = Ride("push_off.txt", dir, seed);
    ASSERT_GT(steps.size(), 100u);
    EXPECT_NEAR(steps.front().y, 0.0, 0.02);
    double top = 0;
    for (const Step& s : steps) top = std::max(top, s.speed);
    EXPECT_GE(top, 9.7);
  }
}

// On a clock of its own (--clock), the device time moves with the frames: twelve minutes of ollies in place
// spend all the stamina, and the landing after the last point puts the rider into TIRED once, with one dialog,
// the same way on every run.
TEST(ScriptedRide, TwelveMinutesOnTheRunsOwnClockRunOutOfStaminaOnce) {
  kt::test::TempDir scripts;
  const std::string script = (scripts / "ollies.txt").string();
  {
    std::ofstream out(script);
    for (double t = 2.0; t < 718.0; t += 4.0) out << t << " key F down\n" << t + 0.3 << " key F up\n";
    out << "720 quit\n";
  }
  std::vector<std::vector<nlohmann::json>> runs;
  for (int run = 0; run < 2; ++run) {
    kt::test::TempDir dir;
    runs.push_back(kt::test::PlayScriptedRun(KICKTURN_BINARY, script, dir, "--clock 2027-01-04T10:00:00"));
  }
  const std::vector<nlohmann::json>& trace = runs[0];
  ASSERT_FALSE(trace.empty());
  EXPECT_NEAR(trace.back()["t"].get<double>(), 720.0, 0.05);
  int tiredEntries = 0, dialogs = 0;
  double tiredAt = -1;
  for (size_t i = 1; i < trace.size(); ++i) {
    if (trace[i]["state"] == "TIRED" && trace[i - 1]["state"] != "TIRED") {
      ++tiredEntries;
      tiredAt = trace[i]["t"];
    }
    if (trace[i]["dialog"].is_string() && !trace[i - 1]["dialog"].is_string()) ++dialogs;
  }
  EXPECT_EQ(tiredEntries, 1);
  EXPECT_EQ(dialogs, 1);
  // A hundred points at one about every 6 s leave the rider spent well before the twelve minutes are out.
  EXPECT_GT(tiredAt, 300.0);
  EXPECT_LT(tiredAt, 700.0);
  EXPECT_EQ(trace.back()["state"], "TIRED");
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
