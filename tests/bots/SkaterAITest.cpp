// The bot driver on small parks: what it targets, how it steers, and how it gets out of trouble.
#include <gtest/gtest.h>

#include <cmath>

#include "BotFixture.h"
#include "bots/BotMath.h"
#include "core/BotInfo.h"
#include "core/TrickInfo.h"
#include "platform/physics/Rigidbody.h"
#include "skater/SkaterGrind.h"

namespace {
using Intention = SkaterAI::Intention;
constexpr glm::vec3 kNoPos{0.0f};

float HeadingOff(const Skater& s, const glm::vec3& towards) {
  return BotMath::Angle(BotMath::Flat(s.transform().forward()), BotMath::Flat(towards - s.transform().position()));
}

TEST_F(BotTest, WithoutCollectableJibsTheBotNeverMoves) {
  // A wall and stairs are no targets.
  Ramp(19, {10.0f, 0.0f, 10.0f}, 0.0f);
  Ramp(30, {-10.0f, 0.0f, 10.0f}, 0.0f);
  AddBot({20.0f, 0.0f, 0.0f});
  EXPECT_EQ(ai().candidateCount(), 0u);
  const glm::vec3 start = position();
  Step(200);
  EXPECT_EQ(rider->VecPush, glm::vec2(0.0f));
  EXPECT_EQ(rider->TimeOllieBtn, 0.0f);
  EXPECT_LT(glm::length(BotMath::Flat(position() - start)), 0.01f);
}

TEST_F(BotTest, JibsOutOfReachLeaveTheBotCirclingTowardsTheMiddle) {
  Rail(25, {0.0f, 3.0f, 40.0f}, 0.0f, 4.0f);   // a rail 3 up: more than 1.7 above the bot
  Ramp(5, {30.0f, 1.5f, 30.0f}, 0.0f);         // a kicker 1.5 up: more than 1 above the bot
  AddBot({40.0f, 0.0f, -40.0f});
  EXPECT_EQ(ai().candidateCount(), 2u);
  EXPECT_EQ(ai().targetType(), Intention::NOJIB);
  // The middle on its left, it turns towards it (braking as it turns) and then rides at it.
  Place({40.0f, 0.0f, -40.0f}, 90.0f, glm::vec3(0.0f));
  Step();
  EXPECT_EQ(rider->VecPush, glm::vec2(-1.0f, -0.3f));
  EXPECT_TRUE(StepUntil([&] { return HeadingOff(*rider, glm::vec3(0.0f)) < 5.0f; }, 600));
  const float before = glm::length(BotMath::Flat(position()));
  Step(150);
  EXPECT_LT(glm::length(BotMath::Flat(position())), before - 3.0f);
  EXPECT_EQ(ai().targetType(), Intention::NOJIB);
}

TEST_F(BotTest, AStallOf120StepsRespawnsTheBotFacingTheMiddle) {
  Rail(25, {0.0f, 0.5f, 60.0f}, 90.0f, 4.0f);
  AddBot({30.0f, 0.0f, 30.0f});
  // Stopped somewhere else, idle: every driver step counts a stall.
  Place({-50.0f, 0.0f, 20.0f}, 0.0f, glm::vec3(0.0f));
  rider->skst->ToState(SkaterState::State::IDLE, true);
  Drive(SkaterAI::kStallSteps);
  EXPECT_EQ(ai().cntStopping(), SkaterAI::kStallSteps);
  EXPECT_EQ(position(), glm::vec3(-50.0f, 0.0f, 20.0f));
  Drive();
  const glm::vec3 p = position();
  EXPECT_FLOAT_EQ(p.y, 8.0f);
  EXPECT_LE(std::fabs(p.x), 100.0f);
  EXPECT_LE(std::fabs(p.z), 100.0f);
  EXPECT_LT(HeadingOff(*rider, glm::vec3(0.0f)), 0.5f);
  EXPECT_NEAR(rider->yy, rider->transform().eulerAngles().y, 1e-3f);
  EXPECT_LE(ai().cntStopping(), 1);
  EXPECT_EQ(ai().targetType(), Intention::GRIND);
}

TEST_F(BotTest, TheSameRailAgainSwingsWideUntilLinedUp) {
  // One rail along +z; the bot to its right, riding fast beside it.
  Rail(25, {0.0f, 0.5f, 20.0f}, 0.0f, 4.0f);
  AddBot({3.0f, 0.0f, 10.0f});
  Place({3.0f, 0.0f, 10.0f}, 0.0f, {0.0f, 0.0f, 7.5f});
  // The bot's first choice was this rail; choosing again finds the same one.
  ASSERT_EQ(ai().targetType(), Intention::GRIND);
  ai().GetTarget();
  EXPECT_TRUE(ai().flgResetApproach());
  // The entry lies ahead on the left: the bot turns right, away from it, and brakes.
  Drive();
  EXPECT_EQ(ai().command().push, glm::vec2(1.0f, -0.3f));
  EXPECT_TRUE(ai().flgResetApproach());
  // Slower, it only leans away; lined up with the rail the swing ends.
  rider->Rigi->SetVelocity({0.0f, 0.0f, 5.0f});
  Drive();
  EXPECT_EQ(ai().command().push, glm::vec2(0.2f, 0.8f));
  Place({0.3f, 0.0f, 10.0f}, 0.0f, {0.0f, 0.0f, 5.0f});
  Drive();
  EXPECT_FALSE(ai().flgResetApproach());
  // Far from the entry the swing ends too.
  ai().GetTarget();
  ASSERT_TRUE(ai().flgResetApproach());
  Place({20.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 5.0f});
  Drive();
  EXPECT_FALSE(ai().flgResetApproach());
}

TEST_F(BotTest, ACrouchHeldFor300StepsGoesOffAsAnOllie) {
  Rail(25, {0.0f, 5.0f, 40.0f}, 0.0f, 4.0f);  // out of reach: nothing to take off at
  AddBot({50.0f, 0.0f, 50.0f});
  Place({50.0f, 0.0f, 50.0f}, 0.0f, glm::vec3(0.0f));
  rider->OllieBtnDown(nullptr);
  ASSERT_EQ(state(), State::CROUCH);
  Drive(SkaterAI::kCrouchSteps - 1);
  EXPECT_EQ(state(), State::CROUCH);
  Drive();
  EXPECT_EQ(state(), State::OLLIE);
}

TEST_F(BotTest, LandingAgainstAWallPressesAndReleasesTheOllieAFewTenthsLater) {
  Rail(25, {0.0f, 5.0f, 40.0f}, 0.0f, 4.0f);
  AddBot({30.0f, 0.0f, 30.0f});
  struct Case {
    float roll;
    bool escapes;
  };
  for (const Case& c : {Case{90.0f, true}, Case{270.0f, true}, Case{30.0f, false}, Case{180.0f, false}}) {
    SCOPED_TRACE(c.roll);
    // Standing where it started, so it counts no stall.
    Place({30.0f, 0.0f, 30.0f}, 0.0f, glm::vec3(0.0f));
    rider->skst->ToState(State::IDLE, true);
    rider->TimeOllieBtn = 0.0f;
    rider->transform().SetEulerAngles({0.0f, 0.0f, c.roll});
    int jumps = 0;
    rider->OnRideEvent = [&](Skater::RideEvent e, const TrickInfo*) { jumps += e == Skater::RideEvent::TrickSet; };
    rider->ActRanding();
    EXPECT_EQ(rider->TimeOllieBtn > 0.0f, c.escapes);
    EXPECT_EQ(ai().IsInvoking("ollieWall"), c.escapes);
    if (!c.escapes) continue;
    // The release comes 0.3 s after the press, not before.
    rider->transform().SetEulerAngles(glm::vec3(0.0f));
    Step(14);
    EXPECT_EQ(jumps, 0);
    Step(2);
    EXPECT_EQ(jumps, 1);
    rider->OnRideEvent = nullptr;
    Step(150);
  }
}

TEST_F(BotTest, InTheAirOnlyARailNearlyStraightAheadAndWithinReachIsPickedUp) {
  // A rail far behind keeps a target set, so the air search runs.
  Rail(25, {0.0f, 0.5f, -60.0f}, 90.0f, 4.0f);
  struct Case {
    const char* what;
    glm::vec3 middle;
    float heading;
    bool picked;
  };
  // The bot flies at height 2 along +z at 10 m/s: a rail is in reach within 18 - 2 × (its height - 2).
  const Case cases[] = {
      {"straight ahead, level with the bot", {0.0f, 2.0f, 10.0f}, 0.0f, true},
      {"2.4 above", {0.0f, 4.4f, 10.0f}, 0.0f, true},
      {"2.6 above", {0.0f, 4.6f, 10.0f}, 0.0f, false},
      {"2.4 below", {0.0f, -0.4f, 10.0f}, 0.0f, true},
      {"too far for the speed", {0.0f, 2.0f, 21.0f}, 0.0f, false},
      {"26 degrees off the heading", {4.0f, 2.0f, 10.0f}, 0.0f, false},
      {"turned 10 degrees", {0.0f, 2.0f, 10.0f}, 10.0f, true},
      {"turned 20 degrees off the line", {0.0f, 2.0f, 10.0f}, 20.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kt::GameObject& rail = Rail(25, c.middle, c.heading, 4.0f);
    AddBot({0.0f, 0.0f, -40.0f});
    ASSERT_NE(ai().targetJib(), nullptr);
    Place({0.0f, 2.0f, 0.0f}, 0.0f, {0.0f, 1.0f, 10.0f});
    ai().ToFixedUpdate();  // takes in where it is
    ai().GetTargetAir();
    EXPECT_EQ(ai().targetType() == Intention::GRIND, c.picked);
    if (c.picked) {
      EXPECT_EQ(ai().targetJib(), rail.FindChild("col"));
    }
    rail.SetActive(false);
    rider->gameObject().SetActive(false);
    db().Skaters.clear();
  }
}

TEST_F(BotTest, AirSearchKeepsItsTargetWhileRisingStraightUp) {
  Rail(25, {0.0f, 0.5f, 20.0f}, 0.0f, 4.0f);
  AddBot({0.0f, 0.0f, -10.0f});
  ASSERT_EQ(ai().targetType(), Intention::GRIND);
  const glm::vec3 entry = ai().randPosHoriz();
  rider->Rigi->SetVelocity({0.0f, 8.0f, 0.5f});
  ai().GetTargetAir();
  EXPECT_EQ(ai().targetType(), Intention::GRIND);
  EXPECT_EQ(ai().randPosHoriz(), entry);
  rider->Rigi->SetVelocity({0.0f, 2.0f, 8.0f});
  ai().GetTargetAir();
  EXPECT_EQ(ai().randPosHoriz(), kNoPos);
}

TEST_F(BotTest, APausedBotStandsStillAndRidesOnFromASpawnPoint) {
  Rail(25, {0.0f, 0.5f, 20.0f}, 0.0f, 4.0f);
  AddBot({0.0f, 0.0f, -10.0f});
  Step(30);
  ai().ToPause(true);
  EXPECT_EQ(state(), State::IDLE);
  EXPECT_EQ(glm::length(rider->Rigi->velocity()), 0.0f);
  const glm::vec3 at = position();
  Step(100);
  EXPECT_LT(glm::length(BotMath::Flat(position() - at)), 0.05f);
  EXPECT_EQ(rider->VecPush, glm::vec2(0.0f));
  ai().EndPause();
  EXPECT_FALSE(ai().paused());
  EXPECT_FLOAT_EQ(position().y, 8.0f);
}

TEST_F(BotTest, ARiderRestartedAsABotRidesWithItsProfilesTricks) {
  Rail(25, {0.0f, 0.5f, 20.0f}, 0.0f, 4.0f);
  Skater& s = NewRider({0.0f, 0.0f, -10.0f}, false);
  rider = &s;
  s.UserName = "bot_kaito";
  s.ReStartAsBot();
  EXPECT_TRUE(s.IsAi);
  ASSERT_EQ(s.skai, static_cast<SkaterDriver*>(&ai()));
  ASSERT_NE(s.skai->botInfo, nullptr);
  EXPECT_EQ(s.skai->botInfo->UserName, "bot_kaito");
  EXPECT_EQ(ai().candidateCount(), 1u);
  ASSERT_NE(s.queueBotAir, nullptr);
  EXPECT_FALSE(s.queueBotAir->empty());
  for (const TrickInfo* t : *s.queueBotAir) EXPECT_NE(t->Type, TrickInfo::TrickType::GRIND);
  // It rides at the rail on its own.
  MakeLive(s);
  EXPECT_TRUE(StepUntil([&] { return s.VecPush != glm::vec2(0.0f); }, 50));
}

}  // namespace
