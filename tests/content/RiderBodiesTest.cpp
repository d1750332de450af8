/*
 * Loads the rider prefabs by path and checks their named children, skeleton, skinned meshes and
 * camera locators. The tests call RegisterContent before their first load and read the loaded
 * model directly, apart from the last one, which instantiates copies in a scene. A body's Animator
 * ties the parts together: a SkinnedPart's body() must be that Animator, both within one prefab
 * and after BindRiderPart has joined separately loaded clothes to it.
 */
#include <gtest/gtest.h>

#include "RiderFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

// Each name is appended to "Prefab/chara/" to make the load path, so a body left out of this list
// is not covered by the test below.
const char* const kBodies[] = {"person_man_t1p1", "person_women_t1p1", "person_man_t0p0", "person_women_t2p1",
                               "person_robot",    "person_skeleton",   "person_bear",     "person_man_low",
                               "person_woman_low"};

TEST(RiderBodies, EveryBodyHasItsPartsLocatorsAndSkeleton) {
  RegisterContent();
  for (const char* name : kBodies) {
    const auto model = kt::Resources::Load<kt::GameObject>(std::string("Prefab/chara/") + name);
    // ASSERT ends the whole test, so the first body that fails to load hides the results of those
    // after it.
    ASSERT_TRUE(model) << name;
    auto* animator = model->GetComponent<kt::Animator>();
    ASSERT_TRUE(animator) << name;
    ASSERT_TRUE(animator->skeleton);
    EXPECT_EQ(animator->skeleton->boneCount(), static_cast<size_t>(rider::kBoneCount));
    for (const char* child : {"body", "Shoes", "skateboard"}) {
      kt::GameObject* part = model->FindChild(child);
      ASSERT_TRUE(part) << name << " " << child;
      auto* skinned = part->GetComponent<kt::SkinnedPart>();
      ASSERT_TRUE(skinned);
      EXPECT_EQ(skinned->body(), animator);
      const auto* renderer = part->GetComponent<kt::MeshRenderer>();
      ASSERT_TRUE(renderer && renderer->mesh);
      const kt::Mesh& mesh = *renderer->mesh;
      ASSERT_TRUE(mesh.skinned());
      EXPECT_EQ(mesh.joints.size(), mesh.vertexCount());
      // Only the first of a vertex's four joint indices is checked. Valid indices run from 0 to
      // kBoneCount - 1.
      for (const glm::u8vec4& j : mesh.joints) ASSERT_LT(j.x, rider::kBoneCount);
      // Each submesh needs a material of its own; spare materials are allowed.
      EXPECT_GE(renderer->materials.size(), mesh.submeshCount());
    }
    for (const char* locator : {"defCamLocator", "menuCamLocator", "gachaCamLocator", "gachaNCamLocator"})
      EXPECT_TRUE(model->FindChild(locator)) << name << " " << locator;
  }
  // Well-formed paths that name no body must load as null, not as some fallback body.
  EXPECT_FALSE(kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t9p1"));
  EXPECT_FALSE(kt::Resources::Load<kt::GameObject>("Prefab/chara/person_alien"));
}

TEST(RiderBodies, TheBoardRidesOnlyTheBoardBone) {
  RegisterContent();
  const auto model = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_bear");
  const auto& mesh = *model->FindChild("skateboard")->GetComponent<kt::MeshRenderer>()->mesh;
  for (const glm::u8vec4& j : mesh.joints) ASSERT_EQ(j.x, rider::kBoard);
  // Wheels on the ground, deck top where the feet stand.
  EXPECT_NEAR(mesh.boundsMin.y, 0.0f, 3e-3f);
  EXPECT_GT(mesh.boundsMax.y, rider::kDeckTop);
  EXPECT_LT(mesh.boundsMax.y, rider::kDeckTop + 0.06f);  // the kicked-up nose and tail
}

TEST(RiderBodies, MenuLocatorLooksAtTheRidersFront) {
  RegisterContent();
  const auto model = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
  const kt::Transform& menu = model->FindChild("menuCamLocator")->transform();
  EXPECT_GT(menu.localPosition().x, 1.0f);  // in front: the rider faces +x
  // For a unit forward vector, a component beyond 0.9 means the camera looks within about 26
  // degrees of that axis, so small changes of tilt still pass.
  EXPECT_LT(menu.forward().x, -0.9f);
  const kt::Transform& chase = model->FindChild("defCamLocator")->transform();
  EXPECT_LT(chase.localPosition().z, -2.0f);  // behind: the board's nose points to +z
  EXPECT_GT(chase.forward().z, 0.9f);
}

TEST(RiderBodies, PartModelsBindToABodyInAScene) {
  RegisterContent();
  kt::test::LinkedScene scene;
  const auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
  kt::GameObject& rider = scene.CreateObject("rider");
  // The body and the clothes become siblings under one "rider" object, so a garment is not a child
  // of the body it follows.
  kt::GameObject& person = scene.Instantiate(*body, &rider);
  auto* animator = person.GetComponent<kt::Animator>();
  EXPECT_EQ(person.FindChild("body")->GetComponent<kt::SkinnedPart>()->body(), animator);
  EXPECT_EQ(animator->currentClip(), "IdleHigh");
  for (const auto& [path, child] : {std::pair{"Prefab/chara/head_m2", "hair"}, std::pair{"Prefab/chara/tops_m1_tp0", "tops"},
                                    std::pair{"Prefab/chara/pants_m2", "pants"}, std::pair{"Prefab/chara/head_w2", "hair"},
                                    std::pair{"Prefab/chara/tops_w1_tp0", "tops"}, std::pair{"Prefab/chara/pants_w2", "pants"}}) {
    const auto part = kt::Resources::Load<kt::GameObject>(path);
    ASSERT_TRUE(part) << path;
    kt::GameObject& worn = scene.Instantiate(*part, &rider);
    BindRiderPart(worn, *animator);
    ASSERT_TRUE(worn.FindChild(child)) << path;
    EXPECT_EQ(worn.FindChild(child)->GetComponent<kt::SkinnedPart>()->body(), animator);
    // Posed with the body when drawn.
    auto* renderer = worn.FindChild(child)->GetComponent<kt::MeshRenderer>();
    renderer->PoseForDrawing();
    // The renderer gets a matrix for every bone of the skeleton, however few of them the garment
    // covers.
    EXPECT_EQ(renderer->boneMatrices.size(), static_cast<size_t>(rider::kBoneCount));
  }
  // Nothing is checked afterwards: the step is here to run one frame with the body and all six
  // parts bound.
  scene.Tick(1.0f / 60.0f);
}

}  // namespace
