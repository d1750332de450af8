#include "RiderFixture.h"
#include "platform/physics/SphereCollider.h"
#include "skater/CenterCol.h"
#include "skater/NoseTailCol.h"
#include "skater/PenetrateGuard.h"
#include "skater/SkaterFootColliders.h"
#include "skater/SkaterRun.h"
#include "skater/UnderCol.h"
#include "skater/WarpCol.h"

class SensorTest : public RiderTest {
 protected:
  template <class T>
  T& Sensor(const char* child) {
    return *rider->gameObject().FindChild(child)->GetComponent<T>();
  }
  kt::GameObject& Trigger(const std::string& name, const std::string& tag, const glm::vec3& at, const glm::vec3& size) {
    kt::GameObject& o = Box(name, tag, at, size);
    o.GetComponent<kt::BoxCollider>()->SetTrigger(true);
    return o;
  }
  kt::Collider& ColliderOf(kt::GameObject& o) { return *o.GetComponent<kt::Collider>(); }
};

// A rider in the air whose landing sphere brushes the floor lands at once; one resting on the floor in
// IDLE is never made to land, however long it stays there.
TEST_F(SensorTest, LandingSphereLandsARiderInTheAirOnly) {
  Step(60);
  EXPECT_TRUE(events.empty());

  rider->transform().SetPosition({0.0f, 1.0f, 0.0f});
  rider->skst->ToState(State::AIR, true);
  Step();
  ASSERT_TRUE(events.empty());
  // Hovering 4 cm up, not moving: the air step's probes see nothing to land on, the sphere does.
  rider->transform().SetPosition({0.0f, 0.04f, 0.0f});
  SetVelocity(glm::vec3(0.0f));
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"landing"});
}

// While the landing sphere stays in contact it checks every 11th report.
TEST_F(SensorTest, LandingSphereChecksEveryEleventhStay) {
  auto& under = Sensor<UnderCol>("UnderOfBalance");
  rider->skst->ToState(State::OLLIE, true);
  under.frameSpan = 0;
  for (int i = 0; i < 10; ++i) under.OnTriggerStay(ColliderOf(*ground));
  EXPECT_TRUE(events.empty());
  under.OnTriggerStay(ColliderOf(*ground));
  EXPECT_EQ(events, std::vector<std::string>{"landing"});
  EXPECT_EQ(under.frameSpan, 0);
}

// A nose touch of a grindable edge is remembered for a second, even when the touch ends sooner.
TEST_F(SensorTest, NoseRemembersARailTouchForASecond) {
  auto& nose = Sensor<NoseTailCol>("colNose");
  kt::GameObject& edge = Trigger("edge", "GrindCollider", {0.0f, 0.1f, 0.4f}, {1.0f, 0.1f, 0.1f});
  Step();
  ASSERT_TRUE(nose.IsTouched);
  edge.SetActive(false);
  Step(45);
  EXPECT_TRUE(nose.IsTouched);
  Step(10);
  EXPECT_FALSE(nose.IsTouched);
  // Other things do not count.
  Trigger("plain", "Jib", {0.0f, 0.1f, 0.4f}, {1.0f, 0.1f, 0.1f});
  Step();
  EXPECT_FALSE(nose.IsTouched);
}

// Rolling into the side of a jib sets the rider back by 0.2 and stops it before its wheels hit.
TEST_F(SensorTest, GuardSetsTheRiderBackFromAJib) {
  Box("box", "Jib", {0.0f, 1.0f, 6.0f}, {4.0f, 2.0f, 2.0f});
  SetVelocity({0.0f, 0.0f, 5.0f});
  ASSERT_TRUE(StepUntil([&] { return speed() < 0.1f; }, 100));
  // Stopped clear of the box's face at z = 5 (the body sphere reaches 0.35 ahead).
  EXPECT_LT(position().z, 5.0f - 0.35f);
  EXPECT_GT(position().z, 4.0f);
}

TEST_F(SensorTest, GuardLeavesALyingRiderAloneAndKeepsAWalkersSpeed) {
  auto& guard = Sensor<PenetrateGuard>("penetrateGuard");
  kt::GameObject& box = Box("box", "JibChild", {0.0f, 1.0f, 20.0f}, {4.0f, 2.0f, 2.0f});
  const glm::vec3 v{0.0f, 0.0f, 3.0f};

  rider->skst->ToState(State::COFFIN, true);
  SetVelocity(v);
  const glm::vec3 start = position();
  guard.OnTriggerEnter(ColliderOf(box));
  EXPECT_EQ(position(), start);
  EXPECT_EQ(rider->Rigi->velocity(), v);

  rider->skst->ToState(State::RUNWAIT, true);
  rider->skrun->OnRun = true;
  guard.OnTriggerStay(ColliderOf(box));
  EXPECT_NEAR(position().z, start.z - 0.2f, 1e-5f);
  EXPECT_EQ(rider->Rigi->velocity(), v);
  rider->skrun->OnRun = false;

  // The floor is no jib.
  rider->skst->ToState(State::IDLE, true);
  guard.OnTriggerStay(ColliderOf(*ground));
  EXPECT_EQ(rider->Rigi->velocity(), v);
}

// The guard steps a rider back level with the ground, however the board is pitched on a ramp: pushing it
// along a nose-up forward would press it down into the ground, step after step, while the jib is touched.
TEST_F(SensorTest, GuardStepsARiderBackLevelHoweverItIsPitched) {
  auto& guard = Sensor<PenetrateGuard>("penetrateGuard");
  kt::GameObject& box = Box("hip", "Jib", {0.0f, 1.0f, 20.0f}, {4.0f, 2.0f, 2.0f});
  for (const float pitch : {-25.0f, 25.0f}) {
    SCOPED_TRACE(pitch);
    rider->skst->ToState(State::OLLIE, true);
    rider->transform().SetPosition({0.0f, 0.3f, 0.0f});
    rider->transform().SetEulerAngles({pitch, 0.0f, 0.0f});
    ASSERT_GT(std::abs(rider->transform().forward().y), 0.4f);
    SetVelocity({0.0f, 0.0f, 5.0f});
    for (int step = 0; step < 5; ++step) guard.OnTriggerStay(ColliderOf(box));
    EXPECT_NEAR(position().y, 0.3f, 1e-5f);
    EXPECT_NEAR(position().z, -1.0f, 1e-4f);
    EXPECT_EQ(rider->Rigi->velocity(), glm::vec3(0.0f));
  }
}

// A tilted rider touching down in a jump falls; one that is not jumping is lifted clear instead.
TEST_F(SensorTest, BalanceSensorFellsATiltedJumper) {
  auto& center = Sensor<CenterCol>("CenterOfBalance");
  rider->transform().SetEulerAngles({0.0f, 0.0f, 80.0f});
  rider->transform().SetPosition({0.0f, 0.2f, 0.0f});
  rider->skst->ToState(State::AIR, true);
  center.OnTriggerEnter(ColliderOf(*ground));
  EXPECT_GT(position().y, 0.4f);
  EXPECT_EQ(state(), State::AIR);

  rider->transform().SetPosition({0.0f, 0.2f, 0.0f});
  rider->skst->ToState(State::OLLIE, true);
  center.OnTriggerEnter(ColliderOf(*ground));
  EXPECT_EQ(state(), State::FALLOVER);
  EXPECT_GT(rider->transform().up().y, 0.99f);  // laid on the ground
  EXPECT_EQ(events, std::vector<std::string>{"fall"});

  // Upright, nothing happens.
  rider->skst->ToState(State::OLLIE, true);
  center.OnTriggerEnter(ColliderOf(*ground));
  EXPECT_EQ(state(), State::OLLIE);
}

TEST_F(SensorTest, FootAreasFollowTheFloor) {
  auto& feet = *rider->GetComponent<SkaterFootColliders>();
  EXPECT_EQ(feet.GetFootNum(), 5);
  Ollie(10);
  Step(20);
  EXPECT_EQ(feet.GetFootNum(), 0);
  EXPECT_FALSE(feet.IsFoot(SkaterFootColliders::FootArea::FRONTLEFT));
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 200));
  EXPECT_EQ(feet.GetFootNum(), 5);
}

// Two linked gates: entering one warps to the other, which does nothing while the 4 s lock runs; each
// gate left takes 2 s off the lock.
TEST_F(SensorTest, WarpGatesLockAfterAWarp) {
  kt::GameObject& a = Trigger("gateA", "Jib", {0.0f, 1.0f, 3.0f}, {3.0f, 2.0f, 0.5f});
  kt::GameObject& b = Trigger("gateB", "Jib", {50.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 0.5f});
  a.AddComponent<WarpCol>().ToWarp = &b;
  b.AddComponent<WarpCol>().ToWarp = &a;
  SetVelocity({0.0f, 0.0f, 5.0f});
  ASSERT_TRUE(StepUntil([&] { return position().x > 40.0f; }, 100));
  EXPECT_NEAR(position().x, 50.0f, 1e-3f);
  const float lock = rider->TimeBufWarp;
  EXPECT_GT(lock, 3.9f);
  Step();  // gate A is left at once
  EXPECT_NEAR(rider->TimeBufWarp, lock - 2.0f - kt::Time::kFixedDeltaTime, 1e-4f);
  Step(20);  // riding out of gate B and away; the count stops once the lock is over
  EXPECT_NEAR(position().x, 50.0f, 1e-3f);
  EXPECT_LE(rider->TimeBufWarp, 0.0f);
  EXPECT_GT(rider->TimeBufWarp, -0.5f);

  // Something tagged as a rider that is not one of the park's riders warps nobody.
  kt::GameObject& stray = scene.CreateObject("stray");
  stray.SetTag("Skater");
  auto& strayCollider = stray.AddComponent<kt::SphereCollider>();
  rider->TimeBufWarp = 0.0f;
  a.GetComponent<WarpCol>()->OnTriggerEnter(strayCollider);
  EXPECT_NEAR(position().x, 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rider->TimeBufWarp, 0.0f);
}
