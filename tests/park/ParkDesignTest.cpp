// Ground textures, design mode and the touch colliders by which jibs are picked.
#include <gtest/gtest.h>

#include "park/ParkSceneFixture.h"

namespace {

using ParkDesignTest = ParkSceneTest;

// Both helpers dereference what they find without a null check, so the jib passed in must have a
// touchCol child with a box collider, and a box collider of its own for RootColliderOn.
bool TouchOn(kt::GameObject* jib) { return jib->FindChild("touchCol")->GetComponent<kt::BoxCollider>()->enabled(); }
bool RootColliderOn(kt::GameObject* jib) { return jib->GetComponent<kt::BoxCollider>()->enabled(); }

TEST_F(ParkDesignTest, GroundTexturesAreNamedWithTwoDigits) {
  for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{3, "floor_03"}, {12, "floor_12"}, {0, "floor_00"}}) {
    editor->changeGround(id);
    EXPECT_EQ(GroundMaterial("ground")->mainTexture->name, name);
    EXPECT_EQ(GroundMaterial("backfield")->mainTexture->name, name);
  }
  // Tab 0 is the ground tab, so this gives the same result as changeGround(5).
  editor->ToChangeTex(0, 5);
  EXPECT_EQ(GroundMaterial("ground")->mainTexture->name, "floor_05");
}

TEST_F(ParkDesignTest, TheSavedParkRecordsTheGroundTexture) {
  editor->changeGround(12);
  editor->ReservePark();
  EXPECT_NE(ParkFileText().find("\"idmg\":12"), std::string::npos);
}

TEST_F(ParkDesignTest, JibMaterialTabsLeaveTheJibsAsTheyAre) {
  list->JibMats.push_back(kt::Material::Make("bank_01", glm::vec4(1)));
  editor->AppearJib(5, false);
  kt::GameObject* jib = editor->SelectTransform;
  auto original = kt::Material::Make("concrete", glm::vec4(1));
  jib->AddComponent<kt::MeshRenderer>(nullptr, original);
  // JibMats[0] exists, so index 0 is a valid choice on each tab. The pointer comparison below
  // would notice even a swap for a material that looks alike.
  for (int tab = 1; tab <= 4; ++tab) editor->ToChangeTex(tab, 0);
  EXPECT_EQ(jib->GetComponent<kt::MeshRenderer>()->materials[0], original);
}

TEST_F(ParkDesignTest, DesignModeSwitchesTouchCollidersAndTheGroundTiling) {
  db().gameMode = DB::OTHERPARK;
  // Object names join the place in this list and the type id, three digits each: the second 59
  // becomes 002_059 and type 503, fourth in the list, 003_503.
  editor->deployPark(ParkText({{5, "10,0,-30"}, {59, "0,0,0"}, {59, "-4,0,2"}, {503, "1,0,1"}}));
  // Switched off first, so that finding the colliders on later proves InitDesign did it.
  editor->SetAllTouchColliders(false);
  kt::GameObject* bank = Jib("000_005");
  kt::GameObject* warp = Jib("001_059");
  kt::GameObject* section = Jib("003_503");

  editor->InitDesign();
  EXPECT_TRUE(editor->OnDesign);
  EXPECT_EQ(GroundMaterial("ground")->textureScale, glm::vec2(ParkEditor::kDesignTiling));
  EXPECT_TRUE(TouchOn(bank) && TouchOn(warp) && TouchOn(section));
  EXPECT_TRUE(RootColliderOn(warp) && RootColliderOn(section));

  editor->End();
  EXPECT_FALSE(editor->OnDesign);
  EXPECT_EQ(GroundMaterial("ground")->textureScale, glm::vec2(ParkEditor::kRideTiling));
  EXPECT_FALSE(TouchOn(bank) || TouchOn(warp) || TouchOn(section));
  EXPECT_FALSE(RootColliderOn(warp) || RootColliderOn(section));
  // The gate's own sensor is no touch collider.
  EXPECT_TRUE(warp->FindChild("gate")->GetComponent<kt::BoxCollider>()->enabled());
}

TEST_F(ParkDesignTest, TheParksReachIsItsFarthestPlacedJib) {
  EXPECT_EQ(editor->GetDistancePark(), 0);
  db().gameMode = DB::OTHERPARK;
  editor->deployPark(ParkText({{5, "10,0,-30"}, {8, "-42,-100,3"}, {9, "20,0,5"}}));
  editor->ReservePark();  // the stored jib is put away
  editor->SetAllTouchColliders(false);
  // The reach is the largest single coordinate, not the straight-line distance: (10, 0, -30) gives
  // 30 rather than about 31.6, and beats the 20 of the third jib.
  EXPECT_EQ(editor->GetDistancePark(), 30);
  // The colliders were switched off just above, so measuring the reach has turned this one on
  // again.
  EXPECT_TRUE(TouchOn(Jib("000_005")));
  EXPECT_FALSE(Jib("001_008")->activeSelf());  // stored at x -42, not counted
}

}  // namespace
