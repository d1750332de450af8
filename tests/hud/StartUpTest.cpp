// The game's own scene as a first start builds it, played through the riding screen's widgets.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "camera/CameraController.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileFixture.h"
#include "park/ParkEditor.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GlowEffect.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/UISkate.h"
#include "support/TestProfile.h"

namespace {

class StartUpTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    kt::test::TestRandom().Seed(1);  // the generated park, whatever ran before in this process
    RegisterContent();
    RegisterScenes();
    scene = kt::test::MakeLinkedScene(kMainScene);
    kt::Application::BuildScene(kMainScene, *scene);
    scene->System<kt::UiSystem>().SetScreenSize({1280, 720});
    player = kt::test::TestProfile().Skaters.at(0);
  }
  void TearDown() override {
    scene.reset();
    ProfileTest::TearDown();
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene->System<kt::UiSystem>().ProcessInput(input);
      scene->Tick(kt::Time::kFixedDeltaTime);
      scene->EndFrame();
      input.BeginFrame();
    }
  }

  kt::Input input;
  std::unique_ptr<kt::Scene> scene;
  Skater* player = nullptr;
};

// Start-up gives the player's rider its HUD and the camera; the camera looks after the park editor too.
TEST_F(StartUpTest, HudAndCameraAreWiredToThePlayersRider) {
  UISkate* hud = kt::ui::Find<UISkate>(*scene, "goCanvasSkate");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->skater, player);
  EXPECT_EQ(player->skeui, hud);
  ASSERT_NE(scene->Find("goCanvasJoy"), nullptr);
  auto* camera = scene->FindObjectOfType<CameraController>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->skater, player);
  EXPECT_EQ(player->cameraController, camera);
  EXPECT_NE(camera->locator, nullptr);
  EXPECT_NE(camera->menuLocator, nullptr);
  EXPECT_TRUE(camera->GetComponent<kt::GlowEffect>()->enabled());
  EXPECT_EQ(scene->Find("Park")->GetComponent<ParkEditor>()->cameraController, camera);
  EXPECT_EQ(scene->Find("sliderH"), nullptr);  // the design camera's sliders wait for design mode
}

// Push with the left stick, jump with the ollie button: the chase camera rides behind and the trick label
// comes up with the trick's points.
TEST_F(StartUpTest, StickAndOllieButtonRideWithTheCameraBehind) {
  Frame(20);
  ASSERT_EQ(player->skst->state, SkaterState::State::IDLE);
  input.SetAxis("Vertical", 1.0f);
  Frame(100);
  input.SetAxis("Vertical", 0.0f);
  const glm::vec3 ahead = player->transform().forward();
  const glm::vec3 toRider = player->GetCenterOfBodyPosition() - scene->FindObjectOfType<CameraController>()->transform().position();
  EXPECT_GT(glm::length(player->Rigi->velocity()), 5.0f);
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(toRider.x, 0.0f, toRider.z)), ahead), 0.95f);

  ASSERT_TRUE(kt::ui::PressAt(*scene, "btnOllie", input));
  Frame(8);
  ASSERT_TRUE(kt::ui::ReleaseAt(*scene, "btnOllie", input));
  Frame(2);
  EXPECT_EQ(player->skst->state, SkaterState::State::OLLIE);
  EXPECT_EQ(kt::ui::TextOf(*scene, "txTrick").rfind(" + ", 0), 0u);
}

}  // namespace
