#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>

#include "core/IntList.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

int TotalCount(const std::string& strTrick) {
  const auto counts = ParseIntList(strTrick);
  EXPECT_TRUE(counts.has_value()) << strTrick;
  if (!counts) return 0;
  return std::accumulate(counts->begin(), counts->end(), 0, [](int sum, int n) { return sum + std::abs(n); });
}

// A profile with 150 X in a fresh data folder.
// Plays `script` on a fresh profile with 150 X and returns its trace.
std::vector<nlohmann::json> PlayWith150X(const kt::test::TempDir& dir, const char* script,
                                         const std::string& options = "") {
  kt::PreferenceStore::ClosePlayer();
  kt::DataFolder::Set(dir.path());
  kt::PreferenceStore::Player().SetInt("CurrentFreeX", 150);
  kt::PreferenceStore::ClosePlayer();
  return kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_TRICK_RIDES) + script, dir, options);
}

// The screens one after another, each once.
std::vector<std::string> ScreensOf(const std::vector<nlohmann::json>& frames) {
  std::vector<std::string> screens;
  for (const auto& f : frames)
    if (screens.empty() || screens.back() != f["screen"]) screens.push_back(f["screen"]);
  return screens;
}

const std::vector<std::string> kThroughTheDraw{"riding",       "skater-editor", "main-menu",
                                               "trick-editor", "draw",          "trick-editor"};

// The player's whole way through a draw of eleven, played by the game binary on a profile with 150 X.
TEST(DrawScriptTest, ElevenTricksBoughtInTheEditorArriveInTheStore) {
  kt::test::TempDir dir;
  const auto frames = PlayWith150X(dir, "draw_eleven.txt");
  ASSERT_FALSE(frames.empty());
  int jumps = 0;
  std::string previousState;
  for (const auto& f : frames) {
    const std::string state = f["state"];
    if (f["screen"] == "draw" && state == "OLLIE" && previousState != "OLLIE") ++jumps;
    previousState = state;
  }
  EXPECT_EQ(ScreensOf(frames), kThroughTheDraw);
  EXPECT_EQ(jumps, 11);

  kt::PreferenceStore& store = kt::PreferenceStore::Player();
  // Eight starting tricks and eleven drawn; 100 of the 150 X paid.
  EXPECT_EQ(TotalCount(store.GetString("StrTrick")), 8 + 11);
  EXPECT_EQ(store.GetInt("CurrentFreeX", -1), 50);
  kt::PreferenceStore::ClosePlayer();
}

// The back key cannot break off a draw that is paid for: it neither asks to quit nor leaves the draw.
TEST(DrawScriptTest, BackDuringTheDrawChangesNothing) {
  kt::test::TempDir dir;
  const auto frames = PlayWith150X(dir, "draw_back.txt");
  ASSERT_FALSE(frames.empty());
  std::string dialogInDraw;
  for (const auto& f : frames)
    if (f["screen"] == "draw" && !f["dialog"].is_null()) dialogInDraw = f["dialog"];
  EXPECT_EQ(dialogInDraw, "");
  EXPECT_EQ(ScreensOf(frames), kThroughTheDraw);
}

// The park's bots leave with the park for the draw scene and come back with it: while the draw shows, none
// of them moves (a hidden rider rides nowhere, and its labels are hidden with it).
TEST(DrawScriptTest, TheBotsLeaveWithTheParkForTheDraw) {
  kt::test::TempDir dir;
  const std::string riders = (dir / "riders.jsonl").string();
  const auto frames = PlayWith150X(dir, "draw_eleven.txt", "--bots 3 --trace-all " + riders);
  ASSERT_FALSE(frames.empty());
  double from = 1e9, to = -1;
  for (const auto& f : frames)
    if (f["screen"] == "draw") {
      from = std::min(from, f["t"].get<double>());
      to = std::max(to, f["t"].get<double>());
    }
  ASSERT_GT(to, from + 20);
  std::map<std::string, std::vector<nlohmann::json>> bots;
  std::ifstream in(riders);
  for (std::string line; std::getline(in, line);) {
    const auto row = nlohmann::json::parse(line);
    if (row["bot"] && row["t"].get<double>() >= from && row["t"].get<double>() <= to) bots[row["rider"]].push_back(row);
  }
  EXPECT_EQ(bots.size(), 3u);
  for (const auto& [name, rows] : bots) {
    SCOPED_TRACE(name);
    for (const auto& row : rows) {
      EXPECT_EQ(row["x"], rows.front()["x"]);
      EXPECT_EQ(row["z"], rows.front()["z"]);
    }
  }
}

}  // namespace
