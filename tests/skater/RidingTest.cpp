#include "RiderFixture.h"
#include "skater/SkaterGrind.h"
#include "support/TestProfile.h"

// Holding the push stick straight up from a standstill: each kick sets the speed to 6, then 10, and no
// further kick makes it faster on flat ground.
TEST_F(RiderTest, PushingKicksToSixThenTenAndNoHigher) {
  Push({0.0f, 1.0f});
  std::vector<float> kicks;
  float previous = speed();
  float top = 0.0f;
  for (int i = 0; i < 400; ++i) {
    Step();
    const float now = speed();
    if (now > previous + 0.5f) kicks.push_back(now);
    top = std::max(top, now);
    previous = now;
  }
  EXPECT_EQ(state(), State::PUSH);
  ASSERT_GE(kicks.size(), 3u);
  EXPECT_NEAR(kicks[0], 6.0f, 0.05f);
  EXPECT_NEAR(kicks[1], 10.0f, 0.05f);
  for (size_t k = 2; k < kicks.size(); ++k) EXPECT_NEAR(kicks[k], 10.0f, 0.05f);
  EXPECT_LE(top, 10.05f);
}

// Pulling the stick straight back at speed brakes: the velocity shrinks by 1.1 every physics step (the
// drag takes its own small share besides), sliding fast, dragging the tail slowly.
TEST_F(RiderTest, BrakingDividesTheSpeedEveryStep) {
  SetVelocity({0.0f, 0.0f, 10.0f});
  Push({0.0f, -1.0f});
  Step();
  EXPECT_EQ(state(), State::BRAKE);
  EXPECT_EQ(rider->skst->nextCurrentClip, "BrakeSlide");
  for (int i = 0; i < 5; ++i) {
    const float before = speed();
    Step();
    const float ratio = before / speed();
    EXPECT_GE(ratio, 1.1f);
    EXPECT_LE(ratio, 1.1f * (1.0f + 0.1f * 0.02f) + 1e-4f);
  }
  Push(glm::vec2(0.0f));
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 30));
  Step(16);  // the idle clip's cross-fade
  SetVelocity({0.0f, 0.0f, 3.0f});
  Push({0.0f, -1.0f});
  Step();
  EXPECT_EQ(state(), State::BRAKE);
  EXPECT_EQ(rider->skst->nextCurrentClip, "BrakeTail");
}

// Sideways on the push stick turns the heading (2° per step at full deflection) with the turn clips,
// which swap in switched stance; the board does not slide sideways.
TEST_F(RiderTest, SteeringTurnsTheHeadingAndTheBoardGrips) {
  SetVelocity({0.0f, 0.0f, 5.0f});
  Push({1.0f, 0.0f});
  Step();
  EXPECT_EQ(state(), State::TURNRIGHT);
  EXPECT_NEAR(rider->yy, 90.0f / 50.0f, 1e-4f);
  Step(40);
  const glm::vec3 v = rider->Rigi->velocity();
  EXPECT_NEAR(glm::dot(v, rider->transform().right()), 0.0f, 0.05f);
  EXPECT_GT(v.x, 1.0f);  // the turn took the rider's way round to the right

  Push(glm::vec2(0.0f));
  Step(20);
  EXPECT_EQ(state(), State::IDLE);
  rider->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Push({1.0f, 0.0f});
  Step(20);
  EXPECT_EQ(state(), State::TURNLEFT);
}

// Rolling backwards turns the rider about (heading +180°, model mirrored); doing it twice restores it.
TEST_F(RiderTest, RollingBackwardsTurnsAbout) {
  SetVelocity({0.0f, 0.0f, -3.0f});
  Step();
  EXPECT_FLOAT_EQ(rider->yy, 180.0f);
  EXPECT_FLOAT_EQ(rider->transform().localScale().x, -1.0f);
  EXPECT_LT(rider->transform().forward().z, -0.99f);
  Step(10);
  SetVelocity({0.0f, 0.0f, 3.0f});
  Step();
  EXPECT_FLOAT_EQ(rider->yy, 0.0f);
  EXPECT_FLOAT_EQ(rider->transform().localScale().x, 1.0f);
}

// Losing more than 2 of speed in one step while riding level means a wall: bounce back by PreVel × -800.
TEST_F(RiderTest, SuddenStopBouncesBack) {
  rider->PreVel = {0.0f, 0.0f, 8.0f};
  SetVelocity({0.0f, 0.0f, 5.0f});
  Step();
  const float bounce = 8.0f * 800.0f / rider->Rigi->mass() * kt::Time::kFixedDeltaTime;
  EXPECT_NEAR(rider->Rigi->velocity().z, (5.0f - bounce) / (1.0f + 0.1f * 0.02f), 0.01f);
  // A drop of 2 or less is riding, not a wall.
  rider->PreVel = {0.0f, 0.0f, 6.0f};
  SetVelocity({0.0f, 0.0f, 4.5f});
  Step();
  EXPECT_NEAR(rider->Rigi->velocity().z, 4.5f / (1.0f + 0.1f * 0.02f), 0.01f);
}

// Releasing the stick while grinding does not return the rider to IDLE: the grind step owns the riding
// step it runs in.
TEST_F(RiderTest, GrindStepOwnsTheRidingStep) {
  rider->skst->ToState(State::GRIND, true);
  rider->grind->grindType = SkaterGrind::GrindType::RAIL;
  Push(glm::vec2(0.0f));
  Step();
  EXPECT_EQ(state(), State::GRIND);
}

// Riding across a bank turns the rider down the fall line.
TEST_F(RiderTest, BankTurnsTheRiderDownhill) {
  // A bank falling away towards +x, 30° steep.
  kt::GameObject& bank = Box("bank", "Jib", {20.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
  bank.transform().SetEulerAngles({0.0f, 0.0f, -30.0f});
  rider->transform().SetPosition({20.0f, 1.5f, 0.0f});
  Step(60);
  EXPECT_NE(state(), State::AIR);
  EXPECT_GT(rider->yy, 60.0f);  // from facing +z to (nearly) facing down the bank, +x
  EXPECT_GT(rider->transform().forward().x, 0.5f);
}

TEST_F(RiderTest, SeekAndWarpJumpsToThePairedGate) {
  std::vector<glm::vec3>& warps = kt::test::TestProfile().WarpPositions;
  const glm::vec3 a{10.0f, 0.0f, 0.0f}, b{-10.0f, 0.0f, 5.0f}, c{30.0f, 0.0f, 30.0f}, d{-30.0f, 0.0f, -30.0f};
  struct Case {
    std::vector<glm::vec3> warps;
    glm::vec3 from;
    glm::vec3 expected;
  };
  const glm::vec3 here = position();
  const Case cases[] = {
      {{a, b, c, d}, c, d},
      {{a, b, c, d}, d, c},
      {{a, b, c, d}, {1.0f, 2.0f, 3.0f}, a},  // an unknown gate counts as index -1, whose partner is the first
      {{a, b, c}, c, here},                   // the last gate of an odd list has no partner
  };
  for (const Case& k : cases) {
    warps = k.warps;
    rider->transform().SetPosition(here);
    rider->SeekAndWarp(k.from);
    EXPECT_EQ(position(), k.expected);
  }
  // With fewer than two gates the rider is launched upwards instead.
  warps = {a};
  rider->SeekAndWarp(a);
  Step();
  EXPECT_GT(rider->Rigi->velocity().y, 9.0f);
  warps.clear();
}

// Getting up after a fall is no bounce off a wall: the speed the rider had before the fall is long gone.
TEST_F(RiderTest, GettingUpAfterAFallDoesNotBounce) {
  SetVelocity({0.0f, 0.0f, 9.5f});
  Step(5);
  rider->skst->ToState(State::FALLOVER, true);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
  const float heading = rider->yy;
  Step(10);
  EXPECT_LT(speed(), 0.1f);
  EXPECT_EQ(rider->yy, heading);
  EXPECT_EQ(rider->transform().localScale().x, 1.0f);  // not turned about
}
