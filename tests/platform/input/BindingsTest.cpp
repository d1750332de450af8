// The bindings of the actions: a rebound key drives its action and its stick axis, a taken control is refused
// (and can be swapped), and the stored text comes back as it was, or as the defaults where it cannot.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {
using kt::Action;
using kt::Bindings;
using kt::Control;
using kt::GamepadAxis;
using kt::GamepadButton;
using kt::Input;
using kt::Key;

TEST(Bindings, AReboundKeyDrivesItsActionAndAxisAndTheOldOneNothing) {
  Input input;
  Bindings b = Bindings::Defaults();
  ASSERT_FALSE(b.Bind(Action::Ollie, Control::OfKey(Key::H)));
  ASSERT_FALSE(b.Bind(Action::SteerRight, Control::OfKey(Key::P)));
  input.SetBindings(b);
  input.OnKey(Key::H, true);
  EXPECT_TRUE(input.GetActionDown(Action::Ollie));
  input.BeginFrame();
  input.OnKey(Key::H, false);
  EXPECT_TRUE(input.GetActionUp(Action::Ollie));
  input.BeginFrame();
  for (const Key old : {Key::F, Key::Space}) {
    input.OnKey(old, true);
    EXPECT_FALSE(input.GetActionDown(Action::Ollie));
    input.OnKey(old, false);
  }
  input.OnKey(Key::P, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
  input.OnKey(Key::P, false);
  input.OnKey(Key::D, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST(Bindings, ATakenOrKeptControlIsRefusedAndASwapTradesThem) {
  Bindings b = Bindings::Defaults();
  const auto taken = b.Bind(Action::Ollie, Control::OfKey(Key::G));
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->heldBy, Action::SpinRight);
  EXPECT_EQ(b, Bindings::Defaults());  // nothing changed
  const auto kept = b.Bind(Action::Ollie, Control::OfKey(Key::F11));
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->heldBy);
  EXPECT_FALSE(b.Swap(Action::Ollie, Control::OfKey(Key::F11)));
  // A pad control another action has is refused the same way.
  EXPECT_EQ(b.Bind(Action::Walk, Control::OfButton(GamepadButton::A))->heldBy, Action::Ollie);

  ASSERT_TRUE(b.Swap(Action::Ollie, Control::OfKey(Key::G)));
  EXPECT_EQ(b.HolderOf(Control::OfKey(Key::G)), Action::Ollie);
  EXPECT_EQ(b.HolderOf(Control::OfKey(Key::F)), Action::SpinRight);
  EXPECT_FALSE(b.HolderOf(Control::OfKey(Key::Space)));  // the ollie's second key is given up
}

TEST(Bindings, APadAxisOrButtonDoesAnyAction) {
  Input input;
  Bindings b = Bindings::Defaults();
  ASSERT_FALSE(b.Bind(Action::Ollie, Control::OfAxis(GamepadAxis::RightTrigger, true)));
  ASSERT_FALSE(b.Bind(Action::Push, Control::OfButton(GamepadButton::RightShoulder)));
  input.SetBindings(b);
  input.OnGamepadAxis(GamepadAxis::RightTrigger, 0.8f);
  EXPECT_TRUE(input.GetActionDown(Action::Ollie));
  EXPECT_EQ(input.PressedControl(), Control::OfAxis(GamepadAxis::RightTrigger, true));
  input.BeginFrame();
  EXPECT_FALSE(input.GetActionDown(Action::Ollie));
  EXPECT_TRUE(input.GetAction(Action::Ollie));
  input.OnGamepadAxis(GamepadAxis::RightTrigger, 0.1f);
  EXPECT_TRUE(input.GetActionUp(Action::Ollie));
  input.OnGamepadButton(GamepadButton::RightShoulder, true);
  EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
}

TEST(Bindings, TheBackActionFollowsItsControls) {
  Input input;
  Bindings b = Bindings::Defaults();
  ASSERT_FALSE(b.Bind(Action::Back, Control::OfKey(Key::Backspace)));
  input.SetBindings(b);
  input.OnKey(Key::Escape, true);
  EXPECT_FALSE(input.backPressed());
  input.OnKey(Key::Backspace, true);
  EXPECT_TRUE(input.backPressed());
  input.BeginFrame();
  input.OnBack();  // a phone's back button, whatever the keys
  EXPECT_TRUE(input.backPressed());
}

TEST(Bindings, TheDeadZoneAndSensitivityShapeThePadSticks) {
  Input input;
  input.OnGamepadAxis(GamepadAxis::LeftX, 0.1f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // inside the usual 0.15
  input.OnGamepadAxis(GamepadAxis::LeftX, 0.575f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-4f);
  input.SetStickFeel({0.05f, 2.0f, true});
  EXPECT_NEAR(input.GetAxis("Horizontal"), 1.0f, 1e-4f);  // doubled, up to full
  input.OnGamepadAxis(GamepadAxis::LeftX, 0.1f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.1053f, 1e-3f);
  input.OnKey(Key::I, true);
  EXPECT_EQ(input.GetLook().y, -1.0f);  // looking up, turned over
}

TEST(Bindings, TheStoredTextComesBackAndBadLinesFallBackToTheDefaults) {
  Bindings b = Bindings::Defaults();
  ASSERT_FALSE(b.Bind(Action::Ollie, Control::OfKey(Key::H)));
  ASSERT_FALSE(b.Bind(Action::LookUp, Control::OfAxis(GamepadAxis::LeftTrigger, true)));
  EXPECT_EQ(Bindings::Read(b.ToText()), b);

  // A control given twice, an unknown control or action, or a kept key: the line is dropped and its action
  // keeps its shipped controls (those still free); an action left out takes them too.
  std::vector<std::string> problems;
  const Bindings read = Bindings::Read(
      "bind SpinRight F\nbind Ollie F\nbind Walk pad:Nothing\nbind Fly Q\nbind Menu F11\nbind Push W\n", &problems);
  EXPECT_EQ(problems.size(), 4u);
  EXPECT_EQ(read.HolderOf(Control::OfKey(Key::F)), Action::SpinRight);
  EXPECT_EQ(read.of(Action::Ollie).keys[0], Control::OfKey(Key::Space));  // F is taken: Space alone
  EXPECT_EQ(read.of(Action::Ollie).pad, Control::OfButton(GamepadButton::A));
  EXPECT_FALSE(read.HolderOf(Control::OfKey(Key::G)));  // SpinRight's G was given up in the text
  EXPECT_EQ(read.of(Action::Walk).keys[0], Control::OfKey(Key::X));
  EXPECT_EQ(read.of(Action::Menu).keys[0], Control::OfKey(Key::M));
  EXPECT_EQ(read.of(Action::Push).pad, Control{});  // named in the text with its key alone
}

}  // namespace
