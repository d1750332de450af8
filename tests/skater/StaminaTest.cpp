// The player's stamina: spent while riding, regained on menu screens, EX on every 10th point, and the
// exhausted state with its refill offer.
#include <chrono>

#include "RiderFixture.h"
#include "core/GameClock.h"

using namespace std::chrono_literals;

namespace {

// The camera in a fixed mode.
class FixedCamera : public SkaterCamera {
 public:
  explicit FixedCamera(SkaterCamera::ModeCamera m) { mode = m; }
};

class StaminaTest : public RiderTest {
 protected:
  void SetUp() override {
    RiderTest::SetUp();
    rider->uiController = &screens;
    // The device clock runs with the physics steps, `clockStep` per step.
    GameClock::SetDeviceClock([this] { return start + steps * clockStep; });
    db().StartRecover = start;
    db().Lang = "en";
  }
  void Ride(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++steps;
      Step();
    }
  }
  // Steps until the next stamina check has been made.
  void ToNextCheck() { Ride(Skater::kCheckSpan + 1 - rider->cntCheckSpan); }

  FakeScreens screens;
  const DateTime start = DateTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24}} + 12h;
  int64_t steps = 0;
  std::chrono::milliseconds clockStep{20};
};

// One check every 51 steps; riding spends a point when less than a second is left of the 6 s after the last
// change; the menu gives one back when less than a second is left of the minute after it.
TEST_F(StaminaTest, RidingSpendsAPointEverySixSecondsAndMenusGiveOneBackPerMinute) {
  db().CurrentSta = 50;
  Ride(4 * 51);  // 4.08 s
  EXPECT_EQ(db().CurrentSta, 50);
  Ride(51);  // 5.1 s: 0.9 s left
  EXPECT_EQ(db().CurrentSta, 49);

  screens.menu = true;
  SetVelocity(glm::vec3(0.0f));
  Push({0.0f, 1.0f});
  const glm::vec3 at = rider->transform().position();
  Ride(57 * 51);  // 58.1 s after the point was spent
  EXPECT_EQ(db().CurrentSta, 49);
  Ride(2 * 51);  // 59.2 s
  EXPECT_EQ(db().CurrentSta, 50);
  EXPECT_GE(screens.headerRefreshes, 1);
  // On the menu the riding step ends with the stamina clock: the push stick moves nothing.
  EXPECT_LT(glm::length(rider->transform().position() - at), 0.5f);
}

TEST_F(StaminaTest, NeitherInTheTrickDrawNorInBattles) {
  FixedCamera gacha(SkaterCamera::ModeCamera::GACHA);
  db().CurrentSta = 50;
  rider->cameraController = &gacha;
  Ride(10 * 51);
  EXPECT_EQ(db().CurrentSta, 50);

  rider->cameraController = nullptr;
  db().gameMode = DB::BATTLE;
  Ride(10 * 51);
  screens.menu = true;
  Ride(70 * 51);
  EXPECT_EQ(db().CurrentSta, 50);
  db().gameMode = DB::MYPARK;
}

// The 10th point spent in one park gives EX from the park's points and scores; changing parks starts over.
TEST_F(StaminaTest, TheTenthPointSpentGivesEx) {
  clockStep = 200ms;  // every check is due
  db().CurrentSta = 100;
  rider->score->Points = 20;
  const int ex = db().CurrentEx;
  for (int tick = 1; tick <= 9; ++tick) ToNextCheck();
  EXPECT_EQ(db().CurrentSta, 91);
  EXPECT_EQ(db().CurrentEx, ex);
  ToNextCheck();
  EXPECT_EQ(db().CurrentEx, ex + 5);  // 20 points: 20 / 4
  EXPECT_EQ(rider->consumptionStaminaOnePark, 0);

  for (int tick = 1; tick <= 5; ++tick) ToNextCheck();
  rider->ChangePark();
  EXPECT_EQ(rider->consumptionStaminaOnePark, 0);
  EXPECT_EQ(rider->score->Points, 0);
}

// With no stamina left the next landing exhausts the rider: the controls go, it coasts to a stop and is
// offered a refill once; 5 X buy one, fewer only send it to the menu.
TEST_F(StaminaTest, LandingWithoutStaminaExhaustsTheRider) {
  struct Case {
    int freeX, boughtX;
    const char* dialog;
  };
  for (const Case& c : {Case{3, 2, "I'm out of energy\nYou want to reply through purchase X 5？"},
                        Case{4, 0, "Physical exhaustion"}}) {
    screens.dialogs.clear();
    screens.dialogOpen = false;
    screens.skateUi = true;
    db().CurrentFreeX = c.freeX;
    db().CurrentChargedX = c.boughtX;
    db().CurrentSta = 1;
    db().StartRecover = start + steps * clockStep;
    rider->skst->ToState(State::IDLE, true);
    rider->transform().SetPosition(glm::vec3(0.0f));
    Ride(7 * 51);
    ASSERT_EQ(db().CurrentSta, 0);
    EXPECT_NE(state(), State::TIRED);  // riding goes on until the next landing
    SetVelocity({0.0f, 0.0f, 8.0f});
    Ollie(10);
    ASSERT_TRUE(StepUntil([&] { ++steps; return state() == State::TIRED; }, 300));
    EXPECT_FALSE(screens.skateUi);
    int stopped = 0;
    for (; stopped <= Skater::kTiredSteps && speed() > 0.0f; ++stopped) Ride(1);
    EXPECT_LE(stopped, Skater::kTiredSteps + 1);
    Ride(100);
    ASSERT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(screens.dialogs[0], c.dialog);
    if (c.freeX + c.boughtX >= 5) {
      EXPECT_TRUE(screens.header);
      screens.dialogOpen = false;
      screens.actYes();
      EXPECT_EQ(db().GetTotalX(), 0);
      EXPECT_EQ(db().CurrentSta, 100);
      EXPECT_EQ(state(), State::IDLE);
      EXPECT_TRUE(screens.skateUi);
      EXPECT_FALSE(screens.header);
      EXPECT_EQ(screens.dialogs.back(), "His strength has recovered.");
    } else {
      const int menus = screens.menus;
      screens.actOk();
      EXPECT_EQ(screens.menus, menus + 1);
    }
  }
}

// A battle is paid for at the entry: even with no stamina left its landings never exhaust the rider.
TEST_F(StaminaTest, LandingWithoutStaminaInABattleGoesOnRiding) {
  db().gameMode = DB::BATTLE;
  db().CurrentSta = 0;
  rider->skst->ToState(State::IDLE, true);
  rider->transform().SetPosition(glm::vec3(0.0f));
  SetVelocity({0.0f, 0.0f, 8.0f});
  Ollie(10);
  bool landed = false;
  StepUntil([&] {
    ++steps;
    landed = landed || state() == State::RANDING;
    return landed && state() == State::IDLE;
  }, 300);
  EXPECT_TRUE(landed);
  EXPECT_EQ(state(), State::IDLE);
  Ride(200);
  EXPECT_NE(state(), State::TIRED);
  EXPECT_TRUE(screens.dialogs.empty());
  db().gameMode = DB::MYPARK;
}

}  // namespace
