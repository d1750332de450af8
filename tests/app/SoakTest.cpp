// A long evening of play: the player and nine bots ride the park for an hour of game time (ten minutes in
// the sanitizer build), headless and frame by frame. The trace of every rider is read as it streams from
// the game, and nothing is kept: no rider stays below the ground, no number turns NaN, and the game's
// memory stays flat once it is warm.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestSupport.h"

namespace {

#ifdef KICKTURN_SANITIZED_TESTS
constexpr int kGameSeconds = 600;
#else
constexpr int kGameSeconds = 3600;
#endif
constexpr double kMostSecondsBelowGround = 2.0;
constexpr double kBelowGround = -0.5;         // the board sinks a little into the floor at a landing
constexpr double kWarmSeconds = 300.0;        // the park and every rider's clips are loaded by then
constexpr long kMostGrowthKb = 32 * 1024;     // what the heap may settle by after warming up

// The player's inputs: push off, carve one way and the other, ollie, coast; over and over.
std::string RidingScript(int seconds) {
  std::string script;
  for (int t = 1, lap = 0; t + 8 < seconds; t += 8, ++lap) {
    const std::string turn = lap % 2 ? "0.6" : "-0.6";
    for (const auto& [at, line] : std::initializer_list<std::pair<double, std::string>>{
             {0.0, "axis Vertical 1"}, {2.0, "axis Horizontal " + turn}, {3.0, "key F down"},
             {3.5, "key F up"}, {4.5, "axis Horizontal 0"}, {6.0, "axis Vertical 0"}})
      script += std::to_string(t + at) + " " + line + "\n";
  }
  return script + std::to_string(seconds - 1) + " quit\n";
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

TEST(Soak, AnHourOfThePlayerAndNineBotsStaysInTheParkFiniteAndFlat) {
  const kt::test::TempDir data, scripts;
  kt::test::WriteFile(scripts / "ride.txt", RidingScript(kGameSeconds));

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    const std::string dataDir = data.path().string(), script = (scripts / "ride.txt").string();
    const std::string seconds = std::to_string(kGameSeconds + 5);
#ifdef KICKTURN_SANITIZED_TESTS
    // The sanitizer holds freed memory back for a while (its quarantine, 256 MB): memory the game does not
    // keep, which would read as growth.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":quarantine_size_mb=0").c_str(), 1);
#endif
    execl(KICKTURN_BINARY, KICKTURN_BINARY, "--headless", "--fixed-frames", "--seed", "7", "--bots", "9",
          "--data-dir", dataDir.c_str(), "--script", script.c_str(), "--quit-after", seconds.c_str(),
          "--trace-all", "/dev/stdout", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::FILE* trace = fdopen(pipeEnds[0], "r");

  std::map<std::string, double> belowSince;  // per rider: when it went below the ground
  std::map<std::string, double> longestBelow;
  int broken = 0;
  size_t rows = 0;
  double lastTime = 0.0;
  long warmKb = 0, mostKb = 0;
  std::string line;
  for (char buffer[4096]; std::fgets(buffer, sizeof buffer, trace);) {
    line += buffer;
    if (line.back() != '\n') continue;
    if (line.rfind("{\"t\":", 0) != 0) {  // the game's own output, not the trace
      line.clear();
      continue;
    }
    const nlohmann::json row = nlohmann::json::parse(line, nullptr, false);
    line.clear();
    // A NaN or an infinity is written as no number, and the row is no JSON.
    if (row.is_discarded()) {
      ++broken;
      continue;
    }
    ++rows;
    const double t = row["t"], y = row["y"];
    const std::string rider = row["rider"];
    if (y < kBelowGround) {
      const double since = belowSince.try_emplace(rider, t).first->second;
      longestBelow[rider] = std::max(longestBelow[rider], t - since);
    } else {
      belowSince.erase(rider);
    }
    if (t >= kWarmSeconds && lastTime < kWarmSeconds) warmKb = ResidentKb(game);
    if (t > kWarmSeconds && static_cast<long>(t) % 60 == 0 && static_cast<long>(lastTime) % 60 != 0)
      mostKb = std::max(mostKb, ResidentKb(game));
    lastTime = t;
  }
  std::fclose(trace);
  int status = 0;
  waitpid(game, &status, 0);

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_GE(lastTime, kGameSeconds - 2.0);
  EXPECT_GE(rows, static_cast<size_t>(kGameSeconds) * 50 * 10 * 9 / 10) << "ten riders, fifty steps a second";
  EXPECT_EQ(broken, 0) << "rows with a NaN or an infinity";
  for (const auto& [rider, seconds] : longestBelow)
    EXPECT_LE(seconds, kMostSecondsBelowGround) << "\"" << rider << "\" below the ground";
  ASSERT_GT(warmKb, 0);
  EXPECT_LE(mostKb - warmKb, kMostGrowthKb) << "warm " << warmKb << " kB, at most " << mostKb << " kB";
}

}  // namespace
