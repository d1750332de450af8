#include <gtest/gtest.h>

#include <numeric>

#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"
#include "tricks/IntList.h"

namespace {

int TotalCount(const std::string& strTrick) {
  const auto counts = ParseIntList(strTrick);
  EXPECT_TRUE(counts.has_value()) << strTrick;
  if (!counts) return 0;
  return std::accumulate(counts->begin(), counts->end(), 0, [](int sum, int n) { return sum + std::abs(n); });
}

// A profile with 150 X in a fresh data folder.
// Plays `script` on a fresh profile with 150 X and returns its trace.
std::vector<nlohmann::json> PlayWith150X(const kt::test::TempDir& dir, const char* script) {
  kt::PreferenceStore::ClosePlayer();
  kt::DataFolder::Set(dir.path());
  kt::PreferenceStore::Player().SetInt("CurrentFreeX", 150);
  kt::PreferenceStore::ClosePlayer();
  return kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_TRICK_RIDES) + script, dir);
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

}  // namespace
