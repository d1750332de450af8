#include <gtest/gtest.h>

#include <set>

#include "RiderFixture.h"
#include "content/RiderMotions.h"
#include "core/TrickCatalogue.h"

namespace {

using rider::kBoard;

// Every clip the rider's state machine plays by name.
const char* const kStateClips[] = {
    "IdleHigh", "IdleMiddle", "IdleLow", "Push", "TurnRight", "TurnLeft", "TurnLowRight", "TurnLowLeft", "Air",
    "BrakeTail", "BrakeSlide", "Crouch", "CrouchNollie", "Rand", "RandShort", "FallOver", "RunStart", "Running",
    "Running2", "RunWait", "RunTurnRight", "RunTurnLeft", "RunRand", "RunJump", "RunEnd", "Pose", "Coffin",
    "CoffinReturn", "PoseTired"};

std::set<std::string> EveryRequestedClip() {
  std::set<std::string> names(std::begin(kStateClips), std::end(kStateClips));
  for (const TrickInfo& trick : kTrickCatalogue) names.insert(std::string(trick.MotionName));
  return names;
}

TEST(RiderClips, EveryClipTheGameRequestsLoads) {
  RegisterContent();
  const auto names = EveryRequestedClip();
  EXPECT_GT(names.size(), 120u);
  for (const std::string& name : names) {
    const auto clip = kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->length, 0.1f) << name;
    EXPECT_EQ(clip->frameCount(), static_cast<size_t>(clip->length * clip->sampleRate + 0.5f) + 1) << name;
    if (rider::IsAirTrick(name)) {
      // Tricks fit the air time of an ollie, and end caught, not looping.
      EXPECT_GE(clip->length, 0.6f) << name;
      EXPECT_LE(clip->length, 0.8f) << name;
      EXPECT_FALSE(clip->loop) << name;
    }
  }
  EXPECT_FALSE(kt::Resources::Load<kt::AnimationClip>(std::string(kRiderClipPath) + "NoSuchTrick"));
}

struct EventCase {
  const char* clip;
  const char* event;
  float at;  // normalised time the event comes at
};

class RiderEvents : public RiderFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(RiderEvents, RaisedOncePerPlayAtItsTime) {
  const EventCase c = GetParam();
  std::vector<float> raisedAt;
  animator->onEvent = [&](const std::string& e) {
    if (e == c.event) raisedAt.push_back(animator->NormalizedTime(c.clip));
  };
  for (int play = 0; play < 2; ++play) {
    raisedAt.clear();
    ASSERT_TRUE(animator->Play(c.clip));
    const float length = kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + std::string(c.clip))->length;
    const bool loop = kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + std::string(c.clip))->loop;
    // Once through (just short of a second lap for a looping clip), then on for a while when it holds.
    const float run = loop ? length * 0.999f : length + 2.0f;
    for (float t = 0.0f; t < run; t += 1.0f / 60.0f) animator->Advance(std::min(1.0f / 60.0f, run - t));
    ASSERT_EQ(raisedAt.size(), 1u) << c.clip << " " << c.event;
    EXPECT_NEAR(raisedAt[0], c.at, 1.0f / 60.0f / length + 1e-4f) << c.clip;
  }
}

INSTANTIATE_TEST_SUITE_P(StateClips, RiderEvents,
                         ::testing::Values(EventCase{"Push", "PushKick", 0.30f}, EventCase{"Rand", "RandingEnd", 1.0f},
                                           EventCase{"RandShort", "RandingEnd", 1.0f},
                                           EventCase{"FallOver", "FallOverEnd", 1.0f},
                                           EventCase{"RunRand", "RunRandingEnd", 1.0f},
                                           EventCase{"CoffinReturn", "CoffinEnd", 1.0f},
                                           EventCase{"RunEnd", "RunEnd", 1.0f}));

TEST_F(RiderFixture, PushKickComesWithEveryPushOfAHeldStick) {
  int kicks = 0;
  animator->onEvent = [&](const std::string& e) { kicks += e == "PushKick"; };
  animator->Play("Push");
  for (int frame = 0; frame < 180; ++frame) animator->Advance(1.0f / 60.0f);  // 3 s of a 1 s loop
  EXPECT_EQ(kicks, 3);
}

TEST_F(RiderFixture, CapturePoseHoldsStill) {
  PoseAt("Pose", 1.3f);
  animator->SetNormalizedTime("Pose", 0.0f);
  animator->SetSpeed("Pose", 0.0f);
  animator->Advance(0.0f);
  const glm::vec3 head = Joint(rider::kHead);
  for (int frame = 0; frame < 30; ++frame) animator->Advance(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime("Pose"), 0.0f);
  EXPECT_LT(glm::distance(Joint(rider::kHead), head), 1e-5f);
  animator->SetSpeed("Pose", 1.0f);
  animator->Advance(0.5f);
  EXPECT_GT(animator->NormalizedTime("Pose"), 0.0f);
}

// Flips turn the board under the feet and bring it back level, right side up, for the landing.
TEST_F(RiderFixture, FlipsTurnTheBoardAndCatchItLevel) {
  for (const char* trick : {"KickFlip", "HeelFlipTriple", "PopShoveit", "360Flip", "Impossible", "HardFlip",
                            "LaserFlip", "KickFlipDarkCatch"}) {
    float lowestUp = 1.0f, mostTurn = 1.0f;
    ASSERT_TRUE(animator->Play(trick));
    for (int frame = 0; frame <= 42; ++frame) {
      animator->Advance(frame == 0 ? 0.0f : 1.0f / 60.0f);
      lowestUp = std::min(lowestUp, BoardUp().y);
      const glm::vec3 nose = glm::normalize(OnBoard({0, 0, 1}) - OnBoard({0, 0, 0}));
      mostTurn = std::min(mostTurn, std::abs(nose.z));
    }
    // Either rolled over or swung round (or both).
    EXPECT_TRUE(lowestUp < 0.0f || mostTurn < 0.2f) << trick;
    EXPECT_GT(BoardUp().y, 0.99f) << trick;
    EXPECT_NEAR(OnBoard({0, 0, 0}).y, rider::kBoardHeight, 0.02f) << trick;
  }
}

struct GrabCase {
  const char* trick;
  int hand;          // hand bone
  glm::vec3 point;   // on the board
};

class RiderGrabs : public RiderFixture, public ::testing::WithParamInterface<GrabCase> {};

// Mid-air the named hand holds the named part of the board.
TEST_P(RiderGrabs, HandHoldsTheBoard) {
  const GrabCase c = GetParam();
  PoseAt(c.trick, 0.36f);
  EXPECT_LT(glm::distance(Joint(c.hand), OnBoard(c.point)), 0.09f) << c.trick;
}

constexpr glm::vec3 kNose{0, 0.02f, 0.37f}, kTail{0, 0.02f, -0.37f};
constexpr float kEdge = rider::kDeckHalfWidth;  // toe edge at +x, heel edge at −x
INSTANTIATE_TEST_SUITE_P(
    Grabs, RiderGrabs,
    ::testing::Values(GrabCase{"Indy", rider::kHandR, {kEdge, 0, -0.05f}},
                      GrabCase{"Mute", rider::kHandL, {kEdge, 0, 0.08f}},
                      GrabCase{"Melon", rider::kHandL, {-kEdge, 0, 0.05f}},
                      GrabCase{"Stalefish", rider::kHandR, {-kEdge, 0, -0.12f}},
                      GrabCase{"NoseGrab", rider::kHandL, kNose}, GrabCase{"TailGrab", rider::kHandR, kTail},
                      GrabCase{"Crail", rider::kHandR, kNose}, GrabCase{"Seatbelt", rider::kHandL, kTail},
                      GrabCase{"ShiftyIndy", rider::kHandR, {kEdge, 0, -0.05f}},
                      GrabCase{"MelonTuckKnee", rider::kHandL, {-kEdge, 0, 0.05f}},
                      GrabCase{"Cannonball", rider::kHandL, kNose}, GrabCase{"Cannonball", rider::kHandR, kTail},
                      GrabCase{"FingerFlip", rider::kHandL, kNose}));

// One-foot tricks take the named foot well off the deck while the other stays on.
TEST_F(RiderFixture, OneFootTricksTakeAFootOff) {
  const std::pair<const char*, int> cases[] = {{"OneFoot", rider::kFootL},  {"FrontFoot", rider::kFootL},
                                               {"BackFoot", rider::kFootR}, {"Judo", rider::kFootL},
                                               {"Benihana", rider::kFootR}, {"DogPiss", rider::kFootR}};
  for (const auto& [trick, foot] : cases) {
    PoseAt(trick, 0.36f);
    const int other = foot == rider::kFootL ? rider::kFootR : rider::kFootL;
    const glm::vec3 deck = OnBoard({0, 0.02f, 0});
    auto offDeck = [&](int bone) {
      const glm::vec3 d = Joint(bone) - deck;
      return std::abs(d.y - rider::kAnkleHeight) + std::max(0.0f, std::abs(d.x) - rider::kDeckHalfWidth) +
             std::max(0.0f, std::abs(d.z) - rider::kDeckHalfLength);
    };
    EXPECT_GT(offDeck(foot), 0.15f) << trick;
    EXPECT_LT(offDeck(other), 0.05f) << trick;
  }
}

// Riding, grinding and the ends of tricks keep both feet on the deck; the coffin lies on it.
TEST_F(RiderFixture, FeetStayOnTheDeck) {
  for (const char* clip : {"IdleHigh", "IdleLow", "TurnLeft", "BrakeSlide", "Grind", "GrindNose", "GrindTail",
                           "GrindDark", "GrindPrimo", "Ollie", "Indy"}) {
    PoseAt(clip, rider::IsAirTrick(clip) ? 0.7f : 0.4f);
    for (int foot : {rider::kFootL, rider::kFootR}) {
      // The ankle stands above whichever face of the board is up: the deck, its bottom, or an edge.
      const glm::mat4 toBoard = glm::inverse(animator->boneMatrices()[kBoard]);
      const glm::vec3 local = glm::vec3(toBoard * glm::vec4(Joint(foot), 1));
      const glm::vec3 up = glm::vec3(toBoard * glm::vec4(0, 1, 0, 0));
      const bool onEdge = std::abs(up.x) > std::abs(up.y);
      const float height = onEdge ? std::abs(local.x) - rider::kDeckHalfWidth : std::abs(local.y) - 0.02f;
      EXPECT_NEAR(height, rider::kAnkleHeight, 0.04f) << clip;
      EXPECT_LT(std::abs(local.z), rider::kDeckHalfLength) << clip;
    }
  }
}

TEST_F(RiderFixture, CoffinLiesOnTheBoard) {
  PoseAt("Coffin", 0.6f);
  const glm::vec3 hips = Joint(rider::kHips), neck = Joint(rider::kNeck);
  EXPECT_LT(hips.y - rider::kDeckTop, 0.15f);
  EXPECT_LT(std::abs(neck.y - hips.y), 0.12f);     // lying, not sitting
  EXPECT_GT(std::abs(neck.z - hips.z), 0.35f);     // along the board
  EXPECT_NEAR(OnBoard({0, 0, 0}).y, rider::kBoardHeight, 0.01f);
}


// Points of the board in its bone's space: the bottoms and hubs of the wheels, the deck's corners and the
// tips of nose and tail.
std::vector<glm::vec3> BoardPoints() {
  std::vector<glm::vec3> points;
  for (const float x : {-1.0f, 1.0f})
    for (const float z : {-1.0f, 1.0f}) {
      points.insert(points.end(), {{x * 0.12f, -0.1f, z * 0.2f}, {x * 0.12f, -0.03f, z * 0.2f},
                                   {x * 0.115f, -0.012f, z * 0.27f}, {x * 0.115f, 0.012f, z * 0.27f},
                                   {x * 0.08f, 0.034f, z * 0.4f}});
    }
  return points;
}

// The nearest two points of segments ab and cd come this close.
float SegmentDistance(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  float nearest = 1e9f;
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 16; ++j)
      nearest = std::min(nearest, glm::distance(glm::mix(a, b, i / 16.0f), glm::mix(c, d, j / 16.0f)));
  return nearest;
}

// On the ground (every clip but the air tricks, and the grinds, which sit on a rail), the board and the
// soles never go into the floor: wheels and rounded deck edges may dip 2.5 cm while the board tilts.
TEST_F(RiderFixture, BoardAndFeetStayOnTheFloor) {
  const auto points = BoardPoints();
  for (const std::string& name : rider::MotionNames()) {
    if (rider::IsAirTrick(name) || name.rfind("Grind", 0) == 0) continue;
    const auto clip = kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + name);
    ASSERT_TRUE(clip && animator->Play(name)) << name;
    for (float t = 0.0f; t <= clip->length; t += 1.0f / 30.0f) {
      animator->Advance(t == 0.0f ? 0.0f : 1.0f / 30.0f);
      for (const glm::vec3& p : points) ASSERT_GE(OnBoard(p).y, -0.025f) << name << " at " << t;
      for (const int foot : {rider::kFootL, rider::kFootR})
        ASSERT_GE(Joint(foot).y - rider::kAnkleHeight, -0.01f) << name << " at " << t;
    }
  }
}

// Falling over, the board flies off, lies upside down beside the rider sitting on the floor, is rolled
// back onto its wheels, and rolls back under the feet only once they have hopped off the floor: it never
// passes through the legs.
TEST_F(RiderFixture, FallenBoardKeepsOutOfTheLegs) {
  ASSERT_TRUE(animator->Play("FallOver"));
  animator->Advance(0.0f);
  for (float t = 0.0f; t < 1.6f; t += 1.0f / 30.0f) {
    animator->Advance(1.0f / 30.0f);
    if (t < 0.2f) continue;  // still on the board
    const glm::vec3 nose = OnBoard({0, 0, 0.4f}), tail = OnBoard({0, 0, -0.4f});
    for (const auto& [from, to] : {std::pair{rider::kThighL, rider::kShinL}, std::pair{rider::kShinL, rider::kFootL},
                                   std::pair{rider::kThighR, rider::kShinR}, std::pair{rider::kShinR, rider::kFootR}})
      EXPECT_GT(SegmentDistance(nose, tail, Joint(from), Joint(to)), 0.1f) << "at " << t;
  }
}

}  // namespace
