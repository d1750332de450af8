// Rides on the park's own jibs, as the jib templates build them.
#include "GrindFixture.h"
#include "content/Content.h"
#include "park/JibTemplate.h"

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
