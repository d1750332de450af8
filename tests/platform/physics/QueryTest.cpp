/*
 * Places boxes, balls and meshes through the physics fixture, then casts rays and spheres at them
 * and compares the collider, point, normal and distance with values worked out by hand. The
 * ground's surface lies at y 0, and a default box reaches 0.5 from its centre. Many checks move or
 * rescale an object and query at once, with no step between, so queries have to pick up transform
 * changes themselves. One hit is reused through a test, so its fields are read only after a query
 * that succeeded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Layers.h"
#include "support/TestSupport.h"

namespace kt::test {
namespace {

using QueryTest = PhysicsFixture;

// Compares each component by itself, so a failure names the axis. The tolerance can be widened
// where a swept shape gives a less exact normal.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(QueryTest, RaycastFindsTheClosestSurface) {
  GameObject& ground = Ground();
  GameObject& box = Box("box", {0.0f, 1.0f, 0.0f});
  RaycastHit hit;
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &box);
  EXPECT_EQ(hit.collider, box.GetComponent<Collider>());
  // The box's top is at 1 + 0.5 = 1.5, and 5 - 1.5 = 3.5.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  ExpectVec(hit.point, {0.0f, 1.5f, 0.0f});
  ExpectVec(hit.normal, {0.0f, 1.0f, 0.0f});

  // The direction is ten units long, yet the distance expected is 5 and not 0.5: it is measured in
  // world units, whatever the direction's length.
  ASSERT_TRUE(physics.Raycast({3.0f, 5.0f, 0.0f}, {0.0f, -10.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &ground);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  EXPECT_EQ(hit.collider->tag(), "Ground");

  // The ground is 5 below the start, one more than the length of 4.
  EXPECT_FALSE(physics.Raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit, 4.0f)) << "beyond the length";
  EXPECT_FALSE(physics.Raycast({3.0f, 5.0f, 0.0f}, glm::vec3(0.0f), hit)) << "no direction";
  EXPECT_FALSE(physics.Raycast({3.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, hit)) << "nothing above";

  // A probe that starts inside a collider (a rider's own body) sees what lies beyond it.
  ASSERT_TRUE(RayDown({0.0f, 1.2f, 0.0f}, hit));
  // The start at 1.2 is inside the box, which spans 0.5 to 1.5, so the ground 1.2 below is the
  // answer.
  EXPECT_EQ(hit.gameObject(), &ground);
  EXPECT_NEAR(hit.distance, 1.2f, 1e-3f);

  // Far away and unbounded, the distances stay exact.
  ASSERT_TRUE(physics.Raycast({0.0f, 2000.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
  EXPECT_NEAR(hit.distance, 1998.5f, 1e-3f);
}

// A collider scaled or placed beyond what the physics handles stays out of the world instead of wrecking
// its trees; the others are found as ever.
TEST_F(QueryTest, AColliderBeyondReachStaysOutOfTheWorld) {
  Ground();
  // Box i stands at x = i - 10, so the ray at x 2 further down should meet box12.
  for (int i = 0; i < 20; ++i) Box("box" + std::to_string(i), {float(i) - 10.0f, 3.0f, 8.0f});
  GameObject& huge = Box("huge", {0.0f, 1.0f, 0.0f});
  huge.transform().SetLocalScale(glm::vec3(1e30f));
  // Just under the largest float, about 3.403e38: the position is still finite, but squaring it
  // would overflow.
  Box("far", {3.4e38f, 1.0f, 3.4e38f});
  Step(30);
  RaycastHit hit;
  // Scaled by 1e30, the huge box would enclose this ray if it were in the world.
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "ground");
  ASSERT_TRUE(RayDown({2.0f, 5.0f, 8.0f}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "box12");

  // Moved far away after it was placed, a collider leaves the world too.
  GameObject& moved = Box("moved", {0.0f, 1.0f, -5.0f});
  // The box is stepped once at its ordinary place first, so the move below takes out a collider
  // that was already in use.
  Step();
  moved.transform().SetPosition({1e37f, 0.0f, 0.0f});
  Step(30);
  ASSERT_TRUE(RayDown({0.0f, 5.0f, -5.0f}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "ground");
}

TEST_F(QueryTest, RaycastAllReturnsEveryColliderAlongTheRayNearestFirst) {
  // Created far, near, middle, so that neither the order of creation nor its reverse passes for
  // nearest first.
  GameObject& far = Box("far", {6.0f, 0.0f, 0.0f});
  GameObject& near = Box("near", {2.0f, 0.0f, 0.0f});
  GameObject& middle = Box("middle", {4.0f, 0.0f, 0.0f});
  std::vector<RaycastHit> hits;
  // An assertion, since the loop below indexes three hits.
  ASSERT_EQ(physics.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hits), 3);
  const GameObject* order[] = {&near, &middle, &far};
  for (int i = 0; i < 3; ++i) {
    // The trace adds the index to failures, which ExpectVec would otherwise report only at its own
    // lines.
    SCOPED_TRACE(i);
    EXPECT_EQ(hits[i].gameObject(), order[i]);
    EXPECT_NEAR(hits[i].distance, 1.5f + 2.0f * i, 1e-3f);
    ExpectVec(hits[i].point, {1.5f + 2.0f * i, 0.0f, 0.0f});
    ExpectVec(hits[i].normal, {-1.0f, 0.0f, 0.0f});
  }
  // The near faces are at 1.5, 3.5 and 5.5, so a length of 4 reaches the first two.
  EXPECT_EQ(physics.RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hits, 4.0f), 2);
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_EQ(physics.RaycastAll({0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, hits), 0);
  // The two hits of the call before are gone: the list is replaced, not added to, even when
  // nothing is found.
  EXPECT_TRUE(hits.empty());
}

TEST_F(QueryTest, FiltersChooseLayersAndTriggers) {
  Ground();
  GameObject& trigger = Box("gate", {0.0f, 1.0f, 0.0f});
  trigger.GetComponent<BoxCollider>()->SetTrigger(true);
  GameObject& gizmo = Box("colMoveY", {0.0f, 3.0f, 0.0f});
  gizmo.SetLayer(LayerIndex("TransparentFX"));
  RaycastHit hit;
  // Every layer's bit except the gizmo's.
  const unsigned noGizmo = kAllLayers & ~LayerBit(LayerIndex("TransparentFX"));

  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &gizmo);
  // With the gizmo's layer masked out, the ray goes on through the gate, a trigger, to the ground.
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit, {noGizmo}));
  EXPECT_EQ(hit.gameObject()->name(), "ground") << "triggers are skipped unless asked for";
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit, {noGizmo, QueryTriggers::Collide}));
  EXPECT_EQ(hit.gameObject(), &trigger);

  std::vector<RaycastHit> hits;
  // The gizmo and the ground; the gate makes the third once triggers are asked for.
  EXPECT_EQ(physics.RaycastAll({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hits), 2);
  EXPECT_EQ(physics.RaycastAll({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hits, kInfinity,
                               {kAllLayers, QueryTriggers::Collide}),
            3);
  EXPECT_TRUE(physics.SphereCast({0.0f, 5.0f, 0.0f}, 0.2f, {0.0f, -1.0f, 0.0f}, hit, kInfinity, {noGizmo}));
  EXPECT_EQ(hit.gameObject()->name(), "ground");
}

TEST_F(QueryTest, RaysSeeStaticCollidersMovedTurnedAndRescaledAtRunTime) {
  GameObject& jib = Box("jib", {0.0f, 0.0f, 0.0f});
  RaycastHit hit;
  // At x 1.2 the ray passes the unit box, whose side is at 0.5, but meets it once a scale of 3
  // moves that side to 1.5.
  const glm::vec3 beside(1.2f, 5.0f, 0.0f);
  EXPECT_FALSE(RayDown(beside, hit));

  jib.transform().SetLocalScale({3.0f, 2.0f, 1.0f});
  ASSERT_TRUE(RayDown(beside, hit));
  ExpectVec(hit.point, {1.2f, 1.0f, 0.0f});

  jib.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // the long side now runs along z
  // After the quarter turn the box reaches 0.5 along x and 1.5 along z, so the 1.2 offset misses
  // on one axis and hits on the other.
  EXPECT_FALSE(RayDown(beside, hit));
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 1.2f}, hit));

  jib.transform().SetPosition({20.0f, 0.0f, 0.0f});
  EXPECT_FALSE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  ASSERT_TRUE(RayDown({20.0f, 5.0f, 1.2f}, hit));

  // Moving a parent moves the collider too.
  GameObject& section = scene.CreateObject("section");
  GameObject& part = Box("part", {0.0f, 0.0f, 0.0f});
  part.SetParent(&section);
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &part);
  // Only the parent is moved; the part keeps its local position and still has to be found at x
  // -10.
  section.transform().SetPosition({-10.0f, 0.0f, 0.0f});
  ASSERT_TRUE(RayDown({-10.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &part);

  // A negative scale mirrors an off-centre shape.
  GameObject& mirrored = scene.CreateObject("mirrored");
  mirrored.transform().SetPosition({0.0f, 0.0f, -20.0f});
  mirrored.AddComponent<BoxCollider>().SetCenter({1.0f, 0.0f, 0.0f});
  mirrored.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  // The centre at local x 1 is multiplied by the scale of -1 and lands at world x -1.
  ASSERT_TRUE(RayDown({-1.0f, 5.0f, -20.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &mirrored);
  EXPECT_FALSE(RayDown({1.0f, 5.0f, -20.0f}, hit));

  // Scaled to nothing, it is a sliver, not a crash.
  jib.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(RayDown({20.0f, 5.0f, 1.2f}, hit));
  // The simulation also has to run with the flattened collider in it.
  Step();
}

TEST_F(QueryTest, SphereCastFindsTheFirstColliderTheSphereTouches) {
  Ground();
  GameObject& step = Box("step", {0.0f, 0.25f, 4.0f}, {2.0f, 0.5f, 1.0f});
  RaycastHit hit;
  ASSERT_TRUE(physics.SphereCast({0.0f, 5.0f, 0.0f}, 0.5f, {0.0f, -1.0f, 0.0f}, hit));
  // The sphere stops with its centre one radius above the ground: 5 - 0.5 = 4.5. The distance is
  // the centre's travel, while the point is where the surfaces touch.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ExpectVec(hit.point, {0.0f, 0.0f, 0.0f});
  ExpectVec(hit.normal, {0.0f, 1.0f, 0.0f});

  // Forward along the ground: a ray at this height passes over the step, the sphere catches it.
  const glm::vec3 from(0.0f, 0.9f, 0.0f);
  EXPECT_FALSE(physics.Raycast(from, {0.0f, 0.0f, 1.0f}, hit, 10.0f));
  ASSERT_TRUE(physics.SphereCast(from, 0.8f, {0.0f, 0.0f, 1.0f}, hit, 10.0f));
  EXPECT_EQ(hit.gameObject(), &step);
  // The step's upper edge is at y 0.5, z 3.5. The centre is 0.4 above it, so a radius of 0.8
  // touches at sqrt(0.64 - 0.16), about 0.69, before the edge: near 2.81.
  EXPECT_GT(hit.distance, 2.5f);
  EXPECT_LT(hit.distance, 3.5f);
  EXPECT_FALSE(physics.SphereCast(from, 0.8f, {0.0f, 0.0f, 1.0f}, hit, 2.0f));

  // A sphere that starts overlapping a collider ignores it (the caster's own body).
  GameObject& self = Box("self", {0.0f, 3.0f, 0.0f});
  ASSERT_TRUE(physics.SphereCast({0.0f, 3.0f, 0.0f}, 0.4f, {0.0f, -1.0f, 0.0f}, hit));
  EXPECT_NE(hit.gameObject(), &self);
  // The box around the start is passed over, and the centre comes to rest at 0.4 above the ground:
  // 3 - 0.4 = 2.6.
  EXPECT_NEAR(hit.distance, 2.6f, 1e-3f);
}

TEST_F(QueryTest, MeshCollidersFollowTheirScaleIncludingTheNormal) {
  // A 45° ramp rising along +z, one unit long and wide.
  const std::vector<glm::vec3> vertices = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 1}, {-0.5f, 1, 1}};
  // The winding makes both triangles face up and back, along (0, 1, -1).
  const std::vector<std::uint32_t> indices = {0, 2, 1, 0, 3, 2};
  GameObject& ramp = scene.CreateObject("ramp");
  auto& mesh = ramp.AddComponent<MeshCollider>();
  mesh.SetMesh(vertices, indices);
  EXPECT_EQ(mesh.triangleCount(), 2u);
  RaycastHit hit;
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.5f}, hit));
  ExpectVec(hit.point, {0.0f, 0.5f, 0.5f});
  ExpectVec(hit.normal, glm::normalize(glm::vec3(0.0f, 1.0f, -1.0f)));

  ramp.transform().SetLocalScale({1.0f, 2.0f, 1.0f});  // twice as steep
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.5f}, hit));
  ExpectVec(hit.point, {0.0f, 1.0f, 0.5f});
  // A normal is divided by the scale, not multiplied: (0, 1, -1) becomes (0, 0.5, -1), which
  // points along (0, 1, -2). Multiplying would give (0, 2, -1).
  ExpectVec(hit.normal, glm::normalize(glm::vec3(0.0f, 1.0f, -2.0f)));
  // The swept sphere agrees.
  ASSERT_TRUE(physics.SphereCast({0.0f, 5.0f, 0.5f}, 0.01f, {0.0f, -1.0f, 0.0f}, hit));
  ExpectVec(hit.normal, glm::normalize(glm::vec3(0.0f, 1.0f, -2.0f)), 1e-2f);

  ramp.transform().SetLocalScale({1.0f, 1.0f, -1.0f});  // mirrored: now it rises along -z
  // Mirroring one axis reverses the triangles' winding, but a ray from above must still find the
  // surface, with its normal pointing up.
  ASSERT_TRUE(RayDown({0.0f, 5.0f, -0.25f}, hit));
  ExpectVec(hit.point, {0.0f, 0.25f, -0.25f});
  ExpectVec(hit.normal, glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f)));
  EXPECT_FALSE(RayDown({0.0f, 5.0f, 0.5f}, hit));

  // A ball comes to rest on a mesh floor; copies of the object share the mesh.
  GameObject floor("floor");
  floor.AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  // The floor is built outside the scene as a pattern; this copy at x 30 is what the ball lands
  // on.
  GameObject& placed = scene.Instantiate(floor, {30.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  GameObject& ball = Ball("ball", {30.0f, 3.0f, 0.0f});
  Step(150);
  // The ball's radius is 0.5, so at rest its centre is that far above the floor at y 0.
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(placed.GetComponent<MeshCollider>()->triangleCount(), 2u);

  // Broken index lists lose only their broken triangles.
  LogCapture log;
  GameObject& broken = scene.CreateObject("broken");
  auto& brokenMesh = broken.AddComponent<MeshCollider>();
  // The first triple is good, the second names vertex 9 of only four, and the last two indices are
  // too few for a triangle. The log counts the bad triple alone.
  brokenMesh.SetMesh(vertices, {0, 2, 1, 0, 3, 9, 1, 2});
  EXPECT_EQ(brokenMesh.triangleCount(), 1u);
  EXPECT_TRUE(log.Contains("dropped 1 triangles"));
  // An empty list clears the triangle kept before, and the step below runs with an empty mesh.
  brokenMesh.SetMesh(vertices, {});
  EXPECT_EQ(brokenMesh.triangleCount(), 0u);
  Step();
}

TEST_F(QueryTest, BoundsFollowPoseAndScale) {
  GameObject& jib = Box("jib", {1.0f, 2.0f, 3.0f}, {2.0f, 1.0f, 4.0f});
  auto& box = *jib.GetComponent<BoxCollider>();
  jib.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  // Doubled, the 2 by 1 by 4 box measures 4 by 2 by 8, so it reaches 2, 1 and 4 either way from
  // (1, 2, 3).
  ExpectVec(box.bounds().min, {-1.0f, 1.0f, -1.0f});
  ExpectVec(box.bounds().max, {3.0f, 3.0f, 7.0f});
  jib.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  // The quarter turn about y swaps the x and z sizes.
  ExpectVec(box.bounds().size(), {8.0f, 2.0f, 4.0f});
  box.SetEnabled(false);
  // A disabled collider gives an empty box at its object's position, not the last bounds it had.
  EXPECT_EQ(box.bounds().size(), glm::vec3(0.0f));
  EXPECT_EQ(box.bounds().center(), jib.transform().position());

  GameObject& ball = Ball("ball", {0.0f, 10.0f, 0.0f});
  ball.GetComponent<SphereCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
  // The centre's offset of 1 is added to the object's height of 10.
  ExpectVec(ball.GetComponent<Collider>()->bounds().center(), {0.0f, 11.0f, 0.0f});
  ExpectVec(ball.GetComponent<Collider>()->bounds().size(), {1.0f, 1.0f, 1.0f});
}

TEST_F(QueryTest, RaysMeetBodiesWhereTheLastStepLeftThem) {
  GameObject& ball = Ball("ball", {0.0f, 10.0f, 0.0f});
  ball.GetComponent<Rigidbody>()->SetVelocity({0.0f, -50.0f, 0.0f});
  Step(5);  // 5 m down
  RaycastHit hit;
  ASSERT_TRUE(RayDown({0.0f, 20.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &ball);
  // Compared with the ball's own position and not a fixed height, since gravity may add to the 5
  // m. The ray meets the top, one radius above the centre.
  EXPECT_NEAR(hit.point.y, ball.transform().position().y + 0.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody(), ball.GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace kt::test
