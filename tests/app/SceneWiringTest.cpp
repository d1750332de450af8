// Every scene the game starts in is assembled with all the links its objects need; a scene that is not
// stops the game at the start with a message that names the missing link, and status 1.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Scenes.h"
#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "park/UIVisitorBar.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneWiring.h"
#include "support/TestProfile.h"

namespace {

class SceneWiringTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    RegisterScenes();
  }
  void TearDown() override {
    CommandLine::SetCurrent({});
    ProfileTest::TearDown();
  }
};

TEST_F(SceneWiringTest, EverySceneOfTheGameStartsWithItsLinksSet) {
  struct Case {
    std::string scene;
    int parkId;
  };
  const std::string gallery = kGalleryPrefix;
  // The own park (with its editors, menus and battle screens) and the battle park, with bots riding; then
  // the galleries.
  for (const Case& c : {Case{kMainScene, 0}, Case{kMainScene, 2}, Case{gallery + "ui", 0}, Case{gallery + "clips", 0},
                        Case{gallery + "jibs", 0}, Case{gallery + "park", 0}, Case{gallery + "grind", 0},
                        Case{gallery + "wear", 0}}) {
    CommandLine options;
    options.bots = 3;
    options.parkId = c.parkId;
    CommandLine::SetCurrent(options);
    kt::test::LinkedScene scene(c.scene);
    EXPECT_TRUE(kt::Application::BuildScene(c.scene, scene)) << c.scene;
    // What the start made (the riders, the player's screens wired to the rider) has its links too.
    EXPECT_EQ(kt::UnsetLinks(scene), std::vector<std::string>{}) << c.scene;
  }
}

TEST_F(SceneWiringTest, ASceneWithALinkUnsetStopsTheGameWithStatusOne) {
  kt::Application::RegisterScene(std::string(kGalleryPrefix) + "unwired", [](kt::Scene& scene) {
    // A visitor row whose widgets were never made.
    scene.CreateObject("goVisitorBar").AddComponent<UIVisitorBar>();
  });
  CommandLine options;
  options.headless = true;
  options.fixedFrames = true;
  options.quitAfter = 1.0;
  options.gallery = "unwired";
  options.dataDir = (dir_ / "game").string();
  kt::test::LogCapture log;
  EXPECT_EQ(Game(options).Run(), 1);
  EXPECT_TRUE(log.Contains("The scene \"gallery/unwired\" cannot start: object \"goVisitorBar\", component "
                           "UIVisitorBar: link \"imgFace\" is not set"));
  EXPECT_TRUE(log.Contains("link \"btnThis\" is not set"));
}

}  // namespace
