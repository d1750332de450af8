// The menus played through the real game binary, read back from the trace's screen and dialog fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProfileFixture.h"
#include "support/ScriptedRun.h"

namespace {

using kt::test::ScreensOf;

using ScriptedMenu = ProfileTest;

TEST_F(ScriptedMenu, SettingsVisitFromRidingAndBackAndTheyOutliveARestart) {
  const kt::test::TempDir& dir = dir_;
  const auto visit = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_MENUS) + "settings_visit.txt", dir);
  ASSERT_FALSE(visit.empty());
  EXPECT_EQ(ScreensOf(visit),
            (std::vector<std::string>{"riding", "skater-editor", "main-menu", "settings", "main-menu", "riding"}));
  for (const auto& line : visit) EXPECT_TRUE(line["dialog"].is_null());
  EXPECT_EQ(visit.back()["state"], "IDLE");

  // The next start speaks English: the battle prompt says so.
  const auto next = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_MENUS) + "battle_prompt.txt", dir);
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.back()["screen"], "main-menu");
  EXPECT_EQ(next.back()["dialog"], "Battle with 10 skaters at once.\nIt uses 30 stamina.\n1st 30 EX / 2nd 20 EX / 3rd 10 EX\nEnter?");
  // And the profile the game starts with has both choices.
  RestartGame();
  EXPECT_EQ(db().Lang, "en");
  EXPECT_FALSE(db().IsSound);
  EXPECT_TRUE(db().IsBot);
}

}  // namespace
