// Scripted rides on the test park: the rider is put in motion and the scene runs as in the game.
#include "GrindFixture.h"
#include "platform/anim/Animator.h"
#include "skater/NoseTailCol.h"
#include "skater/SkaterMath.h"
#include "skater/Sparks.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestProfile.h"

namespace {
constexpr int32_t kPlainGrind = 129;  // orientation code 0: the board along the rail
constexpr int32_t kTailSlide = 127;
constexpr int32_t kCoffinSlide = 998;
}  // namespace

class GrindRideTest : public GrindTest {
 protected:
  // Standing on the floor away from the rails, every rail timer run out.
  void Settle() {
    Place({-30.0f, 0.0f, -30.0f}, 0.0f, glm::vec3(0.0f));
    Step(200);
    rider->skst->ToState(State::IDLE, true);
    contacts.clear();
  }
  // Steps until the rider has been put onto a rail; false when it never is.
  bool StepUntilContact(int maxFrames = 100) {
    const size_t before = contacts.size();
    return StepUntil([&] { return contacts.size() > before; }, maxFrames);
  }
  // Rolls onto a low rail from `lateral` to its left at `angle` degrees to it, at 10.
  void RollOntoRail(float angle, GrindCol& target, float lateral = 3.0f) {
    const glm::vec3 line = target.transform().position();
    Roll({line.x - lateral, 0.0f, line.z - 10.0f}, angle, 10.0f);
  }
};

// Rolling onto the low rail across its line: at 25° the board is put onto the rail and slides along it;
// at 40° it is no grind.
TEST_F(GrindRideTest, ApproachAngleDecidesTheGrind) {
  for (const float angle : {25.0f, 40.0f}) {
    SCOPED_TRACE(angle);
    RollOntoRail(angle, *rail);
    bool grinded = false;
    for (int i = 0; i < 60; ++i) {
      Step();
      grinded = grinded || state() == State::GRIND;
    }
    EXPECT_EQ(grinded, angle == 25.0f);
    EXPECT_EQ(rail->grindable, angle == 25.0f);
    if (angle == 25.0f) {
      ASSERT_EQ(contacts.size(), 1u);
      EXPECT_EQ(contacts[0].trick, kPlainGrind);
      // Sliding along the rail on its line, nothing of the velocity across it.
      EXPECT_TRUE(grinding());
      EXPECT_NEAR(position().x, 0.0f, 0.3f);
      EXPECT_NEAR(rider->Rigi->velocity().x, 0.0f, 0.1f);
      EXPECT_GT(rider->Rigi->velocity().z, 10.0f);
    } else {
      EXPECT_TRUE(contacts.empty());
      EXPECT_FALSE(grinding());
    }
    Settle();
  }
}

// Each kind of rail changes the speed of a rider meeting it: a rail by 1.4, an edge by 1.2, a pipe's lip
// by 1 / 1.01, a boost rail raises it to 15.
TEST_F(GrindRideTest, EachRailKindChangesTheSpeedItsWay) {
  struct Case {
    const char* name;
    glm::vec3 at;
    float heading;
    glm::vec3 velocity;
    float factor;  // 0: raised to 15
  };
  const Case cases[] = {
      {"rail", {-1.5f, 0.0f, 10.0f}, 10.0f, Heading(10.0f) * 10.0f, 1.4f},
      {"edge", {-7.5f, 0.0f, 10.0f}, -10.0f, Heading(-10.0f) * 10.0f, 1.2f},
      // Coming up beside the lip, as off a transition.
      {"pipe", {9.2f, 1.35f, 12.0f}, 20.0f, {1.0f, 1.0f, 6.0f}, 1.0f / 1.01f},
      {"boost", {18.5f, 0.0f, 10.0f}, 10.0f, Heading(10.0f) * 8.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(c.at, c.heading, c.velocity);
    ASSERT_TRUE(StepUntilContact());
    const Contact& contact = contacts.back();
    if (c.factor > 0.0f) {
      EXPECT_NEAR(contact.speedAfter / contact.speedBefore, c.factor, 1e-3f);
    } else {
      EXPECT_NEAR(contact.speedAfter, 15.0f, 1e-3f);
    }
    Settle();
  }
}

// A rail's speed change comes at most once in 3 s: a second rail met within them leaves the speed alone,
// one met after them changes it again.
TEST_F(GrindRideTest, RailSpeedsUpOnceInThreeSeconds) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntilContact());
  EXPECT_NEAR(contacts.back().speedAfter / contacts.back().speedBefore, 1.4f, 1e-3f);

  // 2.5 s after the first contact (its grind and run-out over), the second rail.
  Step(125);
  rider->skst->ToState(State::IDLE, true);
  RollOntoRail(10.0f, *rail2, 1.0f);
  ASSERT_TRUE(StepUntilContact(20));
  EXPECT_NEAR(contacts.back().speedAfter / contacts.back().speedBefore, 1.0f, 1e-3f);
  EXPECT_GT(grind().timeBufAccelRail, 0.0f);

  // Once the 3 s are over a rail speeds the rider up again.
  Settle();
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntilContact());
  EXPECT_NEAR(contacts.back().speedAfter / contacts.back().speedBefore, 1.4f, 1e-3f);
}

// A boost rail met at 6 brings the rider to 15, then adds 4 % every physics step of the grind.
TEST_F(GrindRideTest, BoostRailSpeedsUpEveryStep) {
  // Just above the boost rail, moving along it.
  rider->skst->ToState(State::AIR, true);
  Place({20.0f, 0.35f, 12.0f}, 0.0f, {0.0f, 0.0f, 6.0f});
  ASSERT_TRUE(StepUntilContact(5));
  EXPECT_NEAR(contacts.back().speedBefore, 6.0f, 0.05f);
  EXPECT_NEAR(contacts.back().speedAfter, 15.0f, 1e-3f);

  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 5));
  Step();  // the board settles onto the rail
  // Each step: × 1.04, less what the body's drag takes in the physics step.
  const float perStep = 1.04f / (1.0f + rider->Rigi->drag() * kt::Time::kFixedDeltaTime);
  for (int i = 0; i < 10; ++i) {
    const float before = speed();
    Step();
    ASSERT_TRUE(grinding());
    EXPECT_NEAR(speed() / before, perStep, 2e-3f) << "step " << i;
  }
}

// Standing still on a rail for more than a second hops the rider off it, and for a second no rail takes
// it. (A stall also holds off new contacts until the player next touches the stick or the ollie button,
// which clear the stall time.)
TEST_F(GrindRideTest, StallingHopsOffAndBlocksGrinding) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  rider->Rigi->SetVelocity(glm::vec3(0.0f));  // comes to a standstill on the rail

  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return ++frames, state() == State::OLLIE; }, 80));
  EXPECT_NEAR(frames * kt::Time::kFixedDeltaTime, 1.0f, 0.05f);
  EXPECT_FALSE(grinding());
  EXPECT_GT(grind().timeNoGrind, 0.9f);
  Step();
  EXPECT_GT(rider->Rigi->velocity().y, 1.0f);  // hopping up
  EXPECT_GT(rider->Rigi->velocity().x, 0.5f);  // and off to the side

  // Half a second later another rail does not take the rider.
  Step(25);
  rider->skst->ToState(State::IDLE, true);
  RollOntoRail(10.0f, *rail2, 1.0f);
  EXPECT_FALSE(StepUntilContact(50));
  EXPECT_FALSE(rail2->grindable);
  EXPECT_NE(state(), State::GRIND);

  // Once the second is over (and the stick has been touched), it does again.
  Push({1.0f, 0.0f});
  Step();
  Push(glm::vec2(0.0f));
  EXPECT_EQ(grind().railSlowTime, 0.0f);
  rider->skst->ToState(State::IDLE, true);
  RollOntoRail(10.0f, *rail2, 1.0f);
  EXPECT_TRUE(StepUntilContact());
}

// Lying on the board, any rail is slid as the coffin slide (998), lying all along; leaving the rail in
// the run-out the rider is thrown off it still lying.
TEST_F(GrindRideTest, LyingOnTheBoardSlidesTheCoffinSlide) {
  rider->Coffin(true);
  Step(20);
  ASSERT_EQ(state(), State::COFFIN);
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntilContact());
  EXPECT_EQ(contacts.back().trick, kCoffinSlide);
  EXPECT_TRUE(sound->Played("edge", 1.0f));
  EXPECT_EQ(rider->skst->GrindName, "coffin");
  Step(5);
  EXPECT_TRUE(grinding());
  EXPECT_EQ(state(), State::COFFIN);

  ASSERT_TRUE(StepUntil([&] { return grind().timeBufRailExit > 0.0f; }, 200));
  Step();
  EXPECT_EQ(state(), State::COFFINJUMP);
  EXPECT_TRUE(sound->Played("railto", 1.0f));
}

// Jumping onto a rail, the grind waits until the trick's clip has played 30 %; a pipe's lip is never
// taken from a jump.
TEST_F(GrindRideTest, JumpOntoRailShowsPartOfTheTrickFirst) {
  // Just off an ollie, above the rail and coming down onto it.
  rider->skst->TrickName = "KickFlip";
  rider->skst->ToState(State::OLLIE, true);
  Place({0.0f, 0.45f, 12.0f}, 0.0f, {0.0f, -0.5f, 8.0f});
  ASSERT_TRUE(StepUntilContact(5));
  EXPECT_LT(rider->skst->GetClipTime(), 0.3f);
  // The grind begins at the first report that finds the clip past 30 %.
  float clip = 0.0f, clipBefore = 0.0f;
  int framesInOllie = 0;
  while (state() == State::OLLIE && framesInOllie < 200) {
    clipBefore = clip;
    clip = rider->skst->GetClipTime();
    Step();
    ++framesInOllie;
  }
  EXPECT_EQ(state(), State::GRIND);
  EXPECT_GT(framesInOllie, 3);
  EXPECT_LT(clipBefore, 0.3f);
  EXPECT_GE(clip, 0.3f);
  Settle();

  // Coming up to the lip in a jump well into its trick: never a grind.
  rider->skst->ToState(State::OLLIE, true);
  rider->skst->Anm->SetNormalizedTime("KickFlip", 0.6f);
  Place({9.2f, 1.35f, 12.0f}, 20.0f, {1.0f, 1.0f, 6.0f});
  for (int i = 0; i < 30; ++i) {
    Step();
    EXPECT_FALSE(grinding());
    EXPECT_NE(state(), State::GRIND);
  }
}

// A pipe's lip is ridden side-on: the board turns along the lip, the nearer way round.
TEST_F(GrindRideTest, PipeLipIsRiddenSideOn) {
  Place({9.2f, 1.35f, 12.0f}, 20.0f, {1.0f, 1.0f, 6.0f});
  ASSERT_TRUE(StepUntilContact(10));
  EXPECT_FLOAT_EQ(rider->yy, 0.0f);  // along the lip, the way the rider was going
  EXPECT_NEAR(position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(position().y, 1.5f, 1e-3f);
  EXPECT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 3));
  EXPECT_EQ(grind().grindType, GrindType::PIPE);
}

// The board square to the rail with only its tail over it slides on the tail (orientation code 2).
TEST_F(GrindRideTest, TailOverTheRailIsATailSlide) {
  // Airborne beside the rail, facing away from it, drifting onto it while travelling along it.
  rider->skst->ToState(State::AIR, true);
  Place({1.5f, 0.6f, 15.0f}, 90.0f, {-3.0f, 0.0f, 8.0f});
  ASSERT_TRUE(StepUntilContact(30));
  EXPECT_EQ(contacts.back().trick, kTailSlide);
  EXPECT_TRUE(rider->grind->tailCol->IsTouched);
  EXPECT_FALSE(rider->grind->noseCol->IsTouched);
  EXPECT_EQ(rider->skst->GrindName, "GrindTail");
}

// Off the end of a rail the grind runs on for 0.1 s (the rider already in the air), then the rider
// lands and the run is scored: the grind's value, 4 points for it and 1 for the landing.
TEST_F(GrindRideTest, LeavingTheRailRunsOutThenLands) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  ASSERT_TRUE(StepUntil([&] { return grind().timeBufRailExit > 0.0f; }, 200));
  int runOut = 0;
  while (grinding() && runOut < 20) {
    Step();
    if (grinding()) {
      ++runOut;
      EXPECT_EQ(state(), State::AIR);
    }
  }
  EXPECT_GE(runOut, 4);
  EXPECT_LE(runOut, 5);

  ASSERT_TRUE(StepUntil([&] { return !hud.scores.empty(); }, 100));
  const float value = static_cast<float>(kt::test::TestProfile().dbTrick.GetScore(kPlainGrind));
  EXPECT_GT(hud.scores.back().score, value);  // times the run's bonus
  EXPECT_EQ(score().Points, 5);
  EXPECT_FLOAT_EQ(score().SumExScore, hud.scores.back().score);
}

// Jumping ends a grind at once: the rider takes off with the next air trick, the sparks stop, and the
// run goes on with both tricks.
TEST_F(GrindRideTest, JumpingLeavesTheRail) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  Step(5);
  const float grindScore = score().CurrentScore;
  Ollie();
  EXPECT_EQ(state(), State::OLLIE);
  EXPECT_FALSE(grinding());
  for (Sparks* effect : grind().sparks) EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(sound->Played("railto", 1.0f));
  EXPECT_GT(score().CurrentScore, grindScore);
  Step(10);
  EXPECT_GT(position().y, 0.8f);
  EXPECT_FALSE(grinding());
}

// Two grinds in one run (grind, jump onto the next rail, grind, land): the first adds its full value,
// the second half of it; 4 points each and 1 for the landing.
TEST_F(GrindRideTest, SecondGrindOfARunCountsHalf) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  const float value = static_cast<float>(kt::test::TestProfile().dbTrick.GetScore(kPlainGrind));
  EXPECT_FLOAT_EQ(score().setAddScore, value);
  ASSERT_TRUE(StepUntil([&] { return position().z > 25.0f; }, 100));
  Ollie();
  ASSERT_TRUE(StepUntilContact(150));
  EXPECT_EQ(contacts.size(), 2u);
  EXPECT_FLOAT_EQ(score().setAddScore, value / 2.0f);
  EXPECT_EQ(score().cntGrind, 2);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 50));
  EXPECT_GT(position().z, 34.0f);  // on the second rail

  ASSERT_TRUE(StepUntil([&] { return !hud.scores.empty(); }, 300));
  EXPECT_EQ(score().Points, 9);
  ASSERT_EQ(hud.tricks.size(), 3u);  // grind, air trick, grind
  EXPECT_EQ(hud.tricks[0].first, kPlainGrind);
  EXPECT_EQ(hud.tricks[2].first, kPlainGrind);
  const float air = hud.tricks[1].second - hud.tricks[0].second;
  EXPECT_FLOAT_EQ(hud.tricks[2].second, value + air + value / 2.0f);
}

// Grinding throws sparks, by the speed: at 12 the medium shower. They burn out after the grind.
TEST_F(GrindRideTest, SparksFlyWhileGrinding) {
  RollOntoRail(10.0f, *rail);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  Step(10);
  ASSERT_GT(speed(), 10.0f);
  ASSERT_LE(speed(), 18.0f);
  const auto& sparks = grind().sparks;
  EXPECT_TRUE(sparks[SkaterGrind::MEDIUM]->isPlaying());
  EXPECT_FALSE(sparks[SkaterGrind::SMALL]->isPlaying());
  EXPECT_FALSE(sparks[SkaterGrind::LARGE]->isPlaying());
  EXPECT_GT(sparks[SkaterGrind::MEDIUM]->aliveCount(), 5);

  ASSERT_TRUE(StepUntil([&] { return !grinding() && grind().timeBufRailExit > 0.0f; }, 200));
  Step(30);
  for (const Sparks* effect : sparks) {
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->aliveCount(), 0);
  }
}

// Riders share rail triggers. A bot crossing the rail the player is jumping onto, while the player's
// grind waits for its trick, does not take the rail from the player; and a rail removed while the grind
// waits lets go of the player, whose next rail is a grind with its own trick.
TEST_F(GrindRideTest, RidersShareRailsSafely) {
  Skater& bot = AddRider({-30.0f, 0.0f, 30.0f}, true);
  auto jumpOnto = [&](float z) {
    rider->skst->TrickName = "KickFlip";
    rider->skst->ToState(State::OLLIE, true);
    Place({0.0f, 0.45f, z}, 0.0f, {0.0f, -0.5f, 8.0f});
    return StepUntilContact(5);
  };
  ASSERT_TRUE(jumpOnto(12.0f));
  // The bot rolls across the rail behind the player, into the same trigger: no grind for it.
  bot.transform().SetPosition({-0.6f, 0.0f, 11.0f});
  bot.transform().SetRotation(SkaterMath::YawRotation(90.0f));
  bot.yy = 90.0f;
  bot.Rigi->SetVelocity({6.0f, 0.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  EXPECT_EQ(grind().grindType, GrindType::RAIL);
  EXPECT_NE(bot.skst->state, State::GRIND);
  ASSERT_TRUE(StepUntil([&] { return !hud.scores.empty(); }, 300));  // off the rail's end and landed
  Settle();

  // The rail goes while the player's grind waits; the next rail is a grind with its trick.
  ASSERT_TRUE(jumpOnto(12.0f));
  scene.Destroy(rail->transform().parent()->gameObject());
  Step(3);
  Settle();
  hud.tricks.clear();
  ASSERT_TRUE(jumpOnto(36.0f));
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  EXPECT_EQ(Trick(contacts.back().trick).Type, TrickInfo::TrickType::GRIND);
  ASSERT_FALSE(hud.tricks.empty());
  EXPECT_EQ(hud.tricks.back().first, contacts.back().trick);
  EXPECT_NEAR(position().x, 0.0f, 0.05f);  // put onto the rail
}

// A slow grind's small shower reads from the chase camera a few metres behind: a cloud of twenty and
// more sparks at once, thrown well clear of the board to its sides and above it.
TEST_F(GrindRideTest, SmallSparksReadFromTheChaseCamera) {
  Roll({-30.0f, 0.0f, -30.0f}, 0.0f, 5.0f);
  Sparks& small = *grind().sparks[SkaterGrind::SMALL];
  small.Play();
  int fewest = 1000;
  glm::vec3 widest(0.0f);
  for (int i = 0; i < 60; ++i) {
    Step();
    if (i < 30) continue;  // the shower has built up
    fewest = std::min(fewest, small.aliveCount());
    const kt::Mesh& drawn = *small.GetComponent<kt::MeshRenderer>()->mesh;
    widest = glm::max(widest, drawn.boundsMax - drawn.boundsMin);
  }
  small.Stop();
  EXPECT_GE(fewest, 20);
  EXPECT_GE(std::max(widest.x, widest.z), 0.8f);
  EXPECT_GE(widest.y, 0.3f);
}
