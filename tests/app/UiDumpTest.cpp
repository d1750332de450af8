// The scripts' `ui` dump, read back from the real binary: what a screen shows, where, and what takes taps.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

const json* Named(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(UiDump, ListsTheShownObjectsInPixelsAndReferenceUnits) {
  kt::test::TempDir dir;
  const std::string riding = (dir / "riding.json").string(), menu = (dir / "menu.json").string();
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY,
                                       "1 ui " + riding + "\n1.1 tap btnMenu\n3 ui " + menu + "\n3.1 quit\n", dir,
                                       "--window 844x390"));
  const json ride = kt::test::ReadUiDump(riding);
  ASSERT_TRUE(ride.contains("objects"));
  EXPECT_EQ(ride["window"]["width"], 844);
  EXPECT_EQ(ride["window"]["height"], 390);
  EXPECT_EQ(ride["window"]["pixelRatio"], 1);
  const json* button = Named(ride, "btnMenu");
  ASSERT_TRUE(button);
  EXPECT_TRUE((*button)["taps"]);
  EXPECT_TRUE((*button)["text"].is_null());
  // 844 x 390 shows a canvas 1080 high: the reference rectangle scaled by 390 / 1080, y turned top-down.
  const double scale = 390.0 / 1080.0;
  const json& px = (*button)["px"];
  const json& ref = (*button)["ref"];
  EXPECT_NEAR(px[0].get<double>(), ref[0].get<double>() * scale, 0.02);
  EXPECT_NEAR(px[2].get<double>(), ref[2].get<double>() * scale, 0.02);
  EXPECT_NEAR(px[1].get<double>(), 390.0 - (ref[1].get<double>() + ref[3].get<double>()) * scale, 0.02);
  // Its label is a text with its size in pixels, over the button and taking no taps itself.
  const json* label = nullptr;
  for (const json& o : ride["objects"])
    if (o["text"] == "MENU") label = &o;
  ASSERT_TRUE(label);
  EXPECT_EQ((*label)["px"], px);
  EXPECT_GT((*label)["fontPx"].get<double>(), 10.0);
  EXPECT_FALSE((*label)["taps"]);

  // The skater editor covers the riding screen: its buttons are listed, the riding buttons are not.
  const json shown = kt::test::ReadUiDump(menu);
  EXPECT_TRUE(Named(shown, "btnPersons"));
  EXPECT_TRUE(Named(shown, "btnBack"));
  EXPECT_FALSE(Named(shown, "btnOllie"));
}

}  // namespace
