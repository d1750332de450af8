// What the riding screen says while a trick happens, read from the real binary's `ui` dumps: the trick's
// name from take-off or along the rail (txTrickLive), the combo's labels, and "BAIL" with the points a fall
// loses (txBail).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

// The text of the shown object named `name`, or null when it does not show.
json TextOn(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name) return o["text"];
  return nullptr;
}

TEST(TrickLabels, AKickflipIsNamedInTheAirAndTheLandedComboIsLabelled) {
  kt::test::TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  // A full-charge ollie from a standstill does the starting queue's kickflip.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.3 key F down\n0.7 key F up\n1.2 ui " + at("air.json") + "\n2.5 ui " +
                                           at("landed.json") + "\n2.6 quit\n",
                                       dir));
  const json air = kt::test::ReadUiDump(at("air.json")), landed = kt::test::ReadUiDump(at("landed.json"));
  EXPECT_EQ(TextOn(air, "txTrickLive"), "KickFlip");
  EXPECT_EQ(TextOn(air, "txComboLabel"), "COMBO");
  EXPECT_TRUE(TextOn(air, "txBonusLabel").is_null());
  EXPECT_TRUE(TextOn(landed, "txTrickLive").is_null());
  EXPECT_EQ(TextOn(landed, "txBonusLabel"), "BONUS");
  EXPECT_TRUE(TextOn(landed, "txBail").is_null());
}

TEST(TrickLabels, AGrindIsNamedWhileItLasts) {
  kt::test::TempDir dir;
  // A first start makes the profile; then its park becomes one long rail ahead of the rider.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY, "0 quit\n", dir));
  for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
    if (entry.path().filename().string().rfind("pj_", 0) == 0)
      std::filesystem::copy_file(std::string(KICKTURN_RIDES) + "rail_park.json", entry.path(),
                                 std::filesystem::copy_options::overwrite_existing);
  const std::string grinding = (dir / "grinding.json").string();
  // rail_ride.txt's inputs: onto the rail at 6 s.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.5 axis Vertical 1\n1.6 key F down\n2.0 axis Vertical 0\n2.0 key F up\n"
                                       "4.8 key F down\n5.2 key F up\n6.3 ui " + grinding + "\n6.4 quit\n",
                                       dir));
  EXPECT_EQ(TextOn(kt::test::ReadUiDump(grinding), "txTrickLive"), "Grind");
}

TEST(TrickLabels, AFallSaysBailWithThePointsLost) {
  kt::test::TempDir dir;
  const auto at = [&](const char* name) { return (dir / name).string(); };
  // The ollie stick held forward through the jump flips the rider over: the landing is a fall.
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "0.3 key F down\n0.6 axis VerticalOllie 1\n0.7 key F up\n1.6 axis VerticalOllie 0\n"
                                       "2.1 ui " + at("fall.json") + "\n4.5 ui " + at("later.json") + "\n4.6 quit\n",
                                       dir));
  const json fall = kt::test::ReadUiDump(at("fall.json"));
  EXPECT_EQ(TextOn(fall, "txBail"), "BAIL");
  EXPECT_EQ(TextOn(fall, "txBailPoints"), "-100");
  EXPECT_TRUE(TextOn(fall, "txTrickLive").is_null());
  EXPECT_TRUE(TextOn(kt::test::ReadUiDump(at("later.json")), "txBail").is_null());
}

}  // namespace
