#include <filesystem>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileFixture.h"
#include "park/ParkEditor.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "support/TestProfile.h"

namespace {

// The game's own scene on a fresh data folder, as a first start builds it.
class SoloParkSceneTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    RegisterScenes();
    // The player's rider alone: no bots come to the park.
    CommandLine noBots;
    noBots.bots = 0;
    CommandLine::SetCurrent(noBots);
  }
  void TearDown() override {
    CommandLine::SetCurrent({});
    ProfileTest::TearDown();
  }
  std::unique_ptr<kt::Scene> Start() {
    auto scene = kt::test::MakeLinkedScene(kMainScene);
    kt::Application::BuildScene(kMainScene, *scene);
    return scene;
  }
  int JibCount(const kt::Scene& scene) {
    int count = 0;
    scene.Find("Park")->GetComponent<ParkEditor>()->ForEachJib([&](kt::GameObject&) { ++count; });
    return count;
  }
};

TEST_F(SoloParkSceneTest, FirstStartMakesThePlayersRiderAndAParkAndKeepsThePark) {
  auto scene = Start();
  const DB& db = kt::test::TestProfile();
  ASSERT_EQ(db.Skaters.size(), 1u);
  Skater& player = *db.Skaters[0];
  EXPECT_FALSE(player.IsAi);
  EXPECT_FALSE(player.IsOtherPeer);
  // On the ground at the start point, or near it where the park leaves the ground open.
  const glm::vec3 start = player.transform().position();
  EXPECT_EQ(start.y, 0.0f);
  EXPECT_LE(glm::distance(start, glm::vec3(-100.0f, 0.0f, 0.0f)), 40.0f);
  const int jibs = JibCount(*scene);
  EXPECT_GT(jibs, 20);
  const auto parkFile = dir_.path() / ("pj_" + db.UserID + ".json");
  ASSERT_TRUE(std::filesystem::exists(parkFile));

  // The game opens straight into riding.
  for (int i = 0; i < 30; ++i) {
    scene->Tick(1.0f / 60.0f);
    scene->EndFrame();
  }
  EXPECT_EQ(player.skst->state, SkaterState::State::IDLE);

  // A second start deploys the same park from the file.
  scene.reset();
  RestartGame();
  auto again = Start();
  EXPECT_EQ(JibCount(*again), jibs);
}

}  // namespace
