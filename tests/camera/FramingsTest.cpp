#include "CameraFixture.h"
#include <cmath>

#include "platform/render/GlowEffect.h"

// The menu close-up takes the rider's menu camera point and its axes; the face capture for any person
// code above 4 only levels the camera.
TEST_F(CameraTest, MenuFramingsAndFaceCapture) {
  cam->SetMenuPosition();
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::TABTOP);
  EXPECT_NEAR(glm::distance(cameraPosition(), menuLocator->position() + 0.4f * menuLocator->right()), 0.0f, 1e-4f);
  EXPECT_EQ(cam->menu.posMenuLocator, menuLocator->position());
  cam->SetWearHeads();
  const glm::vec3 head = cam->menu.posMenuLocator + 0.3f * cam->menu.posMenuLocatorRight + 0.6f * cam->menu.posMenuLocatorUp +
                         1.1f * cam->menu.posMenuLocatorForward;
  EXPECT_NEAR(glm::distance(cameraPosition(), head), 0.0f, 1e-4f);

  cam->SetTabTrickPosition();
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::TABTRICK);
  EXPECT_NEAR(cam->transform().eulerAngles().x, 9.0f, 1e-3f);

  const glm::vec3 before = cameraPosition();
  cam->transform().SetEulerAngles({25.0f, 40.0f, 0.0f});
  cam->SetCaptureFacePosition(7);
  EXPECT_EQ(cameraPosition(), before);
  EXPECT_NEAR(cam->transform().eulerAngles().x, 0.0f, 1e-3f);
  EXPECT_NEAR(cam->transform().eulerAngles().y, 40.0f, 1e-3f);
  cam->SetCaptureFacePosition(0);
  EXPECT_NEAR(glm::distance(cameraPosition(), menuLocator->position() + glm::vec3(0.0f, 0.37f, 0.0f) -
                                                  0.05f * menuLocator->right()),
              0.0f, 1e-4f);
}

// The trick draw's shot circles the rider (who goes on riding) at 50° a second for 3 s, then stays where
// it ended, beside the rider.
TEST_F(CameraTest, TrickDrawOrbitsTheRiderThenHolds) {
  cam->SetGachaPosition();
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::GACHA);
  Frame();
  EXPECT_EQ(state(), State::PUSH);
  // Where the camera stands seen from the rider, as a bearing about the rider's up and a distance.
  auto local = [&] { return rider->transform().InverseTransformPoint(cameraPosition()); };
  auto bearing = [&] { return glm::degrees(std::atan2(local().x, local().z)); };
  const float first = bearing(), radius = glm::length(local());
  Frame(50);
  EXPECT_NEAR(std::remainder(bearing() - first, 360.0f), -50.0f, 5.0f);
  EXPECT_NEAR(glm::length(local()), radius, 0.2f);
  Frame(110);
  const glm::vec3 ended = local();
  Frame(20);
  EXPECT_NEAR(local().x, ended.x, 0.05f);
  EXPECT_NEAR(local().z, ended.z, 0.05f);
}

// While a battle's entry list shows, a fixed wide shot of the park.
TEST_F(CameraTest, BattlePauseWideShot) {
  cam->SetMode(CameraController::ModeCamera::BATTLEPAUSE);
  Frame();
  EXPECT_EQ(cameraPosition(), glm::vec3(-72.0f, 5.0f, 64.0f));
  EXPECT_NEAR(glm::dot(cam->transform().forward(), glm::normalize(glm::vec3(1.0f, -5.0f, 7.0f))), 1.0f, 1e-5f);
  cam->SetSkatePosition();
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::SKATE);
  EXPECT_EQ(cam->GetHorizontalPosition(), glm::vec3(-72.0f, 0.0f, 64.0f));
}

TEST_F(CameraTest, GlowSwitch) {
  kt::GlowEffect* glow = cam->GetComponent<kt::GlowEffect>();
  ASSERT_EQ(cam->glow, glow);
  cam->SetGlow(false);
  EXPECT_FALSE(glow->enabled());
  cam->SetGlow(true);
  EXPECT_TRUE(glow->enabled());
}
