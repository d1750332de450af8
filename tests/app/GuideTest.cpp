// The first ride's guide, read from the real binary's `ui` dumps: shown on a first start, its goals ticked as
// they are done, skipped once for good, and back from the settings' HOW TO PLAY.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

json TextOn(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name) return o["text"];
  return nullptr;
}

bool Ticked(const json& dump, int goal) {
  const json text = TextOn(dump, "txGoal" + std::to_string(goal));
  return text.is_string() && text.get<std::string>().rfind("✓", 0) == 0;
}

TEST(Guide, AFirstRideIsGuidedOnceAndHowToPlayBringsItBack) {
  kt::test::TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  // An ollie from a standstill, then the menu, back to riding, and skip.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.2 ui " + at("start.json") + "\n0.3 key F down\n0.7 key F up\n2.5 ui " +
                                           at("landed.json") + "\n3 tap btnMenu\n4 key Escape down\n4.05 key Escape up\n"
                                           "5 key Escape down\n5.05 key Escape up\n6 ui " + at("back.json") +
                                           "\n6.1 tap btnGuideSkip\n6.5 ui " + at("skipped.json") + "\n7 quit\n",
                                       dir));
  const json start = kt::test::ReadUiDump(at("start.json"));
  EXPECT_EQ(TextOn(start, "txGuideTitle"), "HOW TO PLAY");
  for (int goal = 0; goal < 5; ++goal) EXPECT_FALSE(Ticked(start, goal)) << goal;
  const json landed = kt::test::ReadUiDump(at("landed.json"));
  EXPECT_TRUE(Ticked(landed, 1)) << "the ollie";
  EXPECT_TRUE(Ticked(landed, 2)) << "the landed kickflip";
  EXPECT_FALSE(Ticked(landed, 3)) << "no grind yet";
  const json back = kt::test::ReadUiDump(at("back.json"));
  EXPECT_TRUE(Ticked(back, 4)) << "the menu opened";
  EXPECT_TRUE(TextOn(kt::test::ReadUiDump(at("skipped.json")), "txGuideTitle").is_null());

  // The next start rides without it; HOW TO PLAY in the settings shows it on the riding screen again.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.5 ui " + at("next.json") + "\n1 tap btnMenu\n2 key Escape down\n"
                                           "2.05 key Escape up\n3 tap btnSetting\n3.5 tap btnPageHelp\n4 tap btnHowToPlay\n"
                                           "4.5 key Escape down\n4.55 key Escape up\n5 key Escape down\n5.05 key Escape up\n"
                                           "6 ui " + at("again.json") + "\n6.1 quit\n",
                                       dir));
  EXPECT_TRUE(TextOn(kt::test::ReadUiDump(at("next.json")), "txGuideTitle").is_null());
  const json again = kt::test::ReadUiDump(at("again.json"));
  EXPECT_EQ(TextOn(again, "txGuideTitle"), "HOW TO PLAY");
  EXPECT_FALSE(Ticked(again, 1));

  // Its language buttons switch the whole game at once, and the choice is kept.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.5 tap btnMenu\n1 key Escape down\n1.05 key Escape up\n1.5 tap btnSetting\n"
                                       "2 tap btnPageHelp\n2.5 tap btnHowToPlay\n3 key Escape down\n3.05 key Escape up\n"
                                       "3.5 key Escape down\n3.55 key Escape up\n4 tap btnGuideLangJa\n4.6 ui " +
                                           at("japanese.json") + "\n4.7 quit\n",
                                       dir));
  const json japanese = kt::test::ReadUiDump(at("japanese.json"));
  EXPECT_EQ(TextOn(japanese, "txGuideTitle"), "遊び方");
  EXPECT_NE(TextOn(japanese, "txGoal0").get<std::string>().find("全速"), std::string::npos);
}

}  // namespace
