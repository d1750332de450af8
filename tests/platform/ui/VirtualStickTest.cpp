/*
 * Drives on-screen sticks with simulated thumbs and reads the result back through the input's
 * axes. The fixture's Down, Move and Up each run a whole frame, so an axis can be checked right
 * after them, while the tests of base and knob positions lay the UI out first. Thumbs are told
 * apart by pointer id, and a stick keeps its thumb until it is lifted, the stick is hidden or the
 * scene ends.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace kt {
namespace {

// Two sticks, each listening in its half of the screen.
class StickTest : public test::UiTest {
 protected:
  VirtualStick* push = nullptr;
  VirtualStick* ollie = nullptr;
  void SetUp() override {
    // Both sticks are made before the base SetUp, so its layout pass already covers them.
    push = &ui::CreateVirtualStick(canvas, "stickPush", Stick::Push, {0, 0}, {0.5f, 1}, {300, 300});
    ollie = &ui::CreateVirtualStick(canvas, "stickOllie", Stick::Ollie, {0.5f, 0}, {1, 1}, {660, 300});
    UiTest::SetUp();
  }
  glm::vec2 Push() const { return {input.GetAxis("Horizontal"), input.GetAxis("Vertical")}; }
  glm::vec2 Ollie() const { return {input.GetAxis("HorizontalOllie"), input.GetAxis("VerticalOllie")}; }
  glm::vec2 BaseCentre(const VirtualStick& s) { return s.base->GetComponent<RectTransform>()->rect().center(); }
};

TEST_F(StickTest, DraggedToTheRimItReadsOneAndReleasedZero) {
  for (const glm::ivec2 window : {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    Resize(window);
    const glm::vec2 at(400, 500);
    Down(1, at);
    // The press brings the base under the thumb, so the offset, and with it the reading, starts at
    // zero.
    EXPECT_EQ(Push(), glm::vec2(0.0f));
    Move(1, at + glm::vec2(push->radius, 0));
    EXPECT_NEAR(Push().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Push().y, 0.0f, 1e-5f);
    EXPECT_EQ(Ollie(), glm::vec2(0.0f));
    Up(1, at + glm::vec2(push->radius, 0));
    EXPECT_EQ(Push(), glm::vec2(0.0f));
  }
}

TEST_F(StickTest, TheBaseAppearsUnderTheThumbAndReturnsToRest) {
  const glm::vec2 at(500, 700);
  EXPECT_NEAR(glm::distance(BaseCentre(*push), glm::vec2(300, 300)), 0.0f, 0.01f);
  Down(1, at);
  ui.LayOut();
  EXPECT_NEAR(glm::distance(BaseCentre(*push), at), 0.0f, 0.01f);
  Move(1, at + glm::vec2(0, 60));
  ui.LayOut();
  const glm::vec2 knob = push->knob->GetComponent<RectTransform>()->rect().center();
  EXPECT_NEAR(glm::distance(knob, at + glm::vec2(0, 60)), 0.0f, 0.01f);
  Up(1, at + glm::vec2(0, 60));
  ui.LayOut();
  EXPECT_NEAR(glm::distance(BaseCentre(*push), glm::vec2(300, 300)), 0.0f, 0.01f);
}

TEST_F(StickTest, AThumbDriftingPastTheRimDragsTheBaseAlong) {
  const glm::vec2 at(300, 500);
  Down(1, at);
  Move(1, at + glm::vec2(400, 0));  // 290 past the rim
  EXPECT_NEAR(Push().x, 1.0f, 1e-5f);
  // Coming back a little already reads less; a fixed stick would still be at full deflection.
  Move(1, at + glm::vec2(400 - push->radius * 0.5f, 0));
  // The drag left the base one radius behind the thumb. Half a radius back leaves the thumb half a
  // radius to the right, and the dead zone and curve shape that 0.5 into something smaller.
  EXPECT_GT(Push().x, 0.0f);
  EXPECT_LT(Push().x, 0.5f);
  Move(1, at + glm::vec2(400 - push->radius * 1.5f, 0));
  // One and a half radii back from the furthest point is half a radius left of the dragged base,
  // so the sign flips although the thumb is still right of where it pressed.
  EXPECT_LT(Push().x, -0.3f);
}

TEST_F(StickTest, ASmallDeadZoneThenASmoothCurveUpToTheRim) {
  EXPECT_EQ(VirtualStick::Shape({push->deadZone * 0.9f, 0}, push->deadZone, push->curve), glm::vec2(0.0f));
  // Starting from zero puts the first step out of the dead zone under the same limit as the later
  // ones.
  float previous = 0.0f;
  for (float r = push->deadZone + 0.01f; r <= 1.0f; r += 0.01f) {
    const float v = VirtualStick::Shape({0, r}, push->deadZone, push->curve).y;
    EXPECT_GT(v, previous) << r;
    EXPECT_LT(v - previous, 0.03f) << r;  // no jumps anywhere
    previous = v;
  }
  EXPECT_NEAR(VirtualStick::Shape({0, 1}, push->deadZone, push->curve).y, 1.0f, 1e-5f);
  // (3, 4) is 5 long, far past the rim, and is cut to length 1.
  EXPECT_NEAR(glm::length(VirtualStick::Shape({3, 4}, push->deadZone, push->curve)), 1.0f, 1e-5f);
  // Just past the dead zone the stick already answers.
  EXPECT_GT(VirtualStick::Shape({push->deadZone + 0.05f, 0}, push->deadZone, push->curve).x, 0.02f);
}

TEST_F(StickTest, BothSticksWorkAtOnceAndASecondThumbDoesNotSteal) {
  Down(1, {300, 500});
  Down(2, {1500, 500});
  Move(1, {300, 500 + push->radius});
  Move(2, {1500 - ollie->radius, 500});
  EXPECT_NEAR(Push().y, 1.0f, 1e-5f);
  EXPECT_NEAR(Ollie().x, -1.0f, 1e-5f);
  // This thumb lands in the push stick's area while pointer 1 holds it, so its drag to the left
  // must change nothing.
  Down(3, {700, 200});
  Move(3, {200, 200});
  EXPECT_NEAR(Push().y, 1.0f, 1e-5f);
  Up(1, {300, 500 + push->radius});
  EXPECT_EQ(Push(), glm::vec2(0.0f));
  EXPECT_NEAR(Ollie().x, -1.0f, 1e-5f);
}

TEST_F(StickTest, KeysFeedTheAxesWhileTheSticksRest) {
  input.OnKey(Key::A, true);
  input.OnKey(Key::Up, true);
  Frame();
  EXPECT_EQ(Push(), glm::vec2(-1, 0));
  EXPECT_EQ(Ollie(), glm::vec2(0, 1));
  // The key is let go first, so the positive reading below comes from the thumb alone.
  input.OnKey(Key::A, false);
  Down(1, {300, 500});
  Move(1, {300 + push->radius * 0.5f, 500});
  EXPECT_GT(Push().x, 0.0f);
}

TEST_F(StickTest, AStickHiddenWhileHeldLetsGo) {
  Down(1, {300, 500});
  Move(1, {300 + push->radius, 500});
  push->gameObject().SetActive(false);
  // No frame runs after the hiding: the axis has to be cleared by the deactivation itself, not by
  // the next input pass.
  EXPECT_EQ(Push(), glm::vec2(0.0f));
}

// Made without the fixture, because the scene has to die inside the test while the input lives on
// to be read.
TEST(VirtualStick, ASceneEndingMidPressLetsGo) {
  Input input;
  {
    Scene scene;  // say a battle's end reloading the park
    UiSystem& ui = scene.System<UiSystem>();
    GameObject& canvas = ui::CreateCanvas(scene, "Canvas");
    ui::CreateVirtualStick(canvas, "stickOllie", Stick::Ollie, {0, 0}, {1, 1}, {500, 500});
    ui.SetScreenSize({1920, 1080});
    input.OnPointerDown(1, {500, 500});
    input.OnPointerMove(1, {500, 800});
    ui.ProcessInput(input);
    EXPECT_NEAR(input.GetAxis("VerticalOllie"), 1.0f, 1e-5f);
  }
  EXPECT_EQ(input.GetStick(Stick::Ollie), glm::vec2(0.0f));
}

}  // namespace
}  // namespace kt
