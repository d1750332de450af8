#include "RiderFixture.h"
#include "skater/SkaterGrind.h"

class StateTest : public RiderTest {
 protected:
  // Puts the rider into `from` with its cross-fade over (or still running) and the board at `lifted`.
  void Enter(State from, bool fading = false, float lifted = 0.0f) {
    rider->skst->ToState(from, true);
    rider->skst->timeFade = fading ? 0.2f : -0.1f;
    rider->DisHigh = lifted;
  }
  bool Request(State to) {
    rider->skst->ToState(to, false);
    return state() == to;
  }
};

// The three filters of a request that is not forced.
TEST_F(StateTest, RequestsPassOrFailTheFilters) {
  struct Case {
    State from;
    State to;
    bool fading;
    float lifted;
    bool accepted;
  };
  const Case cases[] = {
      {State::RANDING, State::PUSH, false, 0.0f, false},  // no pushing while landing
      {State::IDLE, State::PUSH, false, 0.0f, true},
      {State::AIR, State::TURNRIGHT, false, 0.0f, false},
      {State::PUSH, State::TURNRIGHT, false, 0.0f, true},
      {State::PUSH, State::TURNRIGHT, true, 0.0f, false},  // the push's cross-fade still runs
      {State::BRAKE, State::TURNLEFT, false, 0.0f, true},
      {State::CROUCH, State::TURNLEFT, false, 0.0f, false},
      {State::OLLIE, State::RANDING, true, 0.5f, true},    // landing passes lifted and fading
      {State::IDLE, State::RANDING, false, 0.0f, false},   // no landing without a jump
      {State::AIR, State::IDLE, false, 0.5f, false},       // lifted: IDLE only by force
      {State::GRIND, State::IDLE, false, 0.0f, true},
      {State::GRIND, State::AIR, false, 0.0f, true},
      {State::GRIND, State::OLLIE, false, 0.0f, true},
      {State::GRIND, State::PUSH, false, 0.0f, false},
      {State::GRIND, State::CROUCH, false, 0.0f, false},
      {State::COFFIN, State::IDLE, false, 0.0f, false},    // lying on the board: get up first
      {State::COFFIN, State::COFFINRETURN, false, 0.0f, true},
      {State::COFFINJUMP, State::PUSH, false, 0.0f, false},
      {State::BRAKE, State::RUN, false, 0.0f, false},      // stepping off needs a rolling state
      {State::PUSH, State::RUN, true, 0.0f, true},
      {State::IDLE, State::TIRED, true, 0.0f, false},
      {State::IDLE, State::TIRED, false, 0.5f, false},
      {State::IDLE, State::TIRED, false, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SkaterState::StateName(c.from) << " -> " << SkaterState::StateName(c.to)
                                    << (c.fading ? " fading" : "") << (c.lifted > 0 ? " lifted" : ""));
    Enter(c.from, c.fading, c.lifted);
    EXPECT_EQ(Request(c.to), c.accepted);
  }
  // A forced request passes them all.
  Enter(State::AIR, true, 0.5f);
  rider->skst->ToState(State::IDLE, true);
  EXPECT_EQ(state(), State::IDLE);
}

// The push's cross-fade blocks a turn until it has counted down from 0.2 to -0.1 (0.3 s).
TEST_F(StateTest, TurnWaitsForThePushFade) {
  Enter(State::IDLE);
  ASSERT_TRUE(Request(State::PUSH));
  int frames = 0;
  while (!Request(State::TURNRIGHT) && frames < 50) {
    Step();
    ++frames;
  }
  EXPECT_EQ(state(), State::TURNRIGHT);
  EXPECT_GE(frames, 14);
  EXPECT_LE(frames, 16);
}

TEST_F(StateTest, LandingClipFollowsHowHardTheRiderCameDown) {
  for (const auto& [velRandY, clip] : {std::pair{-9.0f, "Rand"}, std::pair{-7.0f, "RandShort"}}) {
    Enter(State::OLLIE);
    rider->skst->VelRandY = velRandY;
    ASSERT_TRUE(Request(State::RANDING));
    EXPECT_EQ(rider->skst->nextCurrentClip, clip);
    EXPECT_FLOAT_EQ(rider->skst->VelRandY, 0.0f);
  }
  // Lying on the board it lands lying.
  Enter(State::COFFINJUMP);
  rider->skst->ToState(State::RANDING, false);
  EXPECT_EQ(state(), State::COFFIN);
}

// Standing up from the low idle gives a pump: at speed 4 the IDLE request makes it 5.2.
TEST_F(StateTest, StandingUpPumpsSpeed) {
  rider->skst->toCrossFade("IdleLow", 0.2f);
  Enter(State::PUSH);
  rider->skst->nextCurrentClip = "IdleLow";
  SetVelocity({0.0f, 0.0f, 4.0f});
  ASSERT_TRUE(Request(State::IDLE));
  EXPECT_EQ(rider->skst->nextCurrentClip, "IdleHigh");
  EXPECT_NEAR(speed(), 5.2f, 1e-4f);
}

TEST_F(StateTest, TransitionsPlayTheirSounds) {
  FakeSound sound;
  rider->sound = &sound;
  Enter(State::GRIND);
  ASSERT_TRUE(Request(State::IDLE));
  Enter(State::GRIND);
  ASSERT_TRUE(Request(State::OLLIE));  // jumping off: the take-off has its own sound
  Enter(State::IDLE);
  SetVelocity({0.0f, 0.0f, 8.0f});
  ASSERT_TRUE(Request(State::BRAKE));
  Enter(State::IDLE);
  SetVelocity({0.0f, 0.0f, 0.5f});
  ASSERT_TRUE(Request(State::BRAKE));  // too slow to be heard
  Enter(State::OLLIE);
  ASSERT_TRUE(Request(State::FALLOVER));
  // Entering a grind sounds its rail; leaving it into anything but a jump plays "railto" quietly.
  EXPECT_EQ(sound.effects,
            (std::vector<std::string>{"rail 1", "railto 0.01", "rail 1", "brake 0.7", "fallover 1"}));

  // Bots are silent.
  sound.effects.clear();
  rider->IsAi = true;
  Enter(State::OLLIE);
  ASSERT_TRUE(Request(State::FALLOVER));
  EXPECT_TRUE(sound.effects.empty());
}

// With the push stick idle, pushing, turning and braking return to IDLE; other states stay.
TEST_F(StateTest, IdleStickReturnsRidingStatesToIdle) {
  for (const auto& [from, back] : {std::pair{State::PUSH, true}, std::pair{State::BRAKE, true},
                                    std::pair{State::TURNLEFT, true}, std::pair{State::CROUCH, false},
                                    std::pair{State::POSE, false}}) {
    SCOPED_TRACE(SkaterState::StateName(from));
    Enter(from);
    rider->skst->ToDefault();
    EXPECT_EQ(state() == State::IDLE, back);
  }
}
