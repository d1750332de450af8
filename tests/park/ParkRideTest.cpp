// A generated first park ridden by the game's rider: its banks, kickers and quarter pipes lead up from the
// ground, and the rails down its banks can be ground from the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Content.h"
#include "park/JibName.h"
#include "park/JibTemplate.h"
#include "park/ParkEditor.h"
#include "park/ParkGround.h"
#include "park/ParkRoot.h"
#include "park/RiderRescue.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterTemplate.h"
#include "support/LiveRiderFixture.h"
#include "support/TestShell.h"

namespace {

using State = SkaterState::State;

constexpr float kJibHeightPerScale = 1.5f;  // a side jib of y scale 1 meets a base block 1.5 high
constexpr int kBank = 5, kQuarterPipe = 8, kLaunchKicker = 17;

// The grind boxes (20, 21) and rails (25-27) the generator lays down banks.
bool IsBankRail(int type) { return type == 20 || type == 21 || (type >= 25 && type <= 27); }

// A way onto a jib from the ground: where the rider starts rolling, which way, and what it should reach.
struct Approach {
  std::string name;
  glm::vec3 start;
  glm::vec3 heading;  // horizontal, unit length
  float top = 0;      // height to reach
};

glm::vec3 Flat(const glm::vec3& v) { return glm::normalize(glm::vec3(v.x, 0, v.z)); }

class ParkRideTest : public LiveRiderTest {
 protected:
  void SetUp() override {
    LiveRiderTest::SetUp();
    RegisterContent();
    RegisterJibTemplates();
    editor = &CreatePark(scene);
    kt::test::TestRandom().Seed(12);
    editor->Init();  // the first start: a generated park
    skaterTemplate = &BuildSkaterTemplate(scene);
    rider = &InstantiateSkater(scene, *skaterTemplate, {-100, 0, 0});
    db().Skaters.push_back(rider);
    rider->SetMySkater();
    MakeLive(*rider);
  }

  // Whether the ground is open at `at`: nothing stands there (a rail coming down a bank, a neighbour's jib).
  bool Open(const glm::vec3& at) {
    kt::RaycastHit hit;
    return scene.System<kt::PhysicsWorld>().Raycast(at + glm::vec3(0, 20, 0), {0, -1, 0}, hit, 30.0f) &&
           hit.gameObject()->name() == "ground";
  }
  // Whether the ground is open all the way from `from` to `to`, every half unit, over a rider's width.
  bool OpenRun(const glm::vec3& from, const glm::vec3& to) {
    const int samples = static_cast<int>(glm::length(to - from) * 2.0f) + 1;
    const glm::vec3 across = glm::cross(Flat(to - from), glm::vec3(0, 1, 0)) * 0.7f;
    for (int i = 0; i <= samples; ++i) {
      const glm::vec3 at = glm::mix(from, to, static_cast<float>(i) / samples);
      if (!Open(at) || !Open(at + across) || !Open(at - across)) return false;
    }
    return true;
  }

  // Every side jib of `type`, approached square on from just before its foot, a quarter of its width off
  // its middle line (where the generator lays rails down the banks).
  std::vector<Approach> RampsOfType(int type) const {
    std::vector<Approach> ramps;
    editor->ForEachJib([&](kt::GameObject& jib) {
      if (TypeIdOfJibName(jib.name()) != type) return;
      const kt::Transform& t = jib.transform();
      const glm::vec3 forward = Flat(t.forward()), right = Flat(t.right());
      const glm::vec2 halfSize = type == kLaunchKicker ? glm::vec2(4, 4) : type == kQuarterPipe ? glm::vec2(2, 2.5f) : glm::vec2(2, 2);
      const glm::vec3 start = t.position() - forward * (halfSize.y * t.localScale().z + 2.0f) +
                              right * (halfSize.x * 0.5f * t.localScale().x);
      ramps.push_back({jib.name(), start, forward, t.localScale().y * kJibHeightPerScale});
    });
    return ramps;
  }

  // Puts the rider rolling at `speed` from `start` along `heading`, pushing.
  void Roll(const Approach& a, float speed) {
    const float heading = glm::degrees(std::atan2(a.heading.x, a.heading.z));
    const auto place = [&](const glm::vec3& velocity) {
      rider->transform().SetPosition(a.start);
      rider->transform().SetEulerAngles({0, heading, 0});
      rider->yy = heading;
      rider->Rigi->SetVelocity(velocity);
      rider->Rigi->SetAngularVelocity(glm::vec3(0));
    };
    // Standing at the start for a moment first, so that nothing of the last ride carries over.
    Push({0, 0});
    place(glm::vec3(0));
    rider->skst->ToState(State::IDLE, true);
    Step(5);
    place(a.heading * speed);
    Push({0, 1});
  }

  // Rides the approach for four seconds; the highest point the rider reached.
  float RideUp(const Approach& ramp) {
    Roll(ramp, 11.0f);
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
      Step();
      highest = std::max(highest, rider->transform().position().y);
    }
    Push({0, 0});
    return highest;
  }

  // Every ramp of these types with open ground before it is ridden up; few are closed in.
  void ExpectRampsRidden(std::initializer_list<int> types) {
    int ramps = 0, open = 0;
    for (int type : types) {
      for (const Approach& ramp : RampsOfType(type)) {
        ++ramps;
        if (!OpenRun(ramp.start - ramp.heading * 1.5f, ramp.start + ramp.heading * 1.5f)) continue;
        ++open;
        const float highest = RideUp(ramp);
        EXPECT_GE(highest, ramp.top * 0.8f) << ramp.name << " from " << ramp.start.x << "," << ramp.start.z;
      }
    }
    EXPECT_GT(ramps, 0);
    EXPECT_GE(open, ramps * 8 / 10);
  }

  ParkEditor* editor = nullptr;
};

TEST_F(ParkRideTest, RidersRollUpTheBanksOntoTheDecks) { ExpectRampsRidden({kBank}); }

TEST_F(ParkRideTest, RidersRideUpTheKickersAndQuarterPipes) { ExpectRampsRidden({kLaunchKicker, kQuarterPipe}); }

// A rail or box down a bank reaches the ground at its low end: rolling at it along its line and popping an
// ollie a little before it puts the rider on the rail (a rider may need a try or two to time the pop).
// The generator hangs some rails' low ends well above the ground; those take a fully charged ollie.
TEST_F(ParkRideTest, RailsDownTheBanksAreGroundFromTheGround) {
  int rails = 0, ground = 0;
  editor->ForEachJib([&](kt::GameObject& jib) {
    if (!IsBankRail(TypeIdOfJibName(jib.name())) || jib.transform().eulerAngles().x == 0) return;
    const kt::GameObject* line = jib.FindChild("col");
    ASSERT_NE(line, nullptr);
    const kt::Transform& t = line->transform();
    glm::vec3 low = t.TransformPoint({0, 0, -0.5f}), high = t.TransformPoint({0, 0, 0.5f});
    if (low.y > high.y) std::swap(low, high);
    // Where a box sunk into the ground comes out of it.
    constexpr float kReach = 0.3f;
    if (low.y < kReach) low = glm::mix(low, high, (kReach - low.y) / (high.y - low.y));
    const glm::vec3 along = Flat(high - low);
    const glm::vec3 lowOnGround{low.x, 0, low.z};
    const Approach approach{jib.name(), lowOnGround - along * 7.0f, along};
    if (!OpenRun(approach.start, lowOnGround - along * 1.5f)) return;
    ++rails;
    bool grinding = false;
    for (const float popBefore : {1.2f, 2.0f, 3.0f}) {
      if (grinding) break;
      Roll(approach, 9.0f);
      bool pressed = false, popped = false;
      for (int i = 0; i < 150 && !grinding; ++i) {
        // The button goes down a few metres out, charging a full ollie, and comes up at the pop.
        const float toRail = -glm::dot(rider->transform().position() - low, along);
        if (!pressed && toRail < popBefore + 4.0f) {
          pressed = true;
          rider->OllieBtnDown(nullptr);
        }
        if (pressed && !popped && toRail < popBefore) {
          popped = true;
          rider->OllieBtnUp();
        }
        Step();
        grinding = rider->skst->state == State::GRIND;
      }
      Push({0, 0});
      Step(150);  // the rail's and the rider's timers run out before the next try
    }
    ground += grinding;
    EXPECT_TRUE(grinding) << jib.name();
  });
  EXPECT_GT(rails, 0);
  EXPECT_EQ(ground, rails);
}

// Rolling into the low end of a rail or box down a bank or a flight of steps, along its line and without
// an ollie, is a clean grind entry: the board is put onto the rail's end and runs up along it, never thrown
// off it or back, and the grind is scored as a grind. A low end within a board's step up of the ground is
// always taken.
TEST_F(ParkRideTest, RollingIntoARailsLowEndGrindsItCleanly) {
  int taken = 0;
  editor->ForEachJib([&](kt::GameObject& jib) {
    if (!IsBankRail(TypeIdOfJibName(jib.name())) || jib.transform().eulerAngles().x == 0) return;
    const kt::Transform& t = jib.FindChild("col")->transform();
    glm::vec3 low = t.TransformPoint({0, 0, -0.5f}), high = t.TransformPoint({0, 0, 0.5f});
    if (low.y > high.y) std::swap(low, high);
    const glm::vec3 along = Flat(high - low);
    const float rise = (high.y - low.y) / glm::length(glm::vec2(high.x - low.x, high.z - low.z));
    const glm::vec3 lowOnGround{low.x, 0, low.z};
    const Approach approach{jib.name(), lowOnGround - along * 7.0f, along};
    if (!OpenRun(approach.start, lowOnGround - along * 1.5f)) return;
    for (const float speed : {5.3f, 9.9f}) {
      SCOPED_TRACE(jib.name() + " at " + std::to_string(speed));
      Roll(approach, speed);
      int grinding = 0;
      float slowest = 1e9f, thrownUp = 0, scored = 0;
      for (int i = 0; i < 110; ++i) {
        Step();
        if (rider->grind->grindType == SkaterGrind::GrindType::NONE) continue;
        ++grinding;
        const glm::vec3 v = rider->Rigi->velocity();
        const float forward = glm::dot(v, along);
        slowest = std::min(slowest, forward);
        thrownUp = std::max(thrownUp, v.y - forward * rise);  // rising faster than the rail does
        scored = std::max(scored, rider->score->CurrentScore);
      }
      if (low.y > 0 && low.y <= 0.3f) {
        EXPECT_GT(grinding, 10);
      }
      if (grinding == 0) continue;
      ++taken;
      EXPECT_GT(slowest, 1.0f);
      EXPECT_LT(thrownUp, 2.0f);
      EXPECT_GT(scored, 0.0f);
      Step(150);  // the rail's and the rider's timers run out before the next try
    }
  });
  EXPECT_GT(taken, 0);
}

// The park's edge holds a rider whatever it comes at it with: rolling fast, mid-ollie, flung high.
TEST_F(ParkRideTest, TheEdgeHoldsARiderAtAnySpeedAndJumpHeight) {
  const struct {
    float height, speed, rise;
  } throws[] = {{0.2f, 20.0f, 0.0f}, {1.0f, 12.0f, 6.0f}, {3.0f, 60.0f, 10.0f}, {40.0f, 90.0f, 20.0f}};
  for (const auto& t : throws) {
    SCOPED_TRACE(testing::Message() << t.height << " m up at " << t.speed << " m/s");
    rider->Warp({-120.0f, t.height, kParkEdgeHalfSize - 12.0f});
    rider->Rigi->SetVelocity({0.0f, t.rise, t.speed});
    float farthest = 0.0f;
    for (int i = 0; i < 200; ++i) {
      Step();
      farthest = std::max(farthest, position().z);
    }
    EXPECT_LT(farthest, kParkEdgeHalfSize + 2.0f) << "the body presses into the wall, no further";
    EXPECT_LT(position().z, kParkEdgeHalfSize);
  }
}

// A rider below the ground or outside the park for more than two seconds comes back inside as a fall, on
// open ground.
TEST_F(ParkRideTest, ARiderLostBelowTheGroundOrOutsideComesBackAsAFall) {
  for (const glm::vec3 lost : {glm::vec3(-100, -30, 0), glm::vec3(320, 2, 40), glm::vec3(0, 5, -900)}) {
    SCOPED_TRACE(testing::Message() << lost.x << "," << lost.y << "," << lost.z);
    rider->Warp(lost);
    rider->Rigi->SetVelocity(glm::vec3(0.0f));
    Step(90);  // 1.8 s: not yet
    EXPECT_FALSE(WithinParkEdge(position()) && position().y > RiderRescue::kBelowGround);
    ASSERT_TRUE(StepUntil([&] { return WithinParkEdge(position(), 1.0f) && position().y > -0.5f; }, 30));
    EXPECT_EQ(state(), State::FALLOVER);
    EXPECT_LT(std::abs(position().y), 0.5f);
    Step(150);
    EXPECT_TRUE(WithinParkEdge(position()));
    EXPECT_GT(position().y, -0.5f);
  }
}

}  // namespace
