#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TrickInfo.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "skater/SkaterScore.h"
#include "support/LiveRiderFixture.h"

// The rider model of the tests: one bone and clips of fixed lengths that raise their events where the
// game's clips raise them ("PushKick" half-way through the looping push, the end events when a landing,
// a fall or getting up has played out). Registered under "Test/rider/…".
inline constexpr const char* kTestRiderModel = "Test/rider/model";
void RegisterTestRider();

// The game sound as the rider uses it: remembers each effect as "name volume".
class FakeSound : public SkaterSound {
 public:
  std::vector<std::string> effects;
  int stops = 0;
  void put(std::string_view clip, float volume) override;
  void pushAdjust(float) override {}
  void switchRide(bool, float) override {}
  void switchGrind(float) override {}
  void stop() override { ++stops; }
};

// The screen controller, HUD and battle as the rider calls them: they count and remember the calls.
class FakeScreens : public SkaterScreens {
 public:
  int menus = 0, selectors = 0, headerRefreshes = 0;
  bool menu = false, skateUi = true, header = false;
  // The dialogs put up, newest last, with the actions of the latest.
  std::vector<std::string> dialogs;
  Action actOk, actYes, actNo;
  bool dialogOpen = false;
  void OpenMenu() override { ++menus; }
  void SetSelector() override { ++selectors; }
  bool IsMenu() const override { return menu; }
  void ShowSkateUI(bool isShow) override { skateUi = isShow; }
  void ShowHeader(bool isShow) override { header = isShow; }
  void ResetHeaderInfo() override { ++headerRefreshes; }
  bool IsDialogActive() const override { return dialogOpen; }
  void PutDialogOk(const std::string& text, Action ok) override {
    dialogs.push_back(text);
    dialogOpen = true;
    actOk = std::move(ok);
  }
  void PutDialogYesNo(const std::string& text, Action yes, Action no) override {
    dialogs.push_back(text);
    dialogOpen = true;
    actYes = std::move(yes);
    actNo = std::move(no);
  }
};
class FakeHud : public SkaterHud {
 public:
  std::vector<std::string> calls;
  Skater* skater = nullptr;
  void Init(Skater& s) override { skater = &s; }
  void SetTrick(const TrickInfo& t, float score) override;
  void SetTrickNext(const TrickInfo& t) override;
  void PutScore(bool isSmooth, float bonus, float score) override;
  void RemoveScore() override { calls.push_back("RemoveScore"); }
  void PutBail(float lost) override { calls.push_back("PutBail " + std::to_string(static_cast<int>(lost))); }
};
class FakeBattle : public kt::Behaviour<FakeBattle>, public SkaterBattle {
 public:
  int relists = 0, prepared = 0, started = 0;
  void ReList() override { ++relists; }
  void PrepareBattle() override { ++prepared; }
  void StartBattle() override { ++started; }
};

// A flat 200 × 200 floor tagged "Ground" with its top at height 0, the rider template, and one rider made
// from it: the player's, live, in IDLE at the origin facing +z. Each Step is one frame of one physics step.
class RiderTest : public LiveRiderTest {
 protected:
  void SetUp() override;

  // A live rider at `at` facing +z: the player's, or a bot's (in DB.Skaters, started).
  Skater& AddRider(const glm::vec3& at, bool isBot = false);

  void SetVelocity(const glm::vec3& v) { rider->Rigi->SetVelocity(v); }
  // Presses and releases the ollie button `holdFrames` frames apart, as the HUD does.
  void Ollie(int holdFrames, glm::vec2 stick = glm::vec2(0.0f));
  // The rider's events as text, for checking their order.
  std::vector<std::string> events;

  kt::GameObject* ground = nullptr;
};

// The riding test's rider with the scene's UI: each Frame feeds the input given since the last frame
// through the UI first, as the game's frame loop does, then runs one physics step.
class RiderUiTest : public RiderTest {
 protected:
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ui.ProcessInput(input);
      scene.Tick(kt::Time::kFixedDeltaTime);
      scene.EndFrame();
      input.BeginFrame();
    }
  }

  kt::Input input;
  kt::UiSystem& ui = scene.System<kt::UiSystem>();
};
