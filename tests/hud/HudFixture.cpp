/*
 * Puts the riding screen over the rider scene, ties HUD and rider to each other, and lets tests
 * reach widgets by name.
 */
#include "HudFixture.h"

#include "core/DBTrick.h"
#include "platform/ui/RectTransform.h"
#include "support/TestProfile.h"

void HudTest::SetUp() {
  RiderUiTest::SetUp();
  kt::GameObject& joy = BuildCanvasJoy(scene);
  kt::GameObject& skate = BuildCanvasSkate(scene);
  joy.SetActive(true);
  skate.SetActive(true);
  hud = skate.GetComponent<UISkate>();
  rider->skeui = hud;
  hud->Init(*rider);
  // Tests that drag in pixels count on this size: 1.5 canvas units per pixel, so 30 pixels read as
  // 45.
  ui.SetScreenSize({1280, 720});
  Frame();
}

// A failed ASSERT leaves only Tap; the calling test runs on.
void HudTest::Tap(const std::string& name) {
  ASSERT_TRUE(Press(name)) << name;
  Frame();
  ASSERT_TRUE(Release(name)) << name;
  Frame(2);  // buttons the tap brought up are laid out and can be pressed
}

kt::RectTransform& HudTest::RectOf(const std::string& name) const {
  kt::GameObject* o = scene.Find(name);
  EXPECT_NE(o, nullptr) << name;
  return *o->GetComponent<kt::RectTransform>();
}

const TrickInfo& HudTest::Trick(int id) const { return *kt::test::TestProfile().dbTrick.GetTrickInfo(id); }
