// Rides on the park's own jibs, as the jib templates build them.
#include "GrindFixture.h"
#include "content/Content.h"
#include "park/JibTemplate.h"
#include "skater/SkaterMath.h"

class JibRideTest : public GrindTest {
 protected:
  void SetUp() override {
    GrindTest::SetUp();
    RegisterJibs();
  }
  // A placed jib of type `id`, its length along +z.
  void Jib(int id, const glm::vec3& at) {
    const auto jib = LoadJibTemplate(id);
    ASSERT_NE(jib, nullptr);
    scene.Instantiate(*jib, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)).SetActive(true);
  }
};

// The curb (0.25 high, 0.5 wide, 4 long, an edge down each side) is ground from the flat: rolling onto
// it at 15° the board takes the near edge, and only that one, and slides it to the end.
TEST_F(JibRideTest, CurbIsGroundFromTheFlat) {
  Jib(74, {-40.0f, 0.0f, 20.0f});
  Roll({-41.6f, 0.0f, 17.0f}, 15.0f, 10.0f);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 60));
  EXPECT_EQ(grind().grindType, GrindType::EDGE);
  ASSERT_EQ(contacts.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return position().z > 21.5f; }, 60));
  EXPECT_TRUE(grinding());
  EXPECT_NEAR(position().x, -40.25f, 0.1f);  // the near edge
  ASSERT_TRUE(StepUntil([&] { return !hud.scores.empty(); }, 100));
  EXPECT_EQ(contacts.size(), 1u);
  EXPECT_EQ(score().Points, 5);
}

// The low rail (0.45 high) is too high to roll onto; an ollie lands on it and grinds it.
TEST_F(JibRideTest, LowRailIsTakenFromAnOllie) {
  Jib(75, {-40.0f, 0.0f, 20.0f});
  Roll({-40.6f, 0.0f, 14.0f}, 8.0f, 10.0f);
  Step(30);
  EXPECT_TRUE(contacts.empty());  // rolled into its side

  // Along its line, taking off far enough back to come down onto it.
  Roll({-40.0f, 0.0f, 15.0f}, 0.0f, 4.0f);
  rider->OllieBtnDown(nullptr);
  Step(8);
  rider->OllieBtnUp();
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  EXPECT_EQ(grind().grindType, GrindType::RAIL);
  EXPECT_NEAR(position().y, 0.45f, 0.05f);
}

// Riding up the transition of every kind of coped ramp and turning at its lip grinds the coping: a
// quarter pipe, the steep quarter pipe, a bank with coping, the vert ramp, a mini ramp and the bowl. The
// rider rolls at the lip's middle at a slant, turned at the top by the slope or by the stick, and the lip
// takes it side-on, with a grind trick.
TEST_F(JibRideTest, RampCopingIsGroundTurningAtTheLip) {
  struct Ramp {
    int id;
    float lip;    // z of the coping in the jib's frame, once turned by `yaw`
    float runUp;  // flat run before the lip, along z
    float yaw;
    float height;  // of the lip
  };
  const Ramp ramps[] = {{8, 1.5f, 12.0f, 0.0f, 1.5f}, {10, 1.5f, 12.0f, 0.0f, 2.5f}, {99, 1.4f, 12.0f, 0.0f, 1.2f},
                        {57, 6.0f, 8.5f, 0.0f, 3.5f}, {14, 3.5f, 4.4f, 0.0f, 1.5f}, {65, 6.0f, 6.0f, -90.0f, 2.0f}};
  const glm::vec3 at(-40.0f, 0.0f, 60.0f);
  for (const Ramp& ramp : ramps) {
    SCOPED_TRACE(ramp.id);
    kt::GameObject& jib = scene.Instantiate(*LoadJibTemplate(ramp.id), at, SkaterMath::YawRotation(ramp.yaw));
    jib.SetActive(true);
    bool ground = false;
    for (const float heading : {0.0f, 20.0f, 35.0f}) {
      for (const float speed : {7.0f, 9.0f, 11.0f}) {
        for (const bool steer : {false, true}) {
          if (ground) continue;
          const float run = ramp.runUp / std::cos(glm::radians(heading));
          Roll(at + glm::vec3(0.0f, 0.0f, ramp.lip) - Heading(heading) * run, heading, speed);
          rider->skst->ToState(State::IDLE, true);
          contacts.clear();
          for (int i = 0; i < 250 && !ground; ++i) {
            // Turning towards +x just before the lip, until the lip takes the board.
            const bool turn = steer && contacts.empty() && position().z > at.z + ramp.lip - 1.0f;
            Push(turn ? glm::vec2(0.8f, 0.3f) : glm::vec2(0.0f));
            Step();
            ground = grind().grindType == GrindType::PIPE;
          }
          Push(glm::vec2(0.0f));
        }
      }
    }
    ASSERT_TRUE(ground);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(Trick(contacts[0].trick).Type, TrickInfo::TrickType::GRIND);
    EXPECT_EQ(state(), State::GRIND);
    // Side-on along the lip, at the coping's height.
    EXPECT_NEAR(std::fmod(rider->yy - grind().railRot + 720.0f, 180.0f), 90.0f, 1.0f);
    EXPECT_NEAR(position().y, ramp.height, 0.1f);
    scene.Destroy(jib);
    Place({-30.0f, 0.0f, -30.0f}, 0.0f, glm::vec3(0.0f));
    Step(100);
  }
}
