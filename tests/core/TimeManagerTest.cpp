/*
 * Runs the battle clock in a ticking scene and compares the times at which it changes the view and
 * calls back. The clock counts down to "GO!", runs the battle for 100 s, shows "FINISH!" and ends
 * 3 s later; pauses shift whatever is still to come. A recording view notes changes with their
 * scene time, and the fixture's callbacks note counts and times. The waiting tests use a separate
 * part of the clock: battleParkIn sets a mark, and ActBattleWait fires once when the wait has
 * passed.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BattleClockView.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

// What the HUD would show, with the scene time of every change of the count-down text.
class RecordingClockView : public BattleClockView {
 public:
  // The colour is the one in force when the text changed, so a colour set after its text would not
  // show up here.
  struct Change {
    double time;
    std::string text;
    glm::vec4 colour;
  };

  explicit RecordingClockView(kt::Scene& scene) : scene_(scene) {}

  void SetLastSec(int seconds) override {
    // Repeated calls with the same second collapse into one entry, which lets the list be compared
    // with a plain count-down.
    if (shownSeconds.empty() || shownSeconds.back() != seconds) shownSeconds.push_back(seconds);
  }
  void SetCountDown(std::string_view text) override {
    // Only a different text counts as a change. The text starts out empty, so an initial "" leaves
    // no entry.
    if (text != countDown) changes.push_back({scene_.time().time, std::string(text), colour});
    countDown = text;
  }
  void SetCountDownColour(const glm::vec4& c) override { colour = c; }
  void ShowCountDown(bool visible) override { countDownShown = visible; }
  bool IsCountDownShown() const override { return countDownShown; }
  void ShowPanel(bool visible) override {
    if (visible && !panelShown) panelShownAt = scene_.time().time;
    if (!visible && panelShown) panelHiddenAt = scene_.time().time;
    panelShown = visible;
  }
  void MovePanelRight(float margin) override { panelX += margin; }

  // The first change to `text` at or after `from`.
  std::optional<Change> FirstChangeTo(const std::string& text, double from = 0) const {
    // Entries are in time order, so the first match is the earliest. The start time is needed
    // because "3", "2", "1" and "" each appear twice in a battle.
    for (const Change& c : changes)
      if (c.text == text && c.time >= from) return c;
    return std::nullopt;
  }

  std::string countDown;
  glm::vec4 colour = kBlack;
  bool countDownShown = false;
  bool panelShown = false;
  // -1 means it has not happened; scene times are not negative.
  double panelShownAt = -1, panelHiddenAt = -1;
  float panelX = 0;
  std::vector<int> shownSeconds;
  std::vector<Change> changes;

 private:
  kt::Scene& scene_;
};

class BattleClockTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  BattleClockTest() : view(scene) {
    clock = &scene.CreateObject("Attach").AddComponent<TimeManager>();
    clock->view = &view;
    clock->ActBattleGo = [this] {
      // Called on many frames, so only the first call sets the time.
      if (goCount++ == 0) firstGoAt = scene.time().time;
    };
    clock->ActOnFinish = [this] {
      if (finishCount++ == 0) firstFinishAt = scene.time().time;
    };
    clock->ActEndFinish = [this] {
      ++endCount;
      endAt = scene.time().time;
    };
    RunFor(1.0);  // the battle does not start at scene time 0
    // Read before StartTimer with no tick between, so the "4" shown at once lies at 0 s.
    startAt = scene.time().time;
    clock->StartTimer();
  }

  void RunFor(double seconds) {
    const double until = scene.time().time + seconds;
    // The small slack keeps rounding in the summed frame times from adding a frame.
    while (scene.time().time < until - 1e-9) {
      scene.Tick(kFrame);
      scene.EndFrame();
    }
  }
  // Seconds after the start of the timer.
  double Since(double time) const { return time - startAt; }

  // Declared before the view, whose constructor binds a reference to it.
  kt::test::LinkedScene scene{"SoloPark"};
  RecordingClockView view;
  TimeManager* clock = nullptr;
  double startAt = 0;
  int goCount = 0, finishCount = 0, endCount = 0;
  double firstGoAt = -1, firstFinishAt = -1, endAt = -1;
};

// A moment between two frames is seen on the next one, up to 1/60 s late; the rest allows for
// rounding.
constexpr double kOneFrame = 1.0 / 60.0 + 1e-4;

TEST_F(BattleClockTest, CountsDownToGoRunsTheBattleAndFinishes) {
  // Long enough to pass the last event, at 106.4 s.
  RunFor(110);

  struct Expected {
    const char* text;
    double at;  // seconds after StartTimer
    glm::vec4 colour;
  };
  const Expected timeline[] = {
      {"4", 0.0, BattleClockView::kBlack},        {"3", 0.4, BattleClockView::kBlack},
      {"2", 1.4, BattleClockView::kBlack},        {"1", 2.4, BattleClockView::kBlack},
      {"GO!", 3.4, BattleClockView::kBlack},      {"", 4.4, BattleClockView::kBlack},
      {"3", 100.7, BattleClockView::kRed},        {"2", 101.6, BattleClockView::kRed},
      {"1", 102.5, BattleClockView::kRed},        {"FINISH!", 103.4, BattleClockView::kWhite},
      {"", 106.4, BattleClockView::kWhite},
  };
  // Moves on with each match, which enforces the order and makes the second "3" the one at 100.7 s
  // rather than 0.4 s.
  double from = startAt;
  for (const Expected& e : timeline) {
    SCOPED_TRACE(std::string("\"") + e.text + "\" at " + std::to_string(e.at));
    const auto change = view.FirstChangeTo(e.text, from);
    // ASSERT, because the lines below read the found change.
    ASSERT_TRUE(change.has_value());
    EXPECT_NEAR(Since(change->time), e.at, kOneFrame);
    EXPECT_GE(Since(change->time), e.at - 1e-3);  // never early
    EXPECT_EQ(change->colour, e.colour);
    from = change->time;
  }

  // The clock panel shows every second from the count-down to "FINISH!", then hides.
  std::vector<int> seconds;
  // All 105 values in order, so a skipped or returning second fails the comparison.
  for (int s = 104; s >= 0; --s) seconds.push_back(s);
  EXPECT_EQ(view.shownSeconds, seconds);
  EXPECT_NEAR(Since(view.panelShownAt), 3.4, kOneFrame);
  EXPECT_NEAR(Since(view.panelHiddenAt), 106.4, kOneFrame);
  EXPECT_FALSE(view.panelShown);
  EXPECT_FALSE(view.countDownShown);

  // "GO!" and "FINISH!" call back on every frame of their second; the end comes once.
  EXPECT_NEAR(Since(firstGoAt), 3.4, kOneFrame);
  EXPECT_NEAR(goCount, 60, 1);
  EXPECT_NEAR(Since(firstFinishAt), 103.4, kOneFrame);
  EXPECT_NEAR(finishCount, 60, 1);
  EXPECT_EQ(endCount, 1);
  EXPECT_NEAR(Since(endAt), 106.4, kOneFrame);
  EXPECT_FALSE(clock->onTime);
}

TEST_F(BattleClockTest, APauseMovesTheFinishLaterByItsLength) {
  RunFor(50);
  clock->Pause();
  const int secondsAtPause = clock->LastSec;
  RunFor(5);
  EXPECT_EQ(clock->LastSec, secondsAtPause);  // the clock stands still
  EXPECT_EQ(finishCount, 0);
  // Set by hand so that the return to black can only come from Restart.
  view.colour = BattleClockView::kRed;
  clock->Restart();
  EXPECT_EQ(view.colour, BattleClockView::kBlack);
  RunFor(60);

  // The 5 s pause moves 103.4 to 108.4 and the end from 106.4 to 111.4.
  EXPECT_NEAR(Since(firstFinishAt), 108.4, kOneFrame);
  EXPECT_NEAR(Since(endAt), 111.4, kOneFrame);
  EXPECT_EQ(endCount, 1);
}

TEST_F(BattleClockTest, PauseAndRestartOnlyActInTheirState) {
  RunFor(10);
  clock->Restart();  // running: nothing to resume
  RunFor(1);
  clock->Pause();
  RunFor(2);
  // The pause lasts 2 + 3 = 5 s in all. Had this call set a new pause time, the finish would move
  // by only 3 s.
  clock->Pause();  // already paused: the first pause time stays
  RunFor(3);
  clock->Restart();
  RunFor(100);
  EXPECT_NEAR(Since(firstFinishAt), 103.4 + 5, kOneFrame);
}

TEST(BattleClockWaiting, AWaitingTickFiresOnceAfterItsLength) {
  kt::test::LinkedScene scene("SoloPark");
  auto& clock = scene.CreateObject("Attach").AddComponent<TimeManager>();
  int ticks = 0;
  double tickedAt = -1;
  clock.ActBattleWait = [&] {
    ++ticks;
    tickedAt = scene.time().time;
  };
  // Frames of 1/16 s fall exactly on the 5 s boundary.
  const auto run = [&](double seconds) {
    // 1/16 is exact in binary, so the summed times carry no rounding and the boundary can be
    // tested exactly.
    for (int i = 0; i < static_cast<int>(seconds * 16); ++i) {
      scene.Tick(0.0625f);
      scene.EndFrame();
    }
  };
  run(2);
  // Set by hand for the first wait; the later ones use lengths the clock draws itself.
  clock.maxOneWait = 5.0f;
  clock.battleParkIn();
  const double markedAt = scene.time().time;
  run(5);
  EXPECT_EQ(ticks, 0) << "exactly 5 s after the mark is not yet more than 5 s";
  run(0.0625);
  EXPECT_EQ(ticks, 1);
  // The wait must be exceeded, so the tick comes one frame after the 5 s.
  EXPECT_DOUBLE_EQ(tickedAt - markedAt, 5.0625);
  // The tick clears the mark, which is why the next 30 s bring no other. It also leaves a new
  // length between 5 and 15 s.
  EXPECT_EQ(clock.battleInTime, 0);
  EXPECT_GE(clock.maxOneWait, 5.0f);
  EXPECT_LE(clock.maxOneWait, 15.0f);
  run(30);
  EXPECT_EQ(ticks, 1) << "no second tick without a new mark";

  clock.battleParkIn();
  const double secondMark = scene.time().time;
  const float nextWait = clock.maxOneWait;
  // Longer than the longest draw of 15 s plus one frame.
  run(16);
  EXPECT_EQ(ticks, 2);
  EXPECT_GT(tickedAt - secondMark, nextWait);
  EXPECT_LE(tickedAt - secondMark, nextWait + 0.0625);

  // With bots alone in the room the same draw lasts a tenth as long.
  clock.botsOnly = true;
  clock.battleParkIn();
  const double thirdMark = scene.time().time;
  const float drawn = clock.maxOneWait;
  // A tenth of at most 15 s is 1.5 s, so 2 s are enough.
  run(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_GT(tickedAt - thirdMark, drawn * TimeManager::kBotsOnlyShare);
  EXPECT_LE(tickedAt - thirdMark, drawn * TimeManager::kBotsOnlyShare + 0.0625);
}

TEST(BattleClockWaiting, WithoutAViewTheClockStillRunsItsCallbacks) {
  kt::test::LinkedScene scene("SoloPark");
  auto& clock = scene.CreateObject("Attach").AddComponent<TimeManager>();
  int ends = 0;
  // ActOnFinish is left unset, so the clock also has to pass "FINISH!" without a callback there.
  clock.ActBattleGo = [] {};
  clock.ActEndFinish = [&] { ++ends; };
  clock.StartTimer();
  // 1100 frames of 0.1 s make 110 s, past the end at 106.4 s.
  for (int i = 0; i < 1100; ++i) {
    scene.Tick(0.1f);
    scene.EndFrame();
  }
  EXPECT_EQ(ends, 1);
}

TEST(BattleClockWaiting, WideScreensMoveThePanelRight) {
  kt::test::LinkedScene scene("SoloPark");
  auto& clock = scene.CreateObject("Attach").AddComponent<TimeManager>();
  RecordingClockView view(scene);
  clock.view = &view;
  clock.SetWideReso(100);
  EXPECT_EQ(view.panelX, 100);
}

}  // namespace
