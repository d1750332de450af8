// What riders feel matches what they see: colliders cover the drawn shapes, ramps take off where the
// bots expect their lips, transitions bend smoothly and decks are flat.
#include <gtest/gtest.h>

#include <cmath>

#include "content/JibCatalogueTable.h"
#include "jibs/JibFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "skater/GrindCol.h"

namespace {

using jibtest::PlacedJib;

constexpr float kBoundsTolerance = 0.12f;

// The height of the first solid surface straight below (x, 30, z), or NaN without one.
float SurfaceAt(kt::Scene& scene, float x, float z) {
  kt::RaycastHit hit;
  if (!scene.System<kt::PhysicsWorld>().Raycast({x, 30.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 60.0f)) return NAN;
  return hit.point.y;
}

void ExpectBoundsNear(const kt::Bounds& drawn, const kt::Bounds& solid, const std::string& what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(solid.min[i], drawn.min[i], kBoundsTolerance) << what << " axis " << i;
    EXPECT_NEAR(solid.max[i], drawn.max[i], kBoundsTolerance) << what << " axis " << i;
  }
}

class EveryJibShape : public ::testing::TestWithParam<int> {};

TEST_P(EveryJibShape, SolidCollidersCoverWhatIsDrawn) {
  if (GetParam() == 59) GTEST_SKIP() << "the warp gate is light and a sensor, nothing solid";
  PlacedJib placed(GetParam(), {3.0f, 0.0f, -2.0f});
  ASSERT_NE(placed.jib, nullptr);
  placed.scene->Tick(0.02f);
  ExpectBoundsNear(jibtest::DrawnBounds(*placed.jib), jibtest::SolidBounds(*placed.jib),
                   "type " + std::to_string(GetParam()));
}

std::vector<int> AllIds() {
  std::vector<int> ids;
  for (const JibType& s : JibTypes()) ids.push_back(s.id);
  return ids;
}
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryJibShape, ::testing::ValuesIn(AllIds()));

// The generator stretches, squashes and turns jibs; their colliders, grind triggers included, follow.
TEST(JibColliders, FollowAStretchedAndTurnedJib) {
  for (int id : {2, 8, 12, 25, 30, 508}) {
    PlacedJib placed(id, {10.0f, 0.0f, 4.0f}, 90.0f, {1.5f, 0.75f, 2.0f});
    placed.scene->Tick(0.02f);
    ExpectBoundsNear(jibtest::DrawnBounds(*placed.jib), jibtest::SolidBounds(*placed.jib), "type " + std::to_string(id));
  }
  // A quarter pipe's coping runs across the ramp, along x: stretching x by 1.5 lengthens its trigger to 6,
  // and its reach past each end of the coping from 0.4 to 0.6.
  PlacedJib pipe(8, glm::vec3(0.0f), 0.0f, {1.5f, 1.0f, 1.0f});
  pipe.scene->Tick(0.02f);
  const GrindCol* coping = pipe.jib->GetComponentInChildren<GrindCol>();
  ASSERT_NE(coping, nullptr);
  const kt::Bounds trigger = coping->gameObject().GetComponent<kt::BoxCollider>()->bounds();
  EXPECT_NEAR(trigger.size().x, 7.2f, 0.05f);
  EXPECT_NEAR(trigger.size().z, 0.9f, 0.05f);
}

// Take-off points of the ramps bots ride at: lip = position + forward * jfo * z-scale + up * height * y-scale.
TEST(JibColliders, BotRampsHaveTheirLipsWhereBotsTakeOff) {
  struct Lip {
    int id;
    float jfo, height;
  };
  for (const Lip lip : {Lip{5, 2, 1.5f}, Lip{8, 1.5f, 1.5f}, Lip{9, 1.5f, 2}, Lip{10, 1.5f, 2.5f}, Lip{17, 2, 1.5f}}) {
    for (const glm::vec3 scale : {glm::vec3(1.0f), glm::vec3(2.0f, 0.75f, 1.5f)}) {
      PlacedJib placed(lip.id, {0.0f, 0.0f, 0.0f}, 0.0f, scale);
      const float z = lip.jfo * scale.z - 0.04f;
      EXPECT_NEAR(SurfaceAt(*placed.scene, 0.3f, z), lip.height * scale.y, 0.06f) << "type " << lip.id;
      // Just past the lip there is a deck at that height or nothing at all (the test scene has no ground).
      const float beyond = SurfaceAt(*placed.scene, 0.3f, lip.jfo * scale.z + 0.2f);
      EXPECT_TRUE(std::isnan(beyond) || std::abs(beyond - lip.height * scale.y) < 0.06f) << "type " << lip.id;
    }
  }
}

// Every ramp rises without steps or kinks from its foot to its lip, and any deck behind the lip is flat.
TEST(JibColliders, RampsRiseSmoothlyToFlatDecks) {
  for (const JibType& type : JibTypes()) {
    if (type.family != JibFamily::Kicker && type.family != JibFamily::Bank && type.family != JibFamily::QuarterPipe)
      continue;
    const glm::vec2 lip = *LipOf(type);
    PlacedJib placed(type.id);
    const float front = -type.dims.z * 0.5f, step = 0.02f;
    float previousHeight = 0.0f, previousSlope = 0.0f;
    for (float z = front + step; z < lip.x - 0.1f; z += step) {
      const float h = SurfaceAt(*placed.scene, 0.2f, z);
      ASSERT_FALSE(std::isnan(h)) << "type " << type.id << " at z " << z;
      const float slope = glm::degrees(std::atan2(h - previousHeight, step));
      EXPECT_GE(h, previousHeight - 1e-3f) << "type " << type.id << " at z " << z;
      if (z > front + 2 * step) {
        EXPECT_LT(std::abs(slope - previousSlope), 4.0f) << "type " << type.id << " at z " << z;
      }
      previousHeight = h;
      previousSlope = slope;
    }
    if (type.family == JibFamily::Kicker) continue;  // behind a kicker's lip is a gap
    for (float z = lip.x + 0.15f; z < type.dims.z * 0.5f - 0.05f; z += 0.1f)
      EXPECT_NEAR(SurfaceAt(*placed.scene, 0.2f, z), type.dims.y, 1e-3f) << "deck of type " << type.id;
  }
}

// A rail's grind body sits on the top of the drawn bar, where the board slides.
TEST(JibColliders, GrindBodiesSitOnTopOfTheirRails) {
  for (int id : {3, 20, 25, 35, 40, 44, 76}) {
    PlacedJib placed(id);
    kt::GameObject* col = placed.jib->FindChild("col");
    ASSERT_NE(col, nullptr);
    const glm::vec3 p = col->transform().position();
    EXPECT_NEAR(SurfaceAt(*placed.scene, p.x, p.z), p.y, 0.02f) << "type " << id;
  }
}

// The grind step reads a rail's slope from its trigger's pitch: level rails are level, sloped ones pitched.
TEST(JibColliders, GrindTriggersArePitchedOnlyOnSlopedRails) {
  auto pitchOf = [](int id) {
    PlacedJib placed(id, glm::vec3(0.0f), 30.0f);
    const float x = placed.jib->GetComponentInChildren<GrindCol>()->transform().eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  };
  EXPECT_NEAR(pitchOf(25), 0.0f, 1e-3f);
  EXPECT_NEAR(pitchOf(8), 0.0f, 1e-3f);
  EXPECT_LT(pitchOf(76), -5.0f) << "a down rail rises towards +z: pitched up";
}

}  // namespace
