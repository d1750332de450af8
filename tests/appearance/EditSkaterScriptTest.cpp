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
  return frames.back();
}

std::string Script(const kt::test::TempDir& dir, const std::string& name, const std::string& lines) {
  const std::string path = (dir / name).string();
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

}  // namespace
