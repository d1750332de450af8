/*
 * Checks the conventions and round trips of Transform on objects made in a throwaway Scene. Yaw 0
 * faces +z and yaw 90 faces +x, angles combine as yaw, pitch, roll, and a child's world pose comes
 * from its parent's scale, rotation and position in turn. The expected vectors are worked out by
 * hand from these rules, so changing the sign or order of one rotation shows up in several tests.
 * Most checks allow a small tolerance; the identity-parent test compares raw bytes instead.
 */
#include "platform/scene/Transform.h"

#include <cstring>
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace kt {
namespace {

// Compares axis by axis, so a failure names the component that is off. The tolerance is absolute,
// which suits the small coordinates used here.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, HeadingZeroFacesPlusZAndNinetyFacesPlusX) {
  Scene scene;
  Transform& t = scene.CreateObject("rider").transform();
  ExpectNear(t.forward(), {0, 0, 1});
  ExpectNear(t.right(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.right(), {0, 0, -1});
  // A positive pitch tips the nose down.
  t.SetEulerAngles({30, 0, 0});
  EXPECT_LT(t.forward().y, 0.0f);
  // A positive roll turns right towards up (+x towards +y).
  t.SetEulerAngles({0, 0, 90});
  ExpectNear(t.right(), {0, 1, 0});
}

TEST(Transform, EulerSetsYawThenPitchThenRollAndReadsBackInRange) {
  struct Case {
    glm::vec3 set;
    glm::vec3 read;
  };
  // The last case pitches past the vertical: 120 degrees reads back as 180 - 120 = 60 with yaw and
  // roll both turned by 180, which is the same rotation.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},      {{0, 450, 0}, {0, 90, 0}},        {{80, 200, 300}, {80, 200, 300}},
      {{-45, 135, -20}, {315, 135, 340}}, {{120, 0, 0}, {60, 180, 180}},
  };
  for (const Case& c : cases) {
    // Applied to a vector, this product rolls first, then pitches, then yaws; reordering the
    // factors describes a different rotation.
    const glm::quat expected = glm::angleAxis(glm::radians(c.set.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(c.set.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(c.set.z), glm::vec3(0, 0, 1));
    const glm::quat q = Transform::FromEuler(c.set);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
    const glm::vec3 read = Transform::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(read[i], 0.0f);
      EXPECT_LT(read[i], 360.0f);
      // Measures the gap around the circle: 359.999 read for 0 gives 359.999 one way and 0.001 the
      // other, and the smaller counts.
      const float diff = std::fmod(std::abs(read[i] - c.read[i]), 360.0f);
      EXPECT_LT(std::min(diff, 360.0f - diff), 1e-2f) << "set " << c.set.x << "," << c.set.y << "," << c.set.z;
    }
    EXPECT_TRUE(read.x <= 90.0f + 1e-3f || read.x >= 270.0f - 1e-3f);
  }
}

TEST(Transform, ParentChildWorldAndLocalForms) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = parent.AddChild("child");
  child.transform().SetLocalPosition({0, 0, 1});
  // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the parent's yaw to (2, 0, 0), then moved by
  // (10, 0, 0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  child.transform().SetPosition({10, 4, 0});
  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), the yaw leaves y alone, and
  // halving gives 2.
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
  ExpectNear(parent.transform().InverseTransformPoint(parent.transform().TransformPoint({1, 2, 3})), {1, 2, 3});
  ExpectNear(glm::vec3(parent.transform().localToWorldMatrix() * glm::vec4(0, 0, 1, 1)), {12, 0, 0});
  // Reparenting keeps the world pose.
  child.SetParent(nullptr);
  ExpectNear(child.transform().position(), {10, 4, 0});
  // The child takes over the parent's factor of 2, so its size in the world stays the same.
  ExpectNear(child.transform().localScale(), {2, 2, 2});
}

TEST(Transform, PositionUnderIdentityParentReadsBackBitExactly) {
  Scene scene;
  GameObject& root = scene.CreateObject("park");
  GameObject& jib = root.AddChild("000_002");
  const glm::vec3 values[] = {{0.1f, -0.0f, 1e-7f}, {6.08f, 0.0f, 23.0f}, {-109.123456f, 3.25f, 1e30f}};
  for (const glm::vec3& v : values) {
    jib.transform().SetPosition(v);
    const glm::vec3 back = jib.transform().position();
    // Comparing bytes also tells -0.0f from 0.0f, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
    EXPECT_EQ(std::memcmp(&jib.transform().localPosition(), &v, sizeof v), 0);
  }
}

TEST(Transform, RotateAroundMovesAndTurns) {
  Scene scene;
  Transform& t = scene.CreateObject("camera").transform();
  t.SetPosition({0, 0, -5});
  t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  // The offset from the pivot is (0, 0, -5). A quarter turn about +y takes -z to -x, and the
  // camera still faces the pivot.
  ExpectNear(t.position(), {-5, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});
}

TEST(Transform, LookAtPointsForwardAtTargetWithUpKept) {
  Scene scene;
  Transform& t = scene.CreateObject("camera").transform();
  t.SetPosition({0, 2, -5});
  t.LookAt({0, 2, 5});
  ExpectNear(t.forward(), {0, 0, 1});
  t.LookAt({5, 2, -5});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
  t.LookAt({0, -10, -5});  // straight down: still a valid rotation
  // The view runs along the vertical here, so up cannot settle the roll; only forward is checked.
  ExpectNear(t.forward(), {0, -1, 0});
}

TEST(Transform, MirroredObjectSwapsSidesOnly) {
  Scene scene;
  GameObject& rider = scene.CreateObject("rider");
  rider.transform().SetLocalScale({-1, 1, 1});
  GameObject& hand = rider.AddChild("hand");
  hand.transform().SetLocalPosition({0.5f, 1, 0.2f});
  ExpectNear(hand.transform().position(), {-0.5f, 1, 0.2f});
  ExpectNear(rider.transform().forward(), {0, 0, 1});
  // One negative scale axis flips handedness, which shows as a negative determinant.
  EXPECT_LT(glm::determinant(glm::mat3(rider.transform().localToWorldMatrix())), 0.0f);
  ExpectNear(rider.transform().InverseTransformPoint({-0.5f, 1, 0.2f}), {0.5f, 1, 0.2f});
}

}  // namespace
}  // namespace kt
