// The park at the start of the game: generated and saved on the very first start, read back afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "park/JibList.h"
#include "park/ParkDocument.h"
#include "park/ParkEditor.h"
#include "park/ParkRoot.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

struct PlacedJib {
  std::string name;
  glm::vec3 position, euler, scale;
};

// The game's park scene on a fresh data folder, started as the scene start-up does.
class ParkFirstStartTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    StartScene();
  }
  // A new scene with the park, as every start of the game (and every reload) makes it.
  void StartScene() {
    scene = kt::test::MakeLinkedScene("SoloPark");
    editor = &CreatePark(*scene);
    list = editor->jibList;
  }

  std::vector<kt::GameObject*> Jibs() const {
    std::vector<kt::GameObject*> jibs;
    editor->ForEachJib([&](kt::GameObject& jib) { jibs.push_back(&jib); });
    return jibs;
  }
  std::vector<PlacedJib> Placed() const {
    std::vector<PlacedJib> placed;
    for (kt::GameObject* jib : Jibs())
      placed.push_back({jib->name(), jib->transform().position(), jib->transform().eulerAngles(),
                        jib->transform().localScale()});
    return placed;
  }
  std::string ParkFileText() {
    std::ifstream in(db().GetParkJsonPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  const kt::Material& Ground() const {
    return *editor->gameObject().FindChild("ground")->GetComponent<kt::MeshRenderer>()->materials[0];
  }

  std::unique_ptr<kt::Scene> scene;
  ParkEditor* editor = nullptr;
  JibList* list = nullptr;
};

TEST_F(ParkFirstStartTest, TheFirstStartGeneratesAParkAndSavesItTheNextStartDeploysIt) {
  kt::test::TestRandom().Seed(7);
  const std::filesystem::path file = dir_ / ("pj_" + db().UserID + ".json");
  ASSERT_FALSE(db().UserID.empty());
  ASSERT_FALSE(std::filesystem::exists(file));

  editor->Init();
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string firstText = ParkFileText();
  EXPECT_EQ(db().dbJib.JsonParkMy, firstText);
  EXPECT_EQ(list->GetActionCount(), 0);
  EXPECT_EQ(Ground().textureScale, glm::vec2(ParkEditor::kRideTiling));
  const ParkDocumentReading first = ReadParkDocument(firstText);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.document.parkInfo.size(), Jibs().size());
  EXPECT_GT(first.document.parkInfo.size(), 20u);
  const std::vector<PlacedJib> firstPark = Placed();

  // Quit and start again on the same data folder.
  RestartGame();
  StartScene();
  editor->Init();
  const std::vector<PlacedJib> secondPark = Placed();
  const size_t kept = std::min<size_t>(firstPark.size(), 150);
  ASSERT_EQ(secondPark.size(), kept);
  for (size_t i = 0; i < kept; ++i) {
    EXPECT_EQ(secondPark[i].name, firstPark[i].name);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(secondPark[i].position[axis], firstPark[i].position[axis], 1e-4) << secondPark[i].name;
      EXPECT_NEAR(secondPark[i].scale[axis], firstPark[i].scale[axis], 1e-4) << secondPark[i].name;
      // Angles near 360 may come back near 0.
      const float turn = std::fmod(secondPark[i].euler[axis] - firstPark[i].euler[axis] + 540.0f, 360.0f) - 180.0f;
      EXPECT_NEAR(turn, 0, 1e-2) << secondPark[i].name;
    }
  }
  if (firstPark.size() <= 150) {
    EXPECT_EQ(ParkFileText(), firstText);
  }
  EXPECT_EQ(db().dbJib.JsonParkMy, ParkFileText());
  EXPECT_EQ(list->GetActionCount(), 0);
}

// A store that cannot be opened keeps nothing between runs; the park file still finds its player, so the
// second start deploys the first start's park instead of writing another one.
TEST_F(ParkFirstStartTest, WithAStoreThatCannotBeOpenedEveryStartRidesTheSamePark) {
  kt::PreferenceStore::ClosePlayer();
  std::filesystem::remove(dir_ / "prefs.sqlite");
  std::filesystem::create_directory(dir_ / "prefs.sqlite");
  RestartGame();
  StartScene();
  editor->Init();
  const std::string firstText = ParkFileText();
  ASSERT_FALSE(firstText.empty());

  RestartGame();
  StartScene();
  editor->Init();
  size_t parkFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    parkFiles += entry.path().extension() == ".json";
  EXPECT_EQ(parkFiles, 1u);
  EXPECT_EQ(ParkFileText(), firstText);
}

TEST_F(ParkFirstStartTest, AFirstParkStartsInRidingModeWithTouchCollidersOff) {
  editor->Init();
  EXPECT_FALSE(editor->OnDesign);
  for (kt::GameObject* jib : Jibs()) {
    if (const kt::GameObject* touch = jib->FindChild("touchCol")) {
      EXPECT_FALSE(touch->GetComponent<kt::Collider>()->enabled()) << jib->name();
    }
    if (jib->name().substr(4) == "511") {
      EXPECT_FALSE(jib->GetComponent<kt::Collider>()->enabled());
    }
  }
}

}  // namespace
