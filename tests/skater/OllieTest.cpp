#include <algorithm>

#include "RiderFixture.h"
#include "support/TestProfile.h"

namespace {
// Highest rise of the rider above its start until it is back in IDLE.
struct Flight {
  float rise = 0.0f;
  std::vector<SkaterState::State> states;  // each state once, in order of appearance
};
}  // namespace

class OllieTest : public RiderTest {
 protected:
  Flight Fly(int maxFrames = 300) {
    Flight f;
    const float start = position().y;
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      f.rise = std::max(f.rise, position().y - start);
      if (f.states.empty() || f.states.back() != state()) f.states.push_back(state());
      if (state() == State::IDLE || state() == State::FALLOVER) break;
    }
    return f;
  }
};

// Holding the button 0.13 s or longer gives the whole jump: from rest on flat ground it rises 1.6–2.0,
// lands, and rides on.
TEST_F(OllieTest, FullChargeOllieFromRestRisesAndLandsIntoIdle) {
  Ollie(10);
  const Flight f = Fly();
  EXPECT_GT(f.rise, 1.6f);
  EXPECT_LT(f.rise, 2.0f);
  ASSERT_GE(f.states.size(), 3u);
  EXPECT_EQ(f.states.front(), State::OLLIE);
  EXPECT_EQ(f.states[f.states.size() - 2], State::RANDING);
  EXPECT_EQ(f.states.back(), State::IDLE);
  EXPECT_FLOAT_EQ(rider->DisHigh, 0.0f);
}

// The jump's force, read back from the first physics step after the release: Δv = (F / m − g) · dt,
// then the drag.
class ImpulseTest : public OllieTest {
 protected:
  float ForceOfNextStep() {
    const float before = rider->Rigi->velocity().y;
    Step();
    const float after = rider->Rigi->velocity().y * (1.0f + rider->Rigi->drag() * kt::Time::kFixedDeltaTime);
    return ((after - before) / kt::Time::kFixedDeltaTime + 9.81f) * rider->Rigi->mass();
  }
};

// A tap (released before the next physics step) is clamped up to 70 % of the jump; holding the button
// 0.13 s or longer gives all of it.
TEST_F(ImpulseTest, ChargeOfTheOllieFollowsHowLongTheButtonIsHeld) {
  struct Case {
    int holdFrames;
    float charge;
  };
  for (const Case c : {Case{0, 0.7f}, Case{3, 0.78f}, Case{7, 1.0f}, Case{20, 1.0f}}) {
    SCOPED_TRACE(c.holdFrames);
    ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
    Step(20);
    Ollie(c.holdFrames);
    EXPECT_NEAR(ForceOfNextStep(), 18000.0f * c.charge, 18000.0f * 0.01f);
    Fly();
  }
}

// Releasing the button while rolling off an edge still jumps, and a jump while falling is stronger:
// at vy = -5 the force is world up × (9000 + 900 × 15) × charge.
TEST_F(ImpulseTest, ReleaseWhileFallingJumpsHarder) {
  rider->transform().SetPosition({0.0f, 6.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return state() == State::AIR; }, 10));
  rider->OllieBtnDown(nullptr);  // ignored in the air
  EXPECT_EQ(state(), State::AIR);
  SetVelocity({0.0f, -5.0f, 0.0f});
  rider->OllieBtnUp();
  EXPECT_EQ(state(), State::OLLIE);
  EXPECT_NEAR(ForceOfNextStep(), (9000.0f + 900.0f * 15.0f) * 0.7f, 200.0f);
}

TEST_F(OllieTest, KickflipIsSetScoredAndTheQueueMovesOn) {
  const DBTrick& tricks = kt::test::TestProfile().dbTrick;
  ASSERT_EQ(tricks.GetTrickNextNext().ID, 110);  // KickFlip leads the starting queue
  float landed = 0.0f;
  rider->OnRideEvent = [&, previous = rider->OnRideEvent](Skater::RideEvent e, const TrickInfo* t) {
    if (e == Skater::RideEvent::ScorePut) landed = rider->score->CurrentScore;
    previous(e, t);
  };
  Ollie(10);
  EXPECT_EQ(rider->skst->TrickName, "KickFlip");
  const Flight f = Fly();
  EXPECT_EQ(f.states.back(), State::IDLE);
  EXPECT_EQ(events, (std::vector<std::string>{"trick KickFlip", "landing", "score"}));
  EXPECT_EQ(tricks.GetTrickNextNext().ID, 114);
  const SkaterScore& sc = *rider->score;
  // From rest, straight up and down: the height is the only bonus.
  EXPECT_NEAR(sc.CurrentBonus, 1.0f + f.rise / 5.0f, 0.02f);
  EXPECT_NEAR(landed, static_cast<float>(tricks.GetScore(110)) * sc.CurrentBonus, 0.01f);
  EXPECT_EQ(sc.Points, 1);
  EXPECT_FLOAT_EQ(sc.SumExScore, landed);
  EXPECT_FLOAT_EQ(sc.CurrentScore, 0.0f);  // reset for the next run
}

// Holding the ollie stick forward flips the rider all through the jump; it comes down tilted, falls over,
// scores nothing, and gets up again.
TEST_F(OllieTest, ForwardFlipHeldTooLongFallsOverWithoutScore) {
  Ollie(10, {0.0f, 1.0f});
  EXPECT_EQ(rider->spinType, Skater::SpinType::FRONT);
  const Flight f = Fly();
  EXPECT_EQ(f.states.back(), State::FALLOVER);
  EXPECT_EQ(events, (std::vector<std::string>{"trick KickFlip", "fall"}));
  const SkaterScore& sc = *rider->score;
  EXPECT_EQ(sc.Points, 0);
  EXPECT_FLOAT_EQ(sc.SumExScore, 0.0f);
  EXPECT_FLOAT_EQ(sc.CurrentScore, 0.0f);
  EXPECT_FLOAT_EQ(rider->spinForceFlip, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 100));
  EXPECT_LT(speed(), 0.1f);
  Step(30);
  EXPECT_GT(rider->transform().up().y, 0.99f);  // back on its wheels
}

// The ollie stick at take-off chooses the spin and its rates: P = 340 × min(|stick| / 1.5, 1).
TEST_F(OllieTest, OllieStickSectorChoosesTheSpin) {
  using Spin = Skater::SpinType;
  struct Case {
    glm::vec2 stick;
    Spin spin;
    float flip, side;
  };
  const float diagonal = 340.0f * std::sqrt(2.0f) / 1.5f;  // ≈ 320.6
  const float straight = 340.0f / 1.5f;                    // ≈ 226.7
  const Case cases[] = {
      {{1.0f, 1.0f}, Spin::FRONTRIGHT, diagonal, diagonal},
      {{0.0f, 1.0f}, Spin::FRONT, straight, 0.0f},
      {{0.0f, -1.0f}, Spin::BACK, -straight, 0.0f},
      {{1.0f, 0.0f}, Spin::RIGHT, 0.0f, straight},
      {{-1.0f, 0.0f}, Spin::LEFT, 0.0f, -straight},
      {{-1.0f, -1.0f}, Spin::BACKLEFT, -diagonal, -diagonal},
      {{0.2f, 0.2f}, Spin::NONE, 0.0f, 0.0f},  // within the dead zone of 0.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
    ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
    Step(20);
    Ollie(10, c.stick);
    EXPECT_EQ(rider->spinType, c.spin);
    EXPECT_NEAR(rider->spinForceFlip, c.flip, 0.1f);
    EXPECT_NEAR(rider->spinForceSide, c.side, 0.1f);
    Fly();
    ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 200));
  }
}

// A second release in the air speeds a rotation up in its own direction or takes half a push off it.
TEST_F(OllieTest, SecondReleaseInTheAirSteersTheFlip) {
  const float power = 340.0f / 1.5f;
  Ollie(10, {0.0f, 1.0f});
  Step(5);
  ASSERT_EQ(state(), State::OLLIE);
  rider->spinForceFlip = 100.0f;
  rider->VecOllie = {0.0f, -1.0f};
  rider->OllieBtnUp();
  EXPECT_NEAR(rider->spinForceFlip, 100.0f - power / 2.0f, 0.01f);
  rider->spinForceFlip = 100.0f;
  rider->VecOllie = {0.0f, 1.0f};
  rider->OllieBtnUp();
  EXPECT_NEAR(rider->spinForceFlip, power, 0.01f);
  EXPECT_EQ(rider->spinType, Skater::SpinType::FRONT);  // kept: it was not NONE
}

// A nollie turns the rider about and mirrors it at take-off; the landing turns it back.
TEST_F(OllieTest, NollieLandingRestoresHeadingAndMirror) {
  const TrickInfo* nollie = kt::test::TestProfile().dbTrick.GetTrickInfo(113);
  ASSERT_EQ(nollie->Type, TrickInfo::TrickType::NOLLIE);
  rider->Ollie(*nollie);
  EXPECT_TRUE(rider->IsNollie);
  EXPECT_FLOAT_EQ(rider->yy, 180.0f);
  EXPECT_FLOAT_EQ(rider->transform().localScale().x, -1.0f);
  const Flight f = Fly();
  EXPECT_EQ(f.states.back(), State::IDLE);
  EXPECT_FALSE(rider->IsNollie);
  EXPECT_FLOAT_EQ(rider->yy, 0.0f);
  EXPECT_FLOAT_EQ(rider->transform().localScale().x, 1.0f);
  EXPECT_GT(rider->transform().forward().z, 0.99f);
}

// A landing while still rising faster than 3 is ignored until the rise slows.
TEST_F(OllieTest, LandingWhileRisingFastIsIgnored) {
  rider->skst->ToState(State::OLLIE, true);
  SetVelocity({0.0f, 5.0f, 0.0f});
  rider->Randing();
  EXPECT_TRUE(events.empty());
  SetVelocity({0.0f, 2.0f, 0.0f});
  rider->Randing();
  EXPECT_EQ(events, std::vector<std::string>{"landing"});
  rider->Randing();  // the landing chain is already under way
  EXPECT_EQ(events, std::vector<std::string>{"landing"});
}

// A bot jumps its own air list in turn and starts over after the last; with an empty list it does not
// jump at all.
TEST_F(OllieTest, BotTakesItsAirTricksInTurn) {
  Skater& bot = AddRider({10.0f, 0.0f, 0.0f}, true);
  const DBTrick& tricks = kt::test::TestProfile().dbTrick;
  const std::vector<const TrickInfo*> list = {tricks.GetTrickInfo(110), tricks.GetTrickInfo(115)};
  bot.queueBotAir = &list;
  std::vector<int32_t> jumped;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(StepUntil([&] { return bot.skst->state == State::IDLE; }, 300));
    Step(20);
    bot.OllieBtnDown(nullptr);
    bot.OllieBtnUp();
    jumped.push_back(bot.skst->TrickName == "KickFlip" ? 110 : bot.skst->TrickName == "NoseGrab" ? 115 : -1);
  }
  EXPECT_EQ(jumped, (std::vector<int32_t>{110, 115, 110}));

  ASSERT_TRUE(StepUntil([&] { return bot.skst->state == State::IDLE; }, 300));
  Step(20);
  const std::vector<const TrickInfo*> none;
  bot.queueBotAir = &none;
  bot.OllieBtnDown(nullptr);
  bot.OllieBtnUp();
  EXPECT_EQ(bot.skst->state, State::IDLE);
}

// The keyboard's one-key spins jump at once with a full-rate spin or flip.
TEST_F(OllieTest, OneKeySpinsJumpWithTheirSpin) {
  using Spin = Skater::SpinType;
  struct Case {
    void (Skater::*jump)();
    Spin spin;
    float side, flip;
  };
  for (const Case c : {Case{&Skater::SpinRight, Spin::RIGHT, 340.0f, 0.0f}, Case{&Skater::SpinBack, Spin::BACK, 0.0f, -340.0f},
                       Case{&Skater::SpinBackRight, Spin::BACKRIGHT, 340.0f, -340.0f}}) {
    ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
    Step(20);
    (rider->*c.jump)();
    EXPECT_EQ(state(), State::OLLIE);
    EXPECT_EQ(rider->spinType, c.spin);
    EXPECT_FLOAT_EQ(rider->spinForceSide, c.side);
    EXPECT_FLOAT_EQ(rider->spinForceFlip, c.flip);
    (rider->*c.jump)();  // ignored in the air
    Fly();
  }
}

// The trick list's demonstration: crouch, and 0.3 s later (0.4 s for a nollie) the trick's clip in a hop.
TEST_F(OllieTest, DemonstrationJumpPlaysTheTrick) {
  rider->ShowTrick("HeelFlip", false);
  EXPECT_EQ(state(), State::CROUCH);
  ASSERT_TRUE(StepUntil([&] { return state() == State::OLLIE; }, 30));
  EXPECT_EQ(rider->skst->nextCurrentClip, "HeelFlip");
  EXPECT_FLOAT_EQ(rider->transform().localScale().x, 1.0f);
  rider->ShowTrick("Ollie", false);  // ignored while jumping
  EXPECT_EQ(rider->skst->TrickName, "HeelFlip");
}

// A driver that asks for a charge with its release (a bot) gets that jump whatever the hold built, and its
// ollie stick with it. A release that asks for none jumps with the hold's charge and the ollie stick as the
// rider took it while charged: none for a tap.
TEST_F(ImpulseTest, AReleaseJumpsWithTheChargeItAsksFor) {
  using Button = RiderCommand::Button;
  using Spin = Skater::SpinType;
  struct Case {
    int holdFrames;
    float asked;
    glm::vec2 stick;
    float charge;
    Spin spin;
  };
  for (const Case c : {Case{0, 1.0f, {1.8f, 0.0f}, 1.0f, Spin::RIGHT}, Case{0, 0.8f, {0.0f, 0.0f}, 0.8f, Spin::NONE},
                       Case{20, 0.7f, {0.0f, 0.0f}, 0.7f, Spin::NONE}, Case{0, 0.0f, {1.8f, 0.0f}, 0.7f, Spin::NONE},
                       Case{5, 0.0f, {1.8f, 0.0f}, 0.9f, Spin::RIGHT}}) {
    SCOPED_TRACE(c.holdFrames);
    SCOPED_TRACE(c.asked);
    ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
    Step(20);
    RiderCommand command;
    command.ollie = c.stick;
    command.Press(Button::OllieDown);
    rider->Drive(command);
    command.ClearEdges();
    for (int i = 0; i < c.holdFrames; ++i) {
      rider->Drive(command);
      Step();
    }
    command.Press(Button::OllieUp, c.asked);
    rider->Drive(command);
    EXPECT_EQ(rider->spinType, c.spin);
    EXPECT_NEAR(ForceOfNextStep(), 18000.0f * c.charge, 18000.0f * 0.01f);
    Fly();
  }
}
