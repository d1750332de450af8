// The grind's rules case by case: the rider is set up in one situation and the rule called directly.
#include "GrindFixture.h"
#include "platform/physics/SphereCollider.h"
#include "skater/NoseTailCol.h"
#include "skater/Sparks.h"

class GrindRulesTest : public GrindTest {
 protected:
  // Airborne beside the rail with nothing in the way of a fresh contact.
  void Airborne(const glm::vec3& at, float heading, const glm::vec3& velocity) {
    rider->skst->ToState(State::AIR, true);
    Place(at, heading, velocity);
    grind().Init();
    grind().grindType = GrindType::NONE;
    grind().timeBufRailExit = grind().timeBufAccelRail = grind().timeNoGrind = grind().railSlowTime = 0.0f;
  }
  void Touch(bool nose, bool tail) {
    grind().noseCol->IsTouched = nose;
    grind().tailCol->IsTouched = tail;
  }
};

// How the board meets the rail chooses the grind: along it (either way) a plain grind (code 0); across it
// on its middle or with both or neither end over the rail the other plain grind (3); only the tail a tail
// slide (2); only the nose a nose slide (1). Lying on the board it is the coffin slide.
TEST_F(GrindRulesTest, OrientationCodeChoosesTheGrind) {
  struct Case {
    const char* name;
    float heading;  // of the board; the rider travels along +z
    bool nose, tail;
    float offRail;  // distance from the rider to the contact point
    bool lying;
    int32_t trick;
  };
  const Case cases[] = {
      {"along", 0.0f, false, false, 0.6f, false, 129},
      {"along, backwards", 180.0f, true, true, 0.6f, false, 129},
      {"just within 25 degrees", 24.9f, false, true, 0.6f, false, 129},
      {"just beyond 25 degrees", 25.1f, false, false, 0.6f, false, 128},
      {"square, on its middle", 90.0f, false, true, 0.15f, false, 128},
      {"square, tail over the rail", 90.0f, false, true, 0.6f, false, 127},
      {"square, nose over the rail", 90.0f, true, false, 0.6f, false, 126},
      {"square, both ends", 90.0f, true, true, 0.6f, false, 128},
      {"square, neither end", 90.0f, false, false, 0.6f, false, 128},
      {"lying on the board", 90.0f, false, true, 0.6f, true, 998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Airborne({c.offRail, 0.3f, 15.0f}, c.heading, {0.0f, 0.0f, 8.0f});
    if (c.lying) rider->skst->ToState(State::COFFIN, true);
    Touch(c.nose, c.tail);
    grind().SetRailContactPoint({0.0f, 0.3f, 15.0f}, GrindType::RAIL);
    ASSERT_NE(grind().currentTrick, nullptr);
    EXPECT_EQ(grind().currentTrick->ID, c.trick);
    EXPECT_EQ(rider->skst->GrindName, grind().currentTrick->MotionName);
    EXPECT_EQ(position(), glm::vec3(0.0f, 0.3f, 15.0f));  // put onto the rail
  }
}

// A contact is refused while a grind runs, while stalled, after a stall, and during a run-out in IDLE or
// AIR; during a run-out in another state (a jump onto the next rail) it is taken with the trick before.
TEST_F(GrindRulesTest, ContactsRefusedAndKept) {
  struct Case {
    const char* name;
    GrindType grinding;
    float slow, noGrind, runOut;
    State state;
    bool taken;
  };
  const Case cases[] = {
      {"grinding", GrindType::RAIL, 0.0f, 0.0f, 0.0f, State::AIR, false},
      {"stalled", GrindType::NONE, 0.5f, 0.0f, 0.0f, State::AIR, false},
      {"after a stall", GrindType::NONE, 0.0f, 0.5f, 0.0f, State::AIR, false},
      {"run-out, in the air", GrindType::NONE, 0.0f, 0.0f, 0.5f, State::AIR, false},
      {"run-out, rolling", GrindType::NONE, 0.0f, 0.0f, 0.5f, State::IDLE, false},
      {"run-out, jumping", GrindType::NONE, 0.0f, 0.0f, 0.5f, State::OLLIE, true},
  };
  const TrickInfo& before = Trick(126);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Airborne({0.6f, 0.3f, 15.0f}, 0.0f, {0.0f, 0.0f, 8.0f});
    rider->skst->ToState(c.state, true);
    grind().currentTrick = &before;
    grind().grindType = c.grinding;
    grind().railSlowTime = c.slow;
    grind().timeNoGrind = c.noGrind;
    grind().timeBufRailExit = c.runOut;
    contacts.clear();
    grind().SetRailContactPoint({0.0f, 0.3f, 15.0f}, GrindType::RAIL);
    EXPECT_EQ(contacts.size(), c.taken ? 1u : 0u);
    EXPECT_EQ(position().x, c.taken ? 0.0f : 0.6f);
    EXPECT_EQ(grind().currentTrick, &before);  // a run-out keeps the trick of the rail before
  }
}

// A pipe's lip is ridden side-on: the heading turns along the lip, to whichever way is nearer, for every
// heading of the lip (railRot is the heading across it, so railRot ± 90 run along it).
TEST_F(GrindRulesTest, PipeTurnsTheNearerWayAlongTheLip) {
  struct Case {
    float railRot, heading, turned;
  };
  const Case cases[] = {
      {180.0f, 10.0f, 90.0f},  {180.0f, 200.0f, 270.0f}, {90.0f, 80.0f, 0.0f},    {90.0f, 100.0f, 180.0f},
      {90.0f, 300.0f, 0.0f},   {360.0f, 10.0f, 90.0f},   {360.0f, 200.0f, 270.0f}, {270.0f, 45.0f, 0.0f},
      {270.0f, 300.0f, 0.0f},  {270.0f, 120.0f, 180.0f}, {390.0f, 200.0f, 120.0f}, {390.0f, 10.0f, 300.0f},
      {90.0f, -60.0f, 0.0f},   {90.0f, 460.0f, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "railRot " << c.railRot << ", heading " << c.heading);
    Airborne({10.3f, 1.6f, 15.0f}, c.heading, {0.0f, 0.0f, 6.0f});
    grind().railRot = c.railRot;
    grind().SetRailContactPoint({10.0f, 1.5f, 15.0f}, GrindType::PIPE);
    EXPECT_NEAR(rider->yy, c.turned, 1e-3f);
  }
}

// Sparks by speed: above 18 the large shower, above 10 the medium, above 3 the small, none at 3 or less;
// only one plays at a time.
TEST_F(GrindRulesTest, SparksBySpeed) {
  const std::pair<float, int> cases[] = {{2.9f, -1}, {3.1f, SkaterGrind::SMALL},   {10.0f, SkaterGrind::SMALL},
                                         {10.1f, SkaterGrind::MEDIUM}, {18.0f, SkaterGrind::MEDIUM},
                                         {18.1f, SkaterGrind::LARGE},  {5.0f, SkaterGrind::SMALL},
                                         {1.0f, -1}};
  Airborne({0.0f, 0.3f, 15.0f}, 0.0f, glm::vec3(0.0f));
  for (const auto& [speed, playing] : cases) {
    SCOPED_TRACE(speed);
    rider->Rigi->SetVelocity({0.0f, 0.0f, speed});
    grind().OnRail(GrindType::RAIL);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grind().sparks[static_cast<size_t>(i)]->isPlaying(), i == playing) << i;
  }
}

// Meeting a pipe's lip: only coming up beside it (not falling faster than about 1, not rising faster
// than about 5, crossing it at no more than 5 and more slowly than along it), not riding level on a deck
// (the floor here) beside it.
TEST_F(GrindRulesTest, PipeLipIsMetOnlyComingUpBesideIt) {
  struct Case {
    const char* name;
    glm::vec3 at;
    glm::vec3 velocity;
    bool grinds;
    bool riding = false;  // on the ground, after a riding step
  };
  // The lip runs along +z, so the heading across it is 90.
  const Case cases[] = {
      {"along, rising", {-30.0f, 5.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, true},
      {"falling at 1.4", {-30.0f, 5.0f, 0.0f}, {0.0f, -1.4f, 6.0f}, true},
      {"falling at 1.6", {-30.0f, 5.0f, 0.0f}, {0.0f, -1.6f, 6.0f}, false},
      {"rising at 5.6", {-30.0f, 5.0f, 0.0f}, {0.0f, 5.6f, 12.0f}, false},
      {"across at 5.5", {-30.0f, 5.0f, 0.0f}, {5.5f, 0.0f, 20.0f}, false},
      {"more across than along", {-30.0f, 5.0f, 0.0f}, {2.0f, 4.4f, 1.5f}, false},
      {"riding the floor", {-30.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 6.0f}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Airborne(c.at, 0.0f, c.velocity);
    if (c.riding) {
      rider->skst->ToState(State::IDLE, true);
      Step();
      ASSERT_EQ(rider->DisHigh, 0.0f);
    }
    EXPECT_EQ(grind().IsGrind(90.0f, GrindType::PIPE), c.grinds);
  }
}

// No grind below speed 1, on foot, or for a second after a stall; and a rail that is refused leaves the
// rail being ground alone.
TEST_F(GrindRulesTest, RefusedRailsChangeNothing) {
  Airborne({-30.0f, 5.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 0.9f});
  EXPECT_FALSE(grind().IsGrind(90.0f, GrindType::RAIL));
  rider->Rigi->SetVelocity({0.0f, 0.0f, 8.0f});
  grind().timeNoGrind = 0.5f;
  EXPECT_FALSE(grind().IsGrind(90.0f, GrindType::RAIL));
  grind().timeNoGrind = 0.0f;
  rider->skrun->OnRun = true;
  EXPECT_FALSE(grind().IsGrind(90.0f, GrindType::RAIL));
  rider->skrun->OnRun = false;

  ASSERT_TRUE(grind().IsGrind(90.0f, GrindType::RAIL));
  grind().grindType = GrindType::RAIL;
  // Passing a rail that crosses this one.
  EXPECT_FALSE(grind().IsGrind(0.0f, GrindType::RAIL));
  EXPECT_LT(glm::distance(grind().sideDir, glm::vec3(1.0f, 0.0f, 0.0f)), 1e-6f);
  EXPECT_EQ(grind().railRot, 90.0f);
  grind().OnGrind();
  EXPECT_NEAR(rider->Rigi->velocity().z, 8.0f, 1e-4f);  // still sliding along its own rail
}

// The rail trigger's contact point: on the rail line, as far from its middle as the rider is, on the
// rider's side; at the rider's own height on a sloped rail; none more than 0.3 above the rider.
TEST_F(GrindRulesTest, ContactPointOnTheRail) {
  GrindCol& slope = Rail("slope", GrindType::RAIL, {-20.0f, 0.25f, 10.0f}, {-20.0f, 2.25f, 30.0f}, 0.25f);
  auto& body = *rider->GetComponent<kt::SphereCollider>();
  struct Case {
    const char* name;
    GrindCol* rail;
    glm::vec3 rider;
    bool grindable;
    glm::vec3 contact;
  };
  const Case cases[] = {
      {"before the middle", rail, {0.6f, 0.3f, 14.0f}, true, {0.0f, 0.25f, 20.0f - std::sqrt(36.36f)}},
      {"past the middle", rail, {-0.6f, 0.3f, 27.0f}, true, {0.0f, 0.25f, 20.0f + std::sqrt(49.36f)}},
      {"less than 0.3 below the line", rail, {0.6f, -0.04f, 14.0f}, true, {0.0f, 0.25f, 20.0f - std::sqrt(36.36f)}},
      {"more than 0.3 below it", rail, {0.6f, -0.1f, 14.0f}, false, {0.6f, -0.1f, 14.0f}},
      {"sloped", &slope, {-20.5f, 1.1f, 17.0f}, true, {-20.0f, 1.1f, 20.0f - std::sqrt(9.25f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Airborne(c.rider, 0.0f, {0.0f, 0.0f, 8.0f});
    c.rail->OnTriggerEnter(body);
    EXPECT_EQ(c.rail->grindable, c.grindable);
    EXPECT_EQ(c.rail->isSlope, c.rail == &slope);
    EXPECT_NEAR(glm::distance(position(), c.contact), 0.0f, 2e-3f) << position().x << " " << position().y << " "
                                                                    << position().z;
  }
}

// Sparks fly in the world and burn out: a shower left playing keeps a bounded number in flight, and
// after Stop the last ones are gone within their lifetime.
TEST_F(GrindRulesTest, SparksBurnOut) {
  Sparks& large = *grind().sparks[SkaterGrind::LARGE];
  large.Play();
  Step(100);
  const int flying = large.aliveCount();
  EXPECT_GT(flying, 40);
  EXPECT_LE(flying, static_cast<int>(std::ceil(Sparks::kLarge.rate * Sparks::kLarge.lifetime)) + 8);
  large.Stop();
  Step(static_cast<int>(Sparks::kLarge.lifetime / kt::Time::kFixedDeltaTime) + 1);
  EXPECT_EQ(large.aliveCount(), 0);
}
