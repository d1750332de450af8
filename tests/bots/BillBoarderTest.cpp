// Labels over riders: they face the camera, grow with its distance and vanish far away.
#include <gtest/gtest.h>

#include "bots/BillBoarder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

TEST(BillBoarder, SizeAndLiftFollowTheCameraDistance) {
  struct Case {
    float distance, scale, nameLift, rankLift;
  };
  const Case cases[] = {
      {30.0f, 1.2f, 2.24f, 2.8f},  // one unit high at 24 m, a little more at 30
      {0.0f, 0.2f, 2.04f, 2.1333f},
      {60.0f, 2.2f, 2.44f, 3.4667f},  // the largest still shown
      {66.0f, 0.0f, 2.0f, 2.0f},      // 2.4 would be too large: gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const float s = BillBoarder::ScaleByDistance(c.distance);
    EXPECT_NEAR(s, c.scale, 1e-4f);
    EXPECT_NEAR(BillBoarder::Lift(s, false), c.nameLift, 1e-4f);
    EXPECT_NEAR(BillBoarder::Lift(s, true), c.rankLift, 1e-4f);
  }
}

TEST(BillBoarder, ALabelFloatsAboveItsRiderFacingTheCamera) {
  kt::test::LinkedScene scene("labels");
  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<kt::Camera>();
  camera.transform().SetPosition({0.0f, 0.0f, -30.0f});
  kt::GameObject& rider = scene.CreateObject("rider");
  kt::GameObject& label = rider.AddChild("txmName");
  label.AddComponent<BillBoarder>();
  for (const float mirror : {1.0f, -1.0f}) {
    SCOPED_TRACE(mirror);
    rider.transform().SetLocalScale({mirror, 1.0f, 1.0f});
    scene.Tick(1.0f / 60.0f);
    scene.EndFrame();
    const kt::Transform& t = label.transform();
    EXPECT_NEAR(t.position().y, 2.24f, 0.01f);
    EXPECT_NEAR(t.localScale().y, 1.2f, 0.01f);
    // Turned round by its x scale, unless the rider is mirrored already.
    EXPECT_NEAR(t.localScale().x, -1.2f * mirror, 0.01f);
    // Its front (+z) points at the camera.
    EXPECT_NEAR(t.forward().z, -1.0f, 0.02f);
  }
}

}  // namespace
