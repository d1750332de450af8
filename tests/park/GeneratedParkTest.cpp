// Generated first parks over many seeds, with the game's jibs and rider: the ramps meet the decks they are
// set against, and the rider starts on open ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "park/JibName.h"
#include "park/JibTemplate.h"
#include "park/ParkEditor.h"
#include "park/ParkRoot.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTemplate.h"
#include "skater/StartPlace.h"
#include "support/TestProfile.h"

namespace {

constexpr int kBaseBlock = 2;
constexpr float kBlockHeight = 1.5f;  // at y scale 1


// Seeds first … last, a park each.
class GeneratedParkTest : public ProfileTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    RegisterJibTemplates();
  }
  void TearDown() override {
    db().Skaters.clear();
    kt::DataFolder::Set(dir_.path());
    ProfileTest::TearDown();
  }

  // A first start on a fresh data folder with the game seeded `seed`: the park is generated.
  void FirstStart(int seed) {
    park_ = std::make_unique<kt::test::TempDir>();
    kt::DataFolder::Set(park_->path());
    RestartGame();
    db().Skaters.clear();
    scene_ = kt::test::MakeLinkedScene("SoloPark");
    editor_ = &CreatePark(*scene_);
    kt::test::TestRandom().Seed(static_cast<uint32_t>(seed));
    editor_->Init();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      scene_->Tick(kt::Time::kFixedDeltaTime);
      scene_->EndFrame();
    }
  }
  // The highest point drawn of a placed jib.
  static float Top(const kt::GameObject& jib) {
    const kt::Transform& t = jib.transform();
    return t.position().y + jib.GetComponent<kt::MeshRenderer>()->mesh->boundsMax.y * t.localScale().y;
  }
  // How far `at` lies (horizontally) outside the footprint of a base block.
  static float OutsideOf(const kt::GameObject& block, const glm::vec3& at) {
    const kt::Transform& t = block.transform();
    const glm::vec3 half = t.localScale() * 6.0f;
    const float dx = std::max(0.0f, std::fabs(at.x - t.position().x) - half.x);
    const float dz = std::max(0.0f, std::fabs(at.z - t.position().z) - half.z);
    return std::hypot(dx, dz);
  }

  std::unique_ptr<kt::test::TempDir> park_;
  std::unique_ptr<kt::Scene> scene_;
  ParkEditor* editor_ = nullptr;
};

// Every quarter pipe and quarter pipe hip along a base block reaches up to the block's deck: no wall
// between the coping and the deck.
TEST_P(GeneratedParkTest, QuarterPipesMeetTheirDecks) {
  for (int seed = GetParam().first; seed <= GetParam().second; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FirstStart(seed);
    std::vector<const kt::GameObject*> blocks, pipes;
    editor_->ForEachJib([&](kt::GameObject& jib) {
      const int type = TypeIdOfJibName(jib.name());
      if (type == kBaseBlock && jib.transform().eulerAngles().x == 0.0f) blocks.push_back(&jib);
      if (type >= 8 && type <= 13) pipes.push_back(&jib);
    });
    for (const kt::GameObject* pipe : pipes) {
      const glm::vec3 at = pipe->transform().position();
      const auto own = std::min_element(blocks.begin(), blocks.end(), [&](auto* a, auto* b) {
        return OutsideOf(*a, at) < OutsideOf(*b, at);
      });
      ASSERT_NE(own, blocks.end());
      const float deck = (*own)->transform().localScale().y * kBlockHeight;
      // The coping stands a few centimetres proud of the deck.
      EXPECT_NEAR(Top(*pipe), deck, 0.05f * deck) << pipe->name();
    }
  }
}

// The rider starts on open ground and pushes off to full speed, whatever the park put near the start.
TEST_P(GeneratedParkTest, RiderStartsOnOpenGround) {
  for (int seed = GetParam().first; seed <= GetParam().second; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FirstStart(seed);
    kt::GameObject& peer = BuildSkaterTemplate(*scene_);
    const glm::vec3 start = OpenStartPlace(*scene_, {-100.0f, 0.0f, 0.0f}, glm::vec3(0.0f));
    Skater& rider = InstantiateSkater(*scene_, peer, start);
    db().Skaters.push_back(&rider);
    rider.SetMySkater();
    Step(10);
    rider.MenuToSkate();
    Step(20);
    EXPECT_NEAR(rider.transform().position().y, 0.0f, 0.02f);
    rider.VecPush = {0.0f, 1.0f};
    float top = 0.0f;
    for (int i = 0; i < 150; ++i) {
      Step(1);
      top = std::max(top, glm::length(rider.Rigi->velocity()));
    }
    EXPECT_GE(top, 9.7f);  // the second kick's 10
    db().Skaters.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedParkTest,
                         ::testing::Values(std::pair{1, 25}, std::pair{26, 50}, std::pair{51, 75}, std::pair{76, 100}));

}  // namespace
