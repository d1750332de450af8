#include <fstream>
#include <string>

#include "core/TextLists.h"
#include "platform/shell/BrawnManager.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

using Frames = std::vector<nlohmann::json>;

// The first frame at or after `t` seconds.
const nlohmann::json& At(const Frames& frames, double t) {
  for (const auto& f : frames)
    if (f["t"].get<double>() >= t) return f;
  // A run that ended before t gives its last frame; frames must not be empty, which the callers
  // assert first.
  return frames.back();
}

std::string Script(const kt::test::TempDir& dir, const std::string& name, const std::string& lines) {
  const std::string path = (dir / name).string();
  // The stream is a temporary, so the file is written and closed before its path is handed to the
  // game.
  std::ofstream(path) << lines;
  return path;
}

// A player with 1000 coins tries on the cap (head 6) in the skater editor, buys it and leaves; the next
// start on the same data folder finds the look and its ownership kept, and the park's rider wearing it.
TEST(EditSkaterScriptTest, ABoughtCapIsWornAndOwnedAfterARestart) {
  kt::test::TempDir dir;
  kt::test::TempDir data;
  kt::DataFolder::Set(data.path());
  kt::PreferenceStore::Player().SetInt(kt::BrawnManager::kCoinKey, 1000);
  kt::PreferenceStore::ClosePlayer();

  const Frames first = kt::test::PlayScriptedRun(KICKTURN_BINARY, Script(dir, "buy.txt", R"(
2 tap btnMenu
3 tap btnHeads
4 tap btnTex6
5 tap BtnCheck
5.5 tap btnYes
6 key Escape down
6.05 key Escape up
7 key Escape down
7.05 key Escape up
9 quit
)"), data);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(At(first, 1.0)["wear"], "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(At(first, 2.5)["screen"], "skater-editor");
  const auto& tried = At(first, 4.5);
  EXPECT_EQ(tried["check"], 700);
  EXPECT_EQ(tried["wear"].get<std::string>().substr(0, 4), "0,6,");
  EXPECT_EQ(At(first, 5.2)["dialog"], "Buy for 700 COIN ?\nHEAD 700");
  const auto& bought = At(first, 5.8);
  EXPECT_EQ(bought["coins"], 300);
  EXPECT_EQ(bought["check"], 0);
  EXPECT_NE(first.back()["screen"], "skater-editor");
  // Leaving with the new cap takes its face picture before the main menu shows.
  const std::vector<std::string> screens = kt::test::ScreensOf(first);
  EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 4),
            (std::vector<std::string>{"riding", "skater-editor", "face-capture", "main-menu"}));

  const Frames second = kt::test::PlayScriptedRun(KICKTURN_BINARY, Script(dir, "again.txt", R"(
2 tap btnMenu
3 tap btnHeads
3.5 tap btnTex4
4 tap btnTex6
5 quit
)"), data);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front()["wear"], "0,6,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0") << "the park's rider wears the cap";
  EXPECT_EQ(second.front()["coins"], 300);
  EXPECT_EQ(At(second, 4.5)["check"], 0) << "the cap is owned";
  kt::DataFolder::Set(data.path());
  EXPECT_EQ(kt::PreferenceStore::Player().GetString("StrWear"), "0,6,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(SplitText(kt::PreferenceStore::Player().GetString("StrUnlockWear"), ':').at(1),
            "0,0,1,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0");
  kt::PreferenceStore::ClosePlayer();
}

// Without the coins for the cap, the buy button opens the coin exchange: 1000 coins for 100 X are paid at once,
// and once the exchange is closed the buy button buys the cap with them.
TEST(EditSkaterScriptTest, TheCoinExchangeOfTheBuyButtonPaysAndTheCapIsThenBought) {
  kt::test::TempDir dir;
  kt::test::TempDir data;
  kt::DataFolder::Set(data.path());
  kt::PreferenceStore::Player().SetInt("CurrentChargedX", 100);
  kt::PreferenceStore::ClosePlayer();

  const Frames frames = kt::test::PlayScriptedRun(KICKTURN_BINARY, Script(dir, "exchange.txt", R"(
2 tap btnMenu
3 tap btnHeads
4 tap btnTex6
5 tap BtnCheck
6 tap btnCoin1000
7 tap btnYes
7.5 tap btnCoinBack
8 tap BtnCheck
9 tap btnYes
10 quit
)"), data);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(At(frames, 4.5)["coins"], 0);
  EXPECT_EQ(At(frames, 4.5)["check"], 700);
  EXPECT_EQ(At(frames, 7.5)["coins"], 1000);
  EXPECT_EQ(At(frames, 7.5)["check"], 700) << "the cap is still to be bought";
  EXPECT_EQ(At(frames, 8.5)["dialog"], "Buy for 700 COIN ?\nHEAD 700");
  EXPECT_EQ(frames.back()["coins"], 300);
  EXPECT_EQ(frames.back()["check"], 0);
  kt::DataFolder::Set(data.path());
  EXPECT_EQ(kt::PreferenceStore::Player().GetInt("CurrentChargedX"), 0);
  kt::PreferenceStore::ClosePlayer();
}

// A top bought, then a deck tried on, and the game closed while still in the skater editor: the next start
// wears the top that was paid for (the deck that was not is dropped) and has the coins the purchase left.
TEST(EditSkaterScriptTest, APurchaseIsKeptWhenTheGameEndsInTheEditor) {
  kt::test::TempDir dir;
  kt::test::TempDir data;
  kt::DataFolder::Set(data.path());
  kt::PreferenceStore::Player().SetInt(kt::BrawnManager::kCoinKey, 1000);
  kt::PreferenceStore::ClosePlayer();

  const Frames first = kt::test::PlayScriptedRun(KICKTURN_BINARY, Script(dir, "buy_then_quit.txt", R"(
2 tap btnMenu
3 tap btnTops
4 tap btnTex3
5 tap BtnCheck
5.5 tap btnYes
6 tap btnBack
6.5 tap btnDecks
7 tap btnTex2
8 quit
)"), data);
  ASSERT_FALSE(first.empty());
  const std::string bought = "0,2,3,3,2,0,0,2,2,1,0,0,4,0,0,0,0";
  EXPECT_EQ(At(first, 5.8)["wear"], bought);
  EXPECT_EQ(At(first, 5.8)["coins"], 300);
  EXPECT_EQ(first.back()["screen"], "skater-editor");
  EXPECT_NE(first.back()["wear"], bought) << "the deck is on trial";

  const Frames second = kt::test::PlayScriptedRun(KICKTURN_BINARY, Script(dir, "look.txt", "1 quit\n"), data);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front()["wear"], bought);
  EXPECT_EQ(second.front()["coins"], 300);
}

}  // namespace
