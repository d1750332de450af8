#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/PhysicsFixture.h"

namespace kt::test {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, BodiesDroppedFromHeightComeToRestOnTheGroundBox) {
  struct Case {
    const char* shape;
    std::function<void(GameObject&)> addCollider;
    float restHeight;  // of the object's origin
  };
  const Case cases[] = {
      {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(0.5f); }, 0.5f},
      {"box",
       [](GameObject& o) {
         o.AddComponent<BoxCollider>().SetSize({1.0f, 0.6f, 1.0f});
       },
       0.3f},
      {"capsule lying",
       [](GameObject& o) {
         auto& c = o.AddComponent<CapsuleCollider>();
         c.SetRadius(0.3f);
         c.SetDirection(CapsuleCollider::Direction::Z);
       },
       0.3f},
      // The shape sits above the origin, as a rider's collider sits above its feet.
      {"raised sphere",
       [](GameObject& o) {
         auto& s = o.AddComponent<SphereCollider>();
         s.SetCenter({0.0f, 0.5f, 0.0f});
       },
       0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Scene own;
    own.System<PhysicsWorld>();
    GameObject& ground = own.CreateObject("ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    GameObject& body = own.CreateObject(c.shape);
    body.transform().SetPosition({0.0f, 8.0f, 0.0f});
    c.addCollider(body);
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetMass(60.0f);
    float lowest = 8.0f;
    for (int i = 0; i < 250; ++i) {
      own.Tick(Time::kFixedDeltaTime);
      own.EndFrame();
      lowest = std::min(lowest, body.transform().position().y);
    }
    EXPECT_NEAR(body.transform().position().y, c.restHeight, 0.02f);
    // At 12.5 m/s a body covers 0.25 per step: it may dip that far on impact, never through the box.
    EXPECT_GT(lowest, c.restHeight - 0.3f) << "sank into the ground on impact";
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 1e-3f);
  }
}

TEST_F(RigidbodyTest, AddForceIsAContinuousForceForOneStep) {
  GameObject& o = Ball("rider", {0.0f, 10.0f, 0.0f}, 0.5f, 60.0f);
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  Step();
  rb.AddForce({0.0f, 18000.0f, 0.0f});  // 18000 N / 60 kg × 0.02 s = 6 m/s
  Step();
  EXPECT_NEAR(rb.velocity().y, 6.0f, 1e-4f);
  Step();
  EXPECT_NEAR(rb.velocity().y, 6.0f, 1e-4f) << "the force lasts one step only";

  // Forces of one step add up; gravity adds its own share.
  rb.SetUseGravity(true);
  rb.SetVelocity(glm::vec3(0.0f));
  rb.AddForce({0.0f, 9000.0f, 0.0f});
  rb.AddForce({0.0f, 9000.0f, 0.0f});
  Step();
  EXPECT_NEAR(rb.velocity().y, 6.0f - 9.81f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, VelocityDragAndGravitySettingsShapeTheMotion) {
  GameObject& o = Ball("ball", {0.0f, 10.0f, 0.0f});
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({3.0f, 0.0f, 0.0f});
  Step();
  EXPECT_NEAR(o.transform().position().x, 0.06f, 1e-5f);
  EXPECT_FLOAT_EQ(o.transform().position().y, 10.0f);

  rb.SetDrag(1.0f);
  Step();
  EXPECT_NEAR(rb.velocity().x, 3.0f / (1.0f + 1.0f * 0.02f), 1e-4f);

  // Kinematic: no gravity, no drift; it follows its object.
  rb.SetUseGravity(true);
  rb.SetKinematic(true);
  o.transform().SetPosition({5.0f, 5.0f, 5.0f});
  Step(10);
  EXPECT_EQ(o.transform().position(), glm::vec3(5.0f, 5.0f, 5.0f));

  // Back to dynamic, it falls from where it was put, starting at rest.
  rb.SetKinematic(false);
  Step();
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, MovingTheObjectBetweenStepsKeepsTheVelocity) {
  GameObject& o = Ball("rider", {0.0f, 10.0f, 0.0f});
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({0.0f, 0.0f, 5.0f});
  Step();
  o.transform().SetPosition({-100.0f, 3.0f, 0.0f});  // a warp
  Step();
  EXPECT_NEAR(o.transform().position().x, -100.0f, 1e-4f);
  EXPECT_NEAR(o.transform().position().z, 0.1f, 1e-4f);
  EXPECT_NEAR(rb.velocity().z, 5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, FrozenRotationLeavesTheOrientationToTheGame) {
  Ground();
  // A box landing on one edge would tip over; frozen, it keeps the tilt the game gave it.
  GameObject& o = scene.CreateObject("rider");
  o.transform().SetPosition({0.0f, 2.0f, 0.0f});
  o.AddComponent<BoxCollider>().SetSize({1.0f, 0.2f, 2.0f});
  auto& rb = o.AddComponent<Rigidbody>();
  rb.SetFreezeRotation(true);
  const glm::quat tilt = Transform::FromEuler({30.0f, 45.0f, 0.0f});
  o.transform().SetRotation(tilt);
  rb.SetAngularVelocity({0.0f, 5.0f, 0.0f});
  Step(100);
  EXPECT_EQ(o.transform().rotation(), tilt);
  EXPECT_EQ(rb.angularVelocity(), glm::vec3(0.0f));

  // The game turns it every step; the body goes along and still rests on the ground.
  for (int i = 0; i < 20; ++i) {
    o.transform().Rotate({0.0f, 1.0f, 0.0f}, 3.0f, Transform::Space::World);
    Step();
  }
  EXPECT_NEAR(Transform::ToEuler(o.transform().rotation()).y, 105.0f, 1e-2f);
  EXPECT_NEAR(o.transform().position().y, 0.0f, 0.6f);
  EXPECT_GT(o.transform().position().y, 0.0f);

  // Unfrozen, contacts turn it again.
  GameObject& free = scene.CreateObject("plank");
  free.transform().SetPosition({5.0f, 2.0f, 0.0f});
  free.transform().SetRotation(tilt);
  free.AddComponent<BoxCollider>().SetSize({1.0f, 0.2f, 2.0f});
  free.AddComponent<Rigidbody>();
  Step(100);
  EXPECT_NE(free.transform().rotation(), tilt);
}

TEST_F(RigidbodyTest, SeveralCollidersMakeOneBody) {
  Ground();
  // A ball with a flat box hanging below it on a child: the box lands first.
  GameObject& o = Ball("rider", {0.0f, 3.0f, 0.0f});
  GameObject& board = o.AddChild("board");
  board.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  board.AddComponent<BoxCollider>().SetSize({0.5f, 0.2f, 1.6f});
  Step(200);
  EXPECT_NEAR(o.transform().position().y, 1.1f, 0.02f);
  EXPECT_NEAR(board.transform().position().y, 0.1f, 0.02f);

  RaycastHit hit;
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.6f}, hit));
  EXPECT_EQ(hit.gameObject(), &board);
  EXPECT_EQ(hit.rigidbody(), o.GetComponent<Rigidbody>());
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
  EXPECT_EQ(hit.gameObject(), &o);

  // Without its body the colliders stay where they are, as static ones.
  o.GetComponent<Rigidbody>()->SetEnabled(false);
  const glm::vec3 where = o.transform().position();
  Step(20);
  EXPECT_EQ(o.transform().position(), where);
  ASSERT_TRUE(RayDown({0.0f, 5.0f, 0.6f}, hit));
  EXPECT_EQ(hit.gameObject(), &board);
  EXPECT_EQ(hit.rigidbody(), nullptr);

  // Back on, lifted, deactivated for a while and woken again: it drops and lands as before.
  o.GetComponent<Rigidbody>()->SetEnabled(true);
  o.transform().SetPosition({0.0f, 3.0f, 0.0f});
  o.SetActive(false);
  Step(20);
  EXPECT_EQ(o.transform().position().y, 3.0f);
  o.SetActive(true);
  Step(200);
  EXPECT_NEAR(o.transform().position().y, 1.1f, 0.02f);
}

TEST_F(RigidbodyTest, ABrokenPoseFromTheGameIsNotTakenOver) {
  Ground();
  GameObject& o = Ball("rider", {0.0f, 0.5f, 0.0f});
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetFreezeRotation(true);
  const glm::quat heading = Transform::FromEuler({0.0f, 30.0f, 0.0f});
  o.transform().SetRotation(heading);
  rb.SetVelocity({0.0f, 0.0f, 2.0f});
  Step();
  // A heading gone infinite gives a rotation of NaNs.
  const float nan = std::nanf("");
  o.transform().SetRotation(glm::quat(nan, nan, nan, nan));
  Step(5);
  EXPECT_GT(std::abs(glm::dot(o.transform().rotation(), heading)), 1.0f - 1e-6f) << "the last good one is put back";
  EXPECT_GT(o.transform().position().z, 0.1f) << "and it rolls on";
  EXPECT_LT(o.transform().position().z, 0.3f);
  RaycastHit hit;
  EXPECT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
}

TEST_F(RigidbodyTest, SameSceneAndInputsGiveTheSameTrajectory) {
  auto run = [](std::vector<glm::vec3>& path) {
    Scene own;
    own.System<PhysicsWorld>();
    GameObject& ground = own.CreateObject("ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
      GameObject& o = own.CreateObject("ball");
      o.transform().SetPosition({0.3f * i, 1.0f + 1.1f * i, 0.2f * i});
      o.AddComponent<SphereCollider>().SetRadius(0.5f);
      bodies.push_back(&o.AddComponent<Rigidbody>());
      bodies.back()->SetVelocity({1.0f - 0.4f * i, 0.0f, 0.5f});
    }
    for (int step = 0; step < 150; ++step) {
      if (step % 10 == 0) bodies[step / 10 % bodies.size()]->AddForce({300.0f, 500.0f, -200.0f});
      own.Tick(Time::kFixedDeltaTime);
      own.EndFrame();
      for (Rigidbody* b : bodies) path.push_back(b->transform().position());
    }
  };
  std::vector<glm::vec3> first, second;
  run(first);
  run(second);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "diverged at sample " << i;
}

TEST_F(RigidbodyTest, InstantiatedTemplatesBecomeIndependentBodies) {
  Ground();
  GameObject rider("SkaterPeer");
  rider.AddComponent<SphereCollider>().SetRadius(0.5f);
  rider.AddComponent<Rigidbody>().SetMass(60.0f);
  GameObject& a = scene.Instantiate(rider, {0.0f, 4.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  GameObject& b = scene.Instantiate(rider, {3.0f, 8.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  a.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 1.0f});
  Step(200);
  EXPECT_NEAR(a.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
  EXPECT_GT(a.transform().position().z, 0.5f);
  EXPECT_NEAR(b.transform().position().z, 0.0f, 1e-3f);
  EXPECT_EQ(rider.transform().position(), glm::vec3(0.0f)) << "the template itself never moves";
}

}  // namespace
}  // namespace kt::test

namespace kt::test {
namespace {

// Balls that cannot turn slide on the ground: averaged friction brakes a frictionless one, taking the
// smaller friction lets it keep its speed.
TEST_F(RigidbodyTest, FrictionCombineMinimumLetsAFrictionlessSliderKeepItsSpeed) {
  Ground();
  auto slider = [&](const char* name, float x, Collider::FrictionCombine combine) -> Rigidbody& {
    GameObject& o = Ball(name, {x, 0.5f, -10.0f});
    auto* sphere = o.GetComponent<SphereCollider>();
    sphere->SetFriction(0.0f);
    sphere->SetFrictionCombine(combine);
    Rigidbody& body = *o.GetComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    return body;
  };
  Rigidbody& averaged = slider("averaged", -5.0f, Collider::FrictionCombine::Average);
  Rigidbody& smaller = slider("smaller", 5.0f, Collider::FrictionCombine::Minimum);
  Step(10);
  averaged.SetVelocity({0.0f, 0.0f, 10.0f});
  smaller.SetVelocity({0.0f, 0.0f, 10.0f});
  Step(50);
  EXPECT_LT(averaged.velocity().z, 8.0f);
  EXPECT_NEAR(smaller.velocity().z, 10.0f, 0.01f);
}

}  // namespace
}  // namespace kt::test
