#include <algorithm>

#include "RiderFixture.h"
#include "core/BotInfo.h"
#include "platform/physics/SphereCollider.h"
#include "skater/EventReceiver.h"
#include "skater/SkaterRun.h"
#include "support/TestProfile.h"

class SetUpTest : public RiderTest {
 protected:
  // A rider just made from the template, not yet started.
  Skater& Fresh(const glm::vec3& at) { return InstantiateSkater(scene, *skaterTemplate, at); }
  kt::GameObject& Attach() {
    kt::GameObject& attach = scene.CreateObject("Attach");
    attach.AddComponent<FakeBattle>();
    return attach;
  }
};

// A rider made from the template is display only: it does not fall, feel or ride until it goes live.
TEST_F(SetUpTest, TemplateRiderIsInertUntilMadeLive) {
  Skater& s = Fresh({20.0f, 5.0f, 0.0f});
  EXPECT_TRUE(s.IsOtherPeer);
  Step(20);
  EXPECT_FLOAT_EQ(s.transform().position().y, 5.0f);
  EXPECT_FALSE(s.gameObject().FindChild("CenterOfBalance")->activeSelf());
  EXPECT_FALSE(s.GetComponent<kt::SphereCollider>()->enabled());

  kt::test::TestProfile().Skaters.push_back(&s);
  s.SetMySkater();
  EXPECT_FALSE(s.IsOtherPeer);
  EXPECT_TRUE(s.gameObject().FindChild("penetrateGuard")->activeSelf());
  EXPECT_FALSE(s.Rigi->isKinematic());
  Step(100);
  EXPECT_LT(s.transform().position().y, 0.05f);  // dropped onto the floor

  s.SetOtherPeer();
  EXPECT_TRUE(s.Rigi->isKinematic());
  EXPECT_FALSE(s.gameObject().FindChild("UnderOfBalance")->activeSelf());
  PushStick(s, {0.0f, 1.0f});
  Step(60);
  EXPECT_EQ(s.skst->state, State::IDLE);  // the push stick is not heard
}

// The player's rider: started facing the park's centre, dressed in the profile's identity.
TEST_F(SetUpTest, PlayerTakesTheProfilesIdentity) {
  DB& db = kt::test::TestProfile();
  db.UserID = "u123";
  db.UserDisplayName = "Kai";
  FakeScreens screens;
  Skater& s = Fresh({-100.0f, 0.0f, 0.0f});
  s.uiController = &screens;
  s.StartSkater();  // not in DB.Skaters: nothing happens
  EXPECT_EQ(s.skst, nullptr);
  db.Skaters.push_back(&s);
  s.SetMySkater();
  EXPECT_NEAR(s.yy, 90.0f, 1e-3f);
  EXPECT_EQ(s.UserName, "u123");
  EXPECT_EQ(s.UserClass, DB::GetClass(db.CurrentRankHistory));
  EXPECT_EQ(s.UserWear, db.StrWear);
  EXPECT_EQ(s.txmName.text, "Kai");
  EXPECT_FALSE(s.txmName.visible);
  EXPECT_EQ(s.txmRank.text, std::to_string(db.Skaters.size()));
  EXPECT_EQ(screens.selectors, 1);
  ASSERT_NE(s.skst, nullptr);
  ASSERT_NE(s.eventReceiver, nullptr);
}

// Bots in a battle take the first unused bot profile each, with its air tricks (grinds left out).
TEST_F(SetUpTest, BattleBotsTakeFreeProfiles) {
  DB& db = kt::test::TestProfile();
  db.gameMode = DB::BATTLE;
  kt::GameObject& attach = Attach();
  Skater& first = AddRider({10.0f, 0.0f, 0.0f}, true);
  Skater& second = AddRider({20.0f, 0.0f, 0.0f}, true);
  db.gameMode = DB::MYPARK;
  ASSERT_TRUE(db.BotStock[0] && db.BotStock[1]);
  EXPECT_EQ(first.UserName, db.BotStock[0]->UserName);
  EXPECT_EQ(second.UserName, db.BotStock[1]->UserName);
  // The field is matched to the new player's class; a bot riding below its own leaves its rarer tricks out.
  EXPECT_EQ(second.UserClass, DB::BattleBotClass("N", 1));
  ASSERT_NE(second.queueBotAir, nullptr);
  EXPECT_TRUE(std::all_of(second.queueBotAir->begin(), second.queueBotAir->end(),
                          [](const TrickInfo* t) { return t->Score <= 100; }));
  EXPECT_EQ(first.txmName.text, db.BotStock[0]->UserDisplayName);
  EXPECT_EQ(first.battleManager, attach.GetComponent<FakeBattle>());
  ASSERT_NE(first.queueBotAir, nullptr);
  EXPECT_FALSE(first.queueBotAir->empty());
  EXPECT_TRUE(std::none_of(first.queueBotAir->begin(), first.queueBotAir->end(),
                           [](const TrickInfo* t) { return t->Type == TrickInfo::TrickType::GRIND; }));
  EXPECT_EQ(db.GetBot("")->UserName, db.BotStock[2]->UserName);
  EXPECT_EQ(db.GetSkater(&second.gameObject()), &second);

  // Leaving the park takes the bots away; the player stays.
  db.RemoveBots();
  EXPECT_EQ(db.Skaters, std::vector<Skater*>{rider});
  EXPECT_EQ(db.GetSkater(&first.gameObject()), nullptr);
  scene.EndFrame();
  EXPECT_EQ(scene.Find("SkaterPeer"), &rider->gameObject());
}

// In the player's own park a bot rides the player's own air queue, itself, not a copy.
TEST_F(SetUpTest, ParkBotsShareThePlayersAirQueue) {
  Skater& bot = AddRider({10.0f, 0.0f, 0.0f}, true);
  EXPECT_EQ(bot.queueBotAir, &kt::test::TestProfile().dbTrick.queueTrickA);
  EXPECT_FALSE(bot.txmRank.visible);
  EXPECT_TRUE(bot.UserName.empty());

  // A rider turned into a bot finds its profile by name.
  DB& db = kt::test::TestProfile();
  bot.UserName = db.BotStock[4]->UserName;
  bot.ReStartAsBot();
  EXPECT_TRUE(bot.IsAi);
  std::vector<const TrickInfo*> airTricks = DBTrick::GetTrickQueueByStr(db.BotStock[4]->StrTrick);
  std::erase_if(airTricks, [](const TrickInfo* t) { return t->Type == TrickInfo::TrickType::GRIND; });
  EXPECT_EQ(*bot.queueBotAir, airTricks);
}

TEST_F(SetUpTest, MenuPosesAndEntry) {
  FakeScreens screens;
  rider->SetUic(&screens);
  SetVelocity({0.0f, 0.0f, 5.0f});
  rider->ToMenu();
  EXPECT_EQ(speed(), 0.0f);
  EXPECT_EQ(screens.menus, 1);
  EXPECT_EQ(state(), State::POSE);

  const float heading = rider->transform().eulerAngles().y;
  rider->skst->timeFade = -0.1f;
  rider->IdleOnMenu();
  EXPECT_EQ(state(), State::IDLE);
  EXPECT_NEAR(rider->transform().eulerAngles().y, heading + 40.0f, 1e-3f);
  rider->PoseOnMenu(true);
  EXPECT_EQ(state(), State::POSE);
  EXPECT_NEAR(rider->transform().eulerAngles().y, heading, 1e-3f);
  Step(20);
  rider->MenuToSkate();
  EXPECT_EQ(state(), State::IDLE);

  // Back to a random start point, looking at the park's centre; the heading to ride on stays.
  rider->yy = 33.0f;
  rider->ToEntry();
  const glm::vec3 p = position();
  EXPECT_FLOAT_EQ(p.y, 8.0f);
  EXPECT_LE(std::abs(p.x), 100.0f);
  EXPECT_LE(std::abs(p.z), 100.0f);
  EXPECT_GT(glm::dot(rider->transform().forward(), glm::normalize(-p)), 0.999f);
  EXPECT_FLOAT_EQ(rider->yy, 33.0f);
}

// Changing park drops the rider in at a random point and restarts the park's trick points.
TEST_F(SetUpTest, ChangeParkDropsTheRiderIn) {
  rider->score->Points = 7;
  rider->ChangePark();
  EXPECT_EQ(rider->score->Points, 0);
  EXPECT_FLOAT_EQ(position().y, 8.0f);
  EXPECT_EQ(state(), State::AIR);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
  EXPECT_EQ(rider->score->Points, 1);  // a landing without a trick
}

TEST_F(SetUpTest, LyingOnTheBoardAndGettingUp) {
  SetVelocity({0.0f, 0.0f, 2.0f});
  rider->Coffin(true);
  EXPECT_EQ(state(), State::COFFIN);
  Push({0.0f, 1.0f});
  Step(50);
  // Paddling: 100 N for a second, less what the drag takes.
  EXPECT_GT(speed(), 2.0f + 0.8f * 100.0f / rider->Rigi->mass());
  EXPECT_LT(speed(), 2.0f + 100.0f / rider->Rigi->mass());
  Push(glm::vec2(0.0f));
  Step(20);
  rider->Coffin(false);
  EXPECT_EQ(state(), State::COFFINRETURN);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 60));  // "CoffinEnd"

  Ollie(10);
  Step(10);  // the crouch's cross-fade is over
  ASSERT_EQ(state(), State::OLLIE);
  rider->Coffin(true);
  EXPECT_EQ(state(), State::COFFINJUMP);
}

// The HUD hears the whole run: the trick at take-off, the next trick and the score after the landing, and
// the removal of the labels on a fall.
TEST_F(SetUpTest, HudHearsTheRun) {
  FakeHud hud;
  rider->SetData(nullptr, nullptr, &hud);
  EXPECT_EQ(hud.skater, rider);
  Ollie(10);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));
  ASSERT_EQ(hud.calls.size(), 3u);
  EXPECT_EQ(hud.calls[0], "SetTrick 110 " + std::to_string(kt::test::TestProfile().dbTrick.GetScore(110)));
  EXPECT_EQ(hud.calls[1], "SetTrickNext 114");
  EXPECT_EQ(hud.calls[2].rfind("PutScore 0 1.3", 0), 0u) << hud.calls[2];

  hud.calls.clear();
  Step(20);
  Ollie(10, {0.0f, 1.0f});
  ASSERT_TRUE(StepUntil([&] { return state() == State::FALLOVER; }, 300));
  // The fall clears the labels and tells the points the run lost.
  ASSERT_GE(hud.calls.size(), 2u);
  EXPECT_EQ(hud.calls[hud.calls.size() - 2], "RemoveScore");
  EXPECT_EQ(hud.calls.back(), "PutBail 50");
}

TEST_F(SetUpTest, AnimationEventsReachTheirHandlers) {
  EventReceiver& relay = *rider->eventReceiver;
  int impacts = 0;
  relay.actImpact = [&] { ++impacts; };
  relay.OnAnimationEvent("impact");
  relay.OnAnimationEvent("impact");
  EXPECT_EQ(impacts, 1);  // a one-shot

  rider->skst->ToState(State::AIR, true);
  relay.OnAnimationEvent("RandingEnd");
  EXPECT_EQ(state(), State::AIR);  // a landing end in the air is ignored
  rider->skst->ToState(State::RANDING, true);
  relay.OnAnimationEvent("RandingEnd");
  EXPECT_EQ(state(), State::IDLE);

  rider->skst->ToState(State::FALLOVER, true);
  rider->skst->timeFade = -0.1f;
  SetVelocity({1.0f, 0.0f, 0.0f});
  relay.OnAnimationEvent("FallOverEnd");
  EXPECT_EQ(state(), State::IDLE);
  EXPECT_EQ(speed(), 0.0f);
}

TEST_F(SetUpTest, BattleStartsGoThroughThePlayersRider) {
  kt::GameObject& attach = Attach();
  auto& battle = *attach.GetComponent<FakeBattle>();
  rider->battleManager = &battle;
  kt::test::LogCapture log;
  rider->prepareBattle();
  rider->startBattle();
  EXPECT_TRUE(log.Contains("prepareBattle()"));
  EXPECT_TRUE(log.Contains("startBattle()"));
  EXPECT_EQ(battle.prepared, 1);
  EXPECT_EQ(battle.started, 1);
  rider->IsAi = true;
  rider->prepareBattle();
  EXPECT_EQ(battle.prepared, 1);
}
