// Off the board: walking and running, hops, and the step plates that exist only for walkers.
#include "GrindFixture.h"
#include "skater/Sparks.h"
#include "skater/SkaterTuning.h"

class OnFootTest : public GrindTest {
 protected:
  void SetUp() override {
    GrindTest::SetUp();
    // Away from the park's rails, facing +z.
    Place({-30.0f, 0.0f, -30.0f}, 0.0f, glm::vec3(0.0f));
    Step(5);
  }
  void StepOff() {
    rider->skrun->RunStart();
    ASSERT_TRUE(StepUntil([&] { return state() == State::RUNWAIT; }, 30));
  }
  float horizontalSpeed() const {
    const glm::vec3 v = rider->Rigi->velocity();
    return glm::length(glm::vec2(v.x, v.z));
  }
  // A jib with two step plates (tagged "RunPlate") centred on `at`.
  kt::GameObject& Stairs(const std::string& name, const glm::vec3& at) {
    kt::GameObject& jib = Box(name, "Jib", at, {2.0f, 0.2f, 2.0f});
    for (int i = 0; i < 2; ++i) {
      kt::GameObject& plate = jib.AddChild("runPlate");
      plate.SetTag("RunPlate");
      plate.transform().SetLocalPosition({0.0f, 0.3f + 0.3f * static_cast<float>(i), 0.5f * static_cast<float>(i)});
    }
    return jib;
  }
  static std::vector<kt::GameObject*> PlatesOf(const kt::GameObject& jib) {
    std::vector<kt::GameObject*> plates;
    for (const auto& child : jib.children()) plates.push_back(child.get());
    return plates;
  }
  // The speed the on-foot step sets, less what the body's drag takes in the physics step.
  float running() const { return rider->skrun->runSpeed / (1.0f + SkaterTuning::kDrag * kt::Time::kFixedDeltaTime); }
};

// Holding the stick forward on level ground, a walker runs at exactly 10, whatever its speed before.
TEST_F(OnFootTest, RunsAtTenWhateverTheSpeedBefore) {
  StepOff();
  for (const float before : {0.0f, 4.0f, 25.0f}) {
    SCOPED_TRACE(before);
    rider->Rigi->SetVelocity(rider->transform().forward() * before);
    Push({0.0f, 1.0f});
    Step();
    EXPECT_NEAR(horizontalSpeed(), running(), 1e-3f);
    const glm::vec3 from = position();
    Step(50);
    EXPECT_EQ(state(), State::RUN);
    EXPECT_NEAR(glm::distance(from, position()), running(), 0.01f);  // one second's run
  }
}

// Letting go of the stick stops a walker at once; pulling it back while running stops it too.
TEST_F(OnFootTest, StopsAtOnce) {
  StepOff();
  for (const glm::vec2 stop : {glm::vec2(0.0f), glm::vec2(0.0f, -1.0f)}) {
    Push({0.0f, 1.0f});
    Step(20);
    ASSERT_GT(horizontalSpeed(), 9.0f);
    Push(stop);
    Step();
    EXPECT_LT(horizontalSpeed(), 1e-3f);
    const glm::vec3 at = position();
    Step(10);
    EXPECT_LT(glm::distance(at, position()), 1e-3f);
    EXPECT_EQ(state(), State::RUNWAIT);
  }
}

// The stick held sideways turns a walker: standing, on the spot; running, while it keeps running.
TEST_F(OnFootTest, TurnsStandingAndRunning) {
  StepOff();
  Push({1.0f, 0.0f});  // 90° right: 1.8° a step
  Step(10);
  EXPECT_NEAR(rider->yy, 18.0f, 1e-3f);
  EXPECT_LT(horizontalSpeed(), 1e-3f);
  EXPECT_EQ(state(), State::RUNWAIT);

  Push({0.0f, 1.0f});
  Step(10);
  ASSERT_EQ(state(), State::RUN);
  const float heading = rider->yy;
  Push({1.0f, 1.0f});  // 45° right
  Step(25);
  EXPECT_NEAR(rider->yy, heading + 25 * 0.9f, 1e-3f);
  EXPECT_NEAR(horizontalSpeed(), running(), 1e-3f);
  // Running where the body now faces.
  const glm::vec3 v = rider->Rigi->velocity();
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(v.x, 0.0f, v.z)), rider->transform().forward()), 0.999f);
}

// The ollie button on foot is a plain hop; the walker lands on its feet and stands again.
TEST_F(OnFootTest, HopsAndLandsOnFoot) {
  StepOff();
  const int points = score().Points;
  rider->OllieBtnDown(nullptr);
  Step();
  rider->OllieBtnUp();
  EXPECT_EQ(state(), State::RUNJUMP);
  Step(3);
  EXPECT_GT(position().y, 0.1f);
  EXPECT_GT(rider->Rigi->velocity().y, 3.0f);
  ASSERT_TRUE(StepUntil([&] { return state() == State::RUNRANDING; }, 100));
  EXPECT_TRUE(rider->skrun->OnRun);
  ASSERT_TRUE(StepUntil([&] { return state() == State::RUNWAIT; }, 100));
  EXPECT_EQ(score().Points, points + 1);  // a landing, with no trick
  EXPECT_TRUE(sound->Played("rand", 0.8f));
}

// The step plates show only while the player is on foot, also after the park changed under them; a bot
// stepping off and on leaves them as they are.
TEST_F(OnFootTest, StepPlatesShowOnlyOnFoot) {
  kt::GameObject& stairs = Stairs("stairs", {-40.0f, 0.1f, -40.0f});
  rider->skrun->InitStepPlate();  // the park was deployed
  auto shown = [](const std::vector<kt::GameObject*>& plates) {
    int n = 0;
    for (const kt::GameObject* p : plates) n += p->activeSelf() ? 1 : 0;
    return n;
  };
  const std::vector<kt::GameObject*> first = PlatesOf(stairs);
  EXPECT_EQ(shown(first), 0);
  StepOff();
  EXPECT_EQ(shown(first), 2);
  rider->skrun->RunEnd();
  EXPECT_EQ(shown(first), 0);

  Skater& bot = AddRider({-35.0f, 0.0f, -30.0f}, true);
  bot.skrun->RunStart();
  EXPECT_EQ(shown(first), 0);
  StepOff();
  bot.skrun->RunEnd();
  EXPECT_EQ(shown(first), 2);
  rider->skrun->RunEnd();

  // Another park: the old stairs go, new ones stand elsewhere.
  scene.Destroy(stairs);
  Step();
  kt::GameObject& moved = Stairs("stairs", {-50.0f, 0.1f, -40.0f});
  rider->ChangePark();
  const std::vector<kt::GameObject*> second = PlatesOf(moved);
  EXPECT_EQ(shown(second), 0);
  rider->skrun->RunStart();
  EXPECT_EQ(shown(second), 2);
  ASSERT_EQ(rider->skrun->plates.size(), 2u);
  EXPECT_EQ(rider->skrun->plates[0]->transform().position().x, -50.0f);
}

// On foot no rail takes the rider, and stepping off in the middle of a grind leaves the rail.
TEST_F(OnFootTest, NoGrindOnFoot) {
  StepOff();
  Place({-1.0f, 0.0f, 10.0f}, 10.0f, glm::vec3(0.0f));
  Push({0.0f, 1.0f});
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_NE(state(), State::GRIND);
  }
  EXPECT_TRUE(contacts.empty());
  EXPECT_FALSE(rail->grindable);
  Push(glm::vec2(0.0f));

  rider->skrun->RunEnd();
  Place({-30.0f, 0.0f, -30.0f}, 0.0f, glm::vec3(0.0f));
  Step(200);
  Roll({-1.5f, 0.0f, 10.0f}, 10.0f, 10.0f);
  ASSERT_TRUE(StepUntil([&] { return state() == State::GRIND; }, 100));
  rider->skrun->RunStart();
  EXPECT_FALSE(grinding());
  for (const Sparks* effect : grind().sparks) EXPECT_FALSE(effect->isPlaying());
  // On foot once the board's idle clips have faded out.
  EXPECT_TRUE(StepUntil([&] { return state() == State::RUNWAIT; }, 60));
}
