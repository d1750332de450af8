/*
 * Feeds raw key, pointer, gamepad and text events into an Input by hand and checks what the game
 * would read back, with no window involved. Events that arrive between two BeginFrame calls form
 * one frame. BeginFrame drops the press and release edges, the queued pointer events and the
 * pointer deltas, while held keys and fingers carry over. Where several sources drive one stick,
 * the reading comes from a single source picked at the time of the call.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace kt {
namespace {

TEST(Input, KeysArePressedHeldAndReleasedOncePerFrame) {
  Input input;
  input.OnKey(Key::F, true);
  EXPECT_TRUE(input.GetKeyDown(Key::F));
  EXPECT_TRUE(input.GetKey(Key::F));
  // Only the edge ends with the frame. The key still counts as held, because no release has
  // arrived.
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::F));
  EXPECT_TRUE(input.GetKey(Key::F));
  input.OnKey(Key::F, false);
  EXPECT_TRUE(input.GetKeyUp(Key::F));
  EXPECT_FALSE(input.GetKey(Key::F));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp(Key::F));
}

TEST(Input, BackComesFromEscapeAndTheGamepadBackButton) {
  Input input;
  input.OnKey(Key::Escape, true);
  EXPECT_TRUE(input.backPressed());
  // Escape is still down after this, so the check below shows that back reports the press and not
  // the held state.
  input.BeginFrame();
  EXPECT_FALSE(input.backPressed());
  input.OnGamepadButton(GamepadButton::Back, true);
  EXPECT_TRUE(input.backPressed());
}

TEST(Input, ATapWithinOneFrameKeepsItsOrderAndMovesAreMerged) {
  Input input;
  input.OnPointerDown(3, {10, 10});
  input.OnPointerMove(3, {12, 10});
  input.OnPointerMove(3, {15, 10});
  input.OnPointerUp(3, {15, 11});
  // Two moves in a row collapse into one that carries the last position, (15, 10). The release
  // keeps its own event at (15, 11).
  const auto events = input.pointerInputs();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, PointerInput::Type::Down);
  EXPECT_EQ(events[1].type, PointerInput::Type::Move);
  EXPECT_EQ(events[1].position, glm::vec2(15, 10));
  EXPECT_EQ(events[2].type, PointerInput::Type::Up);
  const Pointer& p = input.pointer(3);
  // A tap shorter than a frame shows both edges at once with held already false, so code that
  // looks at held alone would miss it.
  EXPECT_TRUE(p.pressed && p.released && !p.held);
  EXPECT_EQ(p.pressPosition, glm::vec2(10, 10));
  // Measured from the press at (10, 10) to the release at (15, 11), so the last bit of travel that
  // came with the release counts too.
  EXPECT_EQ(p.delta, glm::vec2(5, 1));
  input.BeginFrame();
  EXPECT_TRUE(input.pointerInputs().empty());
  EXPECT_EQ(input.pointer(3).delta, glm::vec2(0));
}

TEST(Input, ThePrimaryPointerIsTheFirstDownUntilAllAreUp) {
  Input input;
  input.OnPointerDown(1, {100, 100});
  input.OnPointerDown(2, {500, 100});
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 100));
  input.BeginFrame();
  input.OnPointerUp(1, {110, 100});
  // The first finger stays primary through its release, though the second is still down.
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(110, 100));
  input.BeginFrame();
  // With both fingers up, the next one down becomes primary, even though its id belonged to the
  // second finger before.
  input.OnPointerUp(2, {500, 100});
  input.BeginFrame();
  input.OnPointerDown(2, {300, 300});
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 300));
  EXPECT_EQ(input.touchCount(), 1);
}

TEST(Input, PointerIdsOutsideTheSlotsFallBackToTheMouse) {
  Input input;
  // The event lands in the mouse slot, which is not counted as a touch.
  input.OnPointerDown(99, {1, 2});
  EXPECT_TRUE(input.pointer(Input::kMousePointer).held);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, NamedAxesComeFromTheFurthestDeflectedSource) {
  Input input;
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  input.OnKey(Key::D, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(input.GetAxis("HorizontalOllie"), 0.0f);
  // A keyboard diagonal stays on the unit circle like a stick's.
  input.OnKey(Key::W, true);
  // Two keys give (1, 1), which is scaled to length 1: 1 / √2 = 0.7071 on each axis.
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7071f, 1e-4f);
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.7071f, 1e-4f);
  input.OnKey(Key::D, false);
  input.OnKey(Key::W, false);

  input.SetVirtualStick(Stick::Push, {-0.3f, 0.2f});
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.3f);
  // The arrow keys drive only the Ollie stick, so the Push reading stays with the on-screen stick.
  input.OnKey(Key::Left, true);
  EXPECT_EQ(input.GetAxis("HorizontalOllie"), -1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.3f);
  EXPECT_EQ(input.GetAxis("Sideways"), 0.0f);
  EXPECT_TRUE(input.SetAxis("VerticalOllie", 2.0f));  // clamped to 1
  EXPECT_EQ(input.GetStick(Stick::Ollie), glm::vec2(0.0f, 1.0f));  // a tie keeps the on-screen stick
  // The on-screen stick is now at length 0.5 and the Left key at length 1, so the key wins the
  // whole stick. Axes of different sources are not mixed: y reads 0, not 0.5.
  input.SetAxis("VerticalOllie", 0.5f);
  EXPECT_EQ(input.GetStick(Stick::Ollie), glm::vec2(-1.0f, 0.0f));
  EXPECT_FALSE(input.SetAxis("Sideways", 1.0f));
}

TEST(Input, GamepadSticksHaveARadialDeadZoneAndReachFullDeflection) {
  Input input;
  input.OnGamepadConnected(true);
  // Each axis is 0.1, a length of about 0.14, which is still inside the dead zone.
  input.OnGamepadAxis(GamepadAxis::LeftX, 0.1f);
  input.OnGamepadAxis(GamepadAxis::LeftY, 0.1f);
  EXPECT_EQ(input.GetStick(Stick::Push), glm::vec2(0.0f));
  input.OnGamepadAxis(GamepadAxis::LeftY, 0.0f);
  input.OnGamepadAxis(GamepadAxis::LeftX, 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  // The range beyond the dead zone is stretched to 0..1. With a dead zone of 0.15, (0.575 - 0.15)
  // / 0.85 = 0.5.
  input.OnGamepadAxis(GamepadAxis::RightY, -0.575f);  // half-way past the dead zone
  EXPECT_NEAR(input.GetAxis("VerticalOllie"), -0.5f, 1e-4f);
  // LeftX was last reported at 1 and no event takes it back, so disconnecting has to drop it.
  input.OnGamepadConnected(false);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST(Input, TextEntryHidesKeysFromTheGameButNotFromTheField) {
  Input input;
  input.SetTextEntry(true);
  input.OnKey(Key::W, true);
  input.OnKey(Key::Escape, true);
  input.OnText("w");
  EXPECT_FALSE(input.GetKey(Key::W));
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
  EXPECT_FALSE(input.backPressed());
  EXPECT_TRUE(input.GetKeyTyped(Key::Escape));
  EXPECT_EQ(input.typedText(), "w");
  // W was recorded while hidden, so it reads as held at once, without a new key event.
  input.SetTextEntry(false);
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
}

TEST(Input, RepeatedKeysAreTypedButNotPressedAgain) {
  Input input;
  input.OnKey(Key::Backspace, true);
  input.BeginFrame();
  // The press edge went with the previous frame. A repeat raises only the typed state, so held
  // keys edit text without triggering game actions again.
  input.OnKeyRepeat(Key::Backspace);
  EXPECT_TRUE(input.GetKeyTyped(Key::Backspace));
  EXPECT_FALSE(input.GetKeyDown(Key::Backspace));
}

}  // namespace
}  // namespace kt
