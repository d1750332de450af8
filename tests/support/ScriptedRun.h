#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace kt::test {

// Plays `script` through the game binary `binary` (headless, fixed frames, seeded `seed`) on the data folder
// `dir`, with any further `options`, and returns its ride trace, one JSON object a frame. The game's own
// output stays out of the test output.
inline std::vector<nlohmann::json> PlayScriptedRun(const std::string& binary, const std::string& script,
                                                   const TempDir& dir, const std::string& options = "",
                                                   int seed = 1) {
  const std::string trace = (dir / "ride.jsonl").string();
  const std::string command = binary + " --headless --fixed-frames --seed " + std::to_string(seed) +
                              " --data-dir " + dir.path().string() + " --script " + script + " --trace " + trace +
                              " " + options + " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<nlohmann::json> frames;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) frames.push_back(nlohmann::json::parse(line));
  return frames;
}

// Plays `script` (its text) through the game binary like PlayScriptedRun, without a trace; returns whether the
// game ended well. For scripts that write `ui` dumps into `dir`.
inline bool PlayScriptText(const std::string& binary, const std::string& script, const TempDir& dir,
                           const std::string& options = "", int seed = 1) {
  const std::string path = (dir / "script.txt").string();
  std::ofstream(path) << script;
  const std::string command = binary + " --headless --fixed-frames --seed " + std::to_string(seed) +
                              " --data-dir " + (dir / "data").string() + " --script " + path + " " + options +
                              " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A `ui` dump written to `path`; an empty object when there is none.
inline nlohmann::json ReadUiDump(const std::string& path) {
  std::ifstream in(path);
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// The screens in the order a trace shows them, each once per visit.
inline std::vector<std::string> ScreensOf(const std::vector<nlohmann::json>& trace) {
  std::vector<std::string> screens;
  for (const auto& line : trace)
    if (screens.empty() || screens.back() != line["screen"]) screens.push_back(line["screen"]);
  return screens;
}

}  // namespace kt::test
