// The cursor effects: a blinking frame and a steady spin.
#include <gtest/gtest.h>

#include "park/CursorEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

TEST(CursorEffects, TheBlinkRisesToJustAbove08InAbout80FramesAndFallsBack) {
  kt::test::LinkedScene scene;
  kt::GameObject& frame = scene.CreateObject("frame");
  auto material = kt::Material::Make("outline", glm::vec4(1.0f));
  frame.AddComponent<kt::MeshRenderer>(nullptr, material);
  BlinkCursor& blink = frame.AddComponent<BlinkCursor>();
  int frames = 0;
  float highest = 0.0f;
  // The loop stops when the blink turns from rising to falling. The cap of 200 frames keeps a
  // blink that never turns from hanging the run, and then the count of 82 fails instead.
  while (blink.isup && frames < 200) {
    scene.Tick(1.0f / 60.0f);
    highest = std::max(highest, material->color.a);
    ++frames;
  }
  EXPECT_NEAR(frames, 82, 2);
  EXPECT_GT(highest, 0.8f);
  EXPECT_LT(highest, 0.82f);
  // Another 40 frames are two thirds of a second, in which the alpha has to drop from just above
  // 0.8 to below 0.45. The colour check after it shows that the blink touches alpha alone.
  for (int i = 0; i < 40; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_LT(material->color.a, 0.45f);
  EXPECT_EQ(glm::vec3(material->color), glm::vec3(1.0f));
}

TEST(CursorEffects, RotateSpins100DegreesASecond) {
  kt::test::LinkedScene scene;
  kt::GameObject& marker = scene.CreateObject("marker");
  marker.transform().SetLocalEulerAngles({10, 0, 0});
  marker.AddComponent<Rotate>();
  // 30 frames of 1/60 s make half a second, so 100 degrees a second gives 50. The x tilt set
  // beforehand must survive the spin.
  for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_NEAR(marker.transform().localEulerAngles().y, 50.0f, 0.1f);
  EXPECT_NEAR(marker.transform().localEulerAngles().x, 10.0f, 0.1f);
}

}  // namespace
