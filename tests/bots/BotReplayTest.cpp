// A bot's ride kept as the commands its rider took plays again, step for step, on a rider with no driver:
// the bot reaches its rider through the command alone, and the command and the start are the whole ride.
#include <gtest/gtest.h>

#include <vector>

#include "BotFixture.h"
#include "platform/scene/Random.h"
#include "skater/SkaterGrind.h"
#include "support/TestShell.h"

namespace {
using Button = RiderCommand::Button;

// What two rides are compared by, every step: everything the riding step reads or writes of its rider.
struct Moment {
  glm::vec3 position{0.0f}, velocity{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float yy = 0.0f;
  SkaterState::State state = SkaterState::State::DEFAULT;
  GrindType grind = GrindType::NONE;
  glm::vec2 push{0.0f}, ollie{0.0f};
  float charge = 0.0f;
  bool operator==(const Moment&) const = default;
};

struct Taken {
  int step = 0;
  RiderCommand command;
};

struct Ride {
  std::vector<Moment> moments;
  std::vector<Taken> taken;
};

// One park with one rider in it; the test builds two in turn.
class ReplayWorld : public BotTest {
 public:
  using BotTest::SetUp;
  using BotTest::TearDown;
  void TestBody() override {}

  // 30 s: lining up with the rail, the take-offs at the charge the bot asks for, the flights steered by the
  // push stick, the landings short of the rail, the hops back off it and a new start after a stall.
  static constexpr int kSteps = 1500;

  // The bot rides on its own; every command its rider takes is kept with the step it came in.
  Ride RideTheBot() {
    Ride ride;
    Skater& s = start();
    s.OnCommand = [&](const RiderCommand& c) { ride.taken.push_back({step_, c}); };
    ride.moments = ride_(s, [](int) {});
    return ride;
  }

  // The same rider with its driver taken away, given the kept commands at the start of their steps.
  std::vector<Moment> Replay(const std::vector<Taken>& taken) {
    Skater& s = start();
    s.skai = nullptr;
    s.ActRanding = nullptr;
    size_t next = 0;
    return ride_(s, [&](int step) {
      for (; next < taken.size() && taken[next].step == step; ++next) s.Drive(taken[next].command);
    });
  }

 private:
  Skater& start() {
    kt::test::TestRandom().Seed(7);
    Rail(25, {0.0f, 0.5f, 20.0f}, 0.0f, 4.0f);
    Skater& s = InstantiateSkater(scene, *skaterTemplate, {0.0f, 0.0f, -10.0f});
    db().Skaters.push_back(&s);
    s.IsAi = true;
    s.StartSkater();
    rider = &s;
    return s;
  }

  template <class BeforeStep>
  std::vector<Moment> ride_(Skater& s, BeforeStep beforeStep) {
    std::vector<Moment> moments;
    for (step_ = 0; step_ < kSteps; ++step_) {
      if (step_ == 10) s.MenuToSkate();
      beforeStep(step_);
      Step();
      moments.push_back({s.transform().position(), s.Rigi->velocity(), s.transform().rotation(), s.yy,
                         s.skst->state, s.grind->grindType, s.VecPush, s.VecOllie, s.TimeOllieBtn});
    }
    return moments;
  }

  int step_ = 0;
};

TEST(BotReplay, TheCommandsABotsRiderTookRideTheSameRideWithoutTheBot) {
  Ride recorded;
  {
    ReplayWorld world;
    world.SetUp();
    recorded = world.RideTheBot();
    world.TearDown();
  }
  // The ride is worth replaying: the bot steered, jumped at the charge it asked for, landed, got stuck,
  // hopped back and was put down again at a new start.
  int landings = 0;
  for (size_t i = 1; i < recorded.moments.size(); ++i)
    landings += recorded.moments[i].state == SkaterState::State::RANDING &&
                recorded.moments[i - 1].state == SkaterState::State::OLLIE;
  EXPECT_GE(landings, 2);
  auto count = [&](Button b, bool asksCharge) {
    int n = 0;
    for (const Taken& t : recorded.taken)
      for (uint8_t i = 0; i < t.command.edgeCount; ++i)
        n += t.command.edges[i].button == b && (t.command.edges[i].charge > 0.0f) == asksCharge;
    return n;
  };
  EXPECT_GE(count(Button::OllieDown, false), 2);
  EXPECT_GE(count(Button::OllieUp, true), 2);
  EXPECT_GE(count(Button::HopTo, false), 1);
  EXPECT_GE(count(Button::PlaceAt, false), 1);

  ReplayWorld world;
  world.SetUp();
  const std::vector<Moment> replayed = world.Replay(recorded.taken);
  world.TearDown();
  ASSERT_EQ(replayed.size(), recorded.moments.size());
  for (size_t i = 0; i < replayed.size(); ++i) {
    if (replayed[i] == recorded.moments[i]) continue;
    const Moment &got = replayed[i], &want = recorded.moments[i];
    ADD_FAILURE() << "the replay leaves the ride at step " << i << ": at " << got.position.x << ", " << got.position.y
                  << ", " << got.position.z << " heading " << got.yy << " in " << SkaterState::StateName(got.state)
                  << " instead of " << want.position.x << ", " << want.position.y << ", " << want.position.z
                  << " heading " << want.yy << " in " << SkaterState::StateName(want.state);
    break;
  }
}
}  // namespace
