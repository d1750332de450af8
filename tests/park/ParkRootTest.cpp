// The park of the scene as the start-up builds it: real jib templates over the ground.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/BattlePark.h"
#include "core/DBJib.h"
#include "core/ProfileFixture.h"
#include "park/JibFootShade.h"
#include "park/JibList.h"
#include "park/JibTemplate.h"
#include "park/ParkEditor.h"
#include "park/ParkGenerator.h"
#include "park/ParkGround.h"
#include "park/ParkRoot.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

// The scene member exists before SetUp runs. The profile, content and jib templates are set up
// before the park that draws on them, and editor points at a component the scene owns.
class ParkRootTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterContent();
    RegisterJibTemplates();
    editor = &CreatePark(scene);
  }
  kt::test::LinkedScene scene{"SoloPark"};
  ParkEditor* editor = nullptr;
};

TEST_F(ParkRootTest, EveryJibTypeHasItsTemplate) {
  const JibList& list = *editor->jibList;
  // The rows come from the stock table, so a type listed there without a template fails with its
  // model id.
  for (const JibStockInfo& row : db().dbJib.defaultJibStockInfoes) {
    const kt::GameObject* model = list.GetModel(row.IdModel);
    ASSERT_NE(model, nullptr) << row.IdModel;
    EXPECT_EQ(model->tag(), "Jib") << row.IdModel;
  }
  EXPECT_EQ(editor->generator->editor, editor);
  EXPECT_EQ(editor->gameObject().GetComponent<JibList>(), &list);
}

TEST_F(ParkRootTest, RidersRollOnTheGroundAndTheWallKeepsThemIn) {
  kt::PhysicsWorld& physics = scene.System<kt::PhysicsWorld>();
  kt::RaycastHit hit;
  // Each ray starts at height 5 and reaches 10, so ground at 0 is hit halfway. The two far points
  // show that the collider extends well beyond the middle.
  for (const glm::vec3 at : {glm::vec3(0, 5, 0), glm::vec3(-200, 5, 120), glm::vec3(240, 5, -240)}) {
    ASSERT_TRUE(physics.Raycast(at, {0, -1, 0}, hit, 10.0f));
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_TRUE(hit.gameObject()->CompareTag("Ground"));
    EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
  }
  // Level and half a unit up, the ray runs parallel to the ground and cannot hit it, so the first
  // hit is the wall.
  ASSERT_TRUE(physics.Raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 400.0f));
  EXPECT_EQ(hit.gameObject()->name(), "wallguard");
  EXPECT_NEAR(hit.point.x, kParkGroundHalfSize, 0.01f);
}

TEST_F(ParkRootTest, TheBattleParkDeploysOntoTheGround) {
  db().gameMode = DB::BATTLE;
  editor->Init();
  int jibs = 0;
  editor->ForEachJib([&](kt::GameObject& jib) {
    ++jibs;
    EXPECT_TRUE(jib.GetComponentInChildren<kt::MeshRenderer>()) << jib.name();
  });
  // The count is tied to the battle park's layout and changes with it.
  EXPECT_EQ(jibs, 89);
  const auto& ground = editor->gameObject().FindChild("ground")->GetComponent<kt::MeshRenderer>()->materials[0];
  EXPECT_EQ(ground->mainTexture->name, "floor_02");
  EXPECT_EQ(ground->textureScale, glm::vec2(ParkEditor::kRideTiling));
  // This compares pointers: the backfield must share the ground's texture object, not hold an
  // equal one.
  EXPECT_EQ(editor->gameObject().FindChild("backfield")->GetComponent<kt::MeshRenderer>()->materials[0]->mainTexture,
            ground->mainTexture);
}

// The ground darkens round the feet of the deployed jibs, and the shade follows the park: gone while it
// is designed, back when the design ends, gone with the jibs when the park is hidden.
TEST_F(ParkRootTest, TheGroundIsShadedRoundTheJibsFeetAndFollowsThePark) {
  db().gameMode = DB::BATTLE;
  editor->Init();
  const kt::GameObject* shadeObject = editor->gameObject().FindChild("jibFootShade");
  ASSERT_NE(shadeObject, nullptr);
  // The same renderer is checked again after design, end and hide, so those calls must switch it
  // rather than replace it.
  const kt::MeshRenderer& shade = *shadeObject->GetComponent<kt::MeshRenderer>();
  ASSERT_TRUE(shade.enabled());
  const kt::Mesh& mesh = *shade.mesh;
  ASSERT_FALSE(mesh.indices.empty());
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    // Lying just above the ground at 0 keeps the two surfaces from flickering through each other.
    EXPECT_NEAR(mesh.positions[v].y, 0.02f, 1e-4f);
    EXPECT_EQ(glm::vec3(mesh.colors[v]), glm::vec3(0.0f));
    EXPECT_GE(mesh.colors[v].a, 0.0f);
    EXPECT_LE(mesh.colors[v].a, 0.5f);
  }
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {  // every triangle faces up, towards the eye
    const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    // With a at the origin, b at (0,0,1) and c at (1,0,0) the cross product is (0,1,0), facing up.
    // Zero is allowed, so a triangle without area passes.
    EXPECT_GE(glm::cross(b - a, c - a).y, 0.0f);
  }
  // A jib standing on the ground has shade round it.
  editor->ForEachJib([&](kt::GameObject& jib) {
    const glm::vec3 at = jib.transform().position();
    // Jibs raised off the ground, such as one at height 1, are skipped; the others must lie within
    // the mesh's bounds in x and z.
    if (std::abs(at.y) > 0.01f) return;
    EXPECT_TRUE(at.x >= mesh.boundsMin.x && at.x <= mesh.boundsMax.x && at.z >= mesh.boundsMin.z &&
                at.z <= mesh.boundsMax.z)
        << jib.name();
  });
  editor->InitDesign();
  EXPECT_FALSE(shade.enabled());
  editor->End();
  EXPECT_TRUE(shade.enabled());
  editor->HidePark();
  EXPECT_FALSE(shade.enabled());
}

}  // namespace
