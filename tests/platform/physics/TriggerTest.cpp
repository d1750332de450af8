/*
 * Checks when trigger reports are sent and to whom, by comparing logs of text events with expected
 * lists. The fixture counts physics steps, and the log component stamps each event with the
 * current count, so a test can tell a report made during a step from one made between steps.
 * Sensors are moved, toggled, destroyed or rescaled, and both sides of a pair are often logged
 * because each hears the other's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/PhysicsFixture.h"

namespace kt::test {
namespace {

// Writes "event other@step" for every trigger report its object hears.
class TriggerLog : public Behaviour<TriggerLog> {
 public:
  explicit TriggerLog(const int* step) : step_(step) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  std::vector<std::string> events;

 private:
  void Note(const char* what, Collider& other) {
    events.push_back(std::string(what) + " " + other.gameObject().name() + "@" + std::to_string(*step_));
  }
  // Points at the fixture's counter rather than holding a copy, so each note carries the count at
  // the moment of the report.
  const int* step_;
};

// Slides its object along +x by a fixed amount in every fixed step.
class Mover : public Behaviour<Mover> {
 public:
  explicit Mover(float perStep) : perStep_(perStep) {}
  // Moves the transform directly instead of setting a velocity, which gives exact positions per
  // step to compute with.
  void FixedUpdate() override { transform().Translate({perStep_, 0.0f, 0.0f}, Transform::Space::World); }

 private:
  float perStep_;
};

class TriggerTest : public PhysicsFixture {
 protected:
  int step = 0;
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // Counts before stepping, so that reports made during the first step read @1. A report made
      // between steps carries the number of the last step run.
      ++step;
      PhysicsFixture::Step();
    }
  }
  // A sphere trigger carried by a kinematic body, as the sensors on a rider are.
  GameObject& Sensor(const std::string& name, const glm::vec3& position, float radius = 0.25f) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    auto& s = o.AddComponent<SphereCollider>();
    s.SetRadius(radius);
    s.SetTrigger(true);
    // A trigger pair needs a body on at least one side to report; being kinematic, the sensor
    // stays where it is put.
    o.AddComponent<Rigidbody>().SetKinematic(true);
    return o;
  }
  TriggerLog& LogOn(GameObject& o) { return o.AddComponent<TriggerLog>(&step); }
};

TEST_F(TriggerTest, ASensorMovedThroughABoxEntersOnceStaysEveryStepAndExitsOnce) {
  GameObject& box = Box("box", {0.0f, 0.0f, 0.0f});
  GameObject& sensor = Sensor("sensor", {-3.0f, 0.0f, 0.0f});
  // After step k the sensor is at x = -3 + 0.3k: -0.9 after step 7 is still clear, -0.6 after step
  // 8 overlaps, and 0.9 after step 13 is out again. The move therefore has to take effect before
  // the same step's overlap test.
  sensor.AddComponent<Mover>(0.3f);  // overlaps the box at x = -0.6 … 0.6: steps 8 to 12
  TriggerLog& sensorLog = LogOn(sensor);
  TriggerLog& boxLog = LogOn(box);
  Step(20);
  const std::vector<std::string> expected = {"enter box@8", "stay box@9",  "stay box@10",
                                             "stay box@11", "stay box@12", "exit box@13"};
  EXPECT_EQ(sensorLog.events, expected);
  // The box has no mover and is no trigger itself, yet hears the same sequence in the same steps.
  const std::vector<std::string> mirrored = {"enter sensor@8", "stay sensor@9",  "stay sensor@10",
                                             "stay sensor@11", "stay sensor@12", "exit sensor@13"};
  EXPECT_EQ(boxLog.events, mirrored);
}

TEST_F(TriggerTest, OnlyPairsWithABodyReportAndABodyNeverReportsAgainstItself) {
  // The landing sensor pattern: a trigger on a child of a dynamic rider touches the floor.
  GameObject& ground = Ground();
  GameObject& rider = Ball("rider", {0.0f, 0.5f, 0.0f});
  GameObject& under = rider.AddChild("UnderOfBalance");
  // Puts the sensor's centre at y = 0.1; with radius 0.2 it reaches down to -0.1. It has no body
  // of its own and counts as part of the rider's.
  under.transform().SetLocalPosition({0.0f, -0.4f, 0.0f});
  auto& sphere = under.AddComponent<SphereCollider>();
  sphere.SetRadius(0.2f);
  sphere.SetTrigger(true);
  TriggerLog& underLog = LogOn(under);
  TriggerLog& riderLog = LogOn(rider);
  // A static trigger in the static floor hears nothing: neither side has a body.
  GameObject& gate = Box("gate", {5.0f, 0.0f, 0.0f});
  gate.GetComponent<BoxCollider>()->SetTrigger(true);
  TriggerLog& gateLog = LogOn(gate);
  TriggerLog& groundLog = LogOn(ground);
  Step(3);
  EXPECT_EQ(underLog.events, (std::vector<std::string>{"enter ground@1", "stay ground@2", "stay ground@3"}));
  EXPECT_TRUE(riderLog.events.empty()) << "the rider's own sensor does not report against the rider";
  EXPECT_TRUE(gateLog.events.empty());
  // Only the first event is compared: the floor is a plain collider and still hears of the sensor.
  EXPECT_EQ(groundLog.events.front(), "enter UnderOfBalance@1");
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsContactsAndHidesTheCollider) {
  struct Case {
    const char* name;
    // Switches the box off or on; the rest of the test is the same for both ways.
    std::function<void(GameObject&, bool on)> toggle;
    bool boxSideHearsExit;  // a deactivated object's components hear nothing
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& o, bool on) { o.GetComponent<BoxCollider>()->SetEnabled(on); }, true},
      {"object deactivated", [](GameObject& o, bool on) { o.SetActive(on); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name goes into the object's name, so an event left from the other case could not
    // match.
    GameObject& box = Box(std::string("box ") + c.name, {0.0f, 0.0f, 0.0f});
    GameObject& sensor = Sensor("sensor", {0.0f, 0.0f, 0.0f});
    TriggerLog& sensorLog = LogOn(sensor);
    TriggerLog& boxLog = LogOn(box);
    Step();
    ASSERT_EQ(sensorLog.events.size(), 1u);
    c.toggle(box, false);
    RaycastHit hit;
    // No step has run since the switch, so queries must see it immediately, while the exit report
    // comes with the next step. The sensor is still at the origin, so the casts must also ignore
    // triggers.
    EXPECT_FALSE(RayDown({0.0f, 5.0f, 0.0f}, hit)) << "rays pass through it at once";
    EXPECT_FALSE(physics.SphereCast({0.0f, 5.0f, 0.0f}, 0.3f, {0, -1, 0}, hit));
    Step();
    EXPECT_EQ(sensorLog.events.back(), std::string("exit ") + box.name() + "@" + std::to_string(step));
    // rfind with position 0 tests for a prefix. For the deactivated box the last event is still
    // its enter.
    EXPECT_EQ(boxLog.events.back().rfind("exit", 0) == 0, c.boxSideHearsExit);
    const size_t heard = sensorLog.events.size();
    Step(2);
    EXPECT_EQ(sensorLog.events.size(), heard) << "nothing while it is off";

    c.toggle(box, true);
    EXPECT_TRUE(RayDown({0.0f, 5.0f, 0.0f}, hit));
    Step();
    EXPECT_EQ(sensorLog.events.back(), std::string("enter ") + box.name() + "@" + std::to_string(step));
    // Both objects go before the next case puts new ones in the same place; the step count runs
    // on, which is why expectations are built from it.
    scene.Destroy(box);
    scene.Destroy(sensor);
    Step();
  }
}

TEST_F(TriggerTest, DestroyingAColliderEndsItsContactsAtOnce) {
  GameObject& box = Box("box", {0.0f, 0.0f, 0.0f});
  // Shifted by only 0.2, so the sensor overlaps both boxes and the first step gives two enters.
  GameObject& other = Box("other", {0.0f, 0.0f, 0.2f});
  GameObject& sensor = Sensor("sensor", {0.0f, 0.0f, 0.0f});
  TriggerLog& sensorLog = LogOn(sensor);
  Step();
  ASSERT_EQ(sensorLog.events.size(), 2u);

  scene.Destroy(box);
  // Destruction is carried out here, and the exit comes with it; no step has run, so it is still
  // stamped @1.
  scene.EndFrame();
  EXPECT_EQ(sensorLog.events.back(), "exit box@1") << "reported when the object goes, before the next step";
  // This time only the collider goes and its object stays, which must end the contact just the
  // same.
  other.DestroyComponent(*other.GetComponent<BoxCollider>());
  scene.EndFrame();
  EXPECT_EQ(sensorLog.events.back(), "exit other@1");
  sensorLog.events.clear();
  // Two more steps must not repeat the exits already reported. They bring the count to 3, so the
  // wall below is entered at 4.
  Step(2);
  EXPECT_TRUE(sensorLog.events.empty());

  // And the other way round: the sensor going away tells the box's object.
  GameObject& wall = Box("wall", {0.0f, 0.0f, 0.0f});
  TriggerLog& wallLog = LogOn(wall);
  Step();
  scene.Destroy(sensor);
  scene.EndFrame();
  EXPECT_EQ(wallLog.events, (std::vector<std::string>{"enter sensor@4", "exit sensor@4"}));
}

TEST_F(TriggerTest, TriggersFollowTheirBodyAndRescaledColliders) {
  GameObject& rider = Ball("rider", {0.0f, 0.5f, -3.0f});
  // Without gravity the rider moves straight along z, and the nose keeps its height level with the
  // rail.
  rider.GetComponent<Rigidbody>()->SetUseGravity(false);
  rider.GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, 5.0f});
  GameObject& nose = rider.AddChild("colNose");
  nose.transform().SetLocalPosition({0.0f, 0.0f, 0.6f});
  auto& s = nose.AddComponent<SphereCollider>();
  s.SetRadius(0.1f);
  s.SetTrigger(true);
  TriggerLog& noseLog = LogOn(nose);
  // A rail trigger the board rolls into; the park editor then makes it wider.
  GameObject& rail = Box("rail", {0.0f, 0.5f, 0.05f}, {4.0f, 0.2f, 0.2f});
  rail.SetTag("GrindCollider");
  rail.GetComponent<BoxCollider>()->SetTrigger(true);
  // The cap of 60 steps makes a missing report fail the assertion below instead of looping
  // forever.
  for (int i = 0; i < 60 && noseLog.events.empty(); ++i) Step();
  ASSERT_FALSE(noseLog.events.empty());
  EXPECT_EQ(noseLog.events.front().rfind("enter rail", 0), 0u);
  EXPECT_LT(std::abs(nose.transform().position().z - 0.05f), 0.3f) << "entered near the rail, not before";
  // The rider's centre has not reached the rail, so it was the child's own place, 0.6 ahead, that
  // counted.
  EXPECT_LT(rider.transform().position().z, 0.0f);

  // Widen the rail along z around the rider's current place: the nose stays inside it.
  rider.GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
  // Only the scale changes and nothing moves, so continued stays show that the rescaled collider
  // is still matched against the nose.
  rail.transform().SetLocalScale({1.0f, 1.0f, 100.0f});
  Step(3);
  EXPECT_EQ(noseLog.events.back().rfind("stay rail", 0), 0u);
  // Shrinks the rail and moves it far ahead of the resting rider, so the contact must end in the
  // next step.
  rail.transform().SetLocalScale({1.0f, 1.0f, 0.01f});
  rail.transform().SetPosition({0.0f, 0.5f, 10.0f});
  Step();
  EXPECT_EQ(noseLog.events.back().rfind("exit rail", 0), 0u);
}

}  // namespace
}  // namespace kt::test
