/*
 * Turns the state of keys, buttons, gamepad axes and virtual sticks into actions, a look direction
 * and two-dimensional sticks. Value reduces a bound control to a number that is never negative;
 * held actions compare it with kAxisPress, while edges come from the pressed and released flags or
 * from the previous axis values. GetStick builds one vector from the keys and one from the
 * gamepad, both through the bindings, and lets the longest source win. Named axes read one
 * component of that result, or write one component of the virtual stick.
 */
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Log.h"

namespace kt {
namespace {

struct NamedAxis {
  std::string_view name;
  Stick stick;
  int component;  // 0: x, 1: y
};
constexpr NamedAxis kAxes[] = {
    {"Horizontal", Stick::Push, 0},
    {"Vertical", Stick::Push, 1},
    {"HorizontalOllie", Stick::Ollie, 0},
    {"VerticalOllie", Stick::Ollie, 1},
};

// The actions of a stick's directions: left, right, up, down.
struct StickActions {
  Action left, right, up, down;
};
// Rows are picked by Index(stick), so their order must follow it.
constexpr StickActions kStickActions[] = {
    {Action::SteerLeft, Action::SteerRight, Action::Push, Action::Brake},
    {Action::TrickLeft, Action::TrickRight, Action::TrickUp, Action::TrickDown},
};

// Digital keys give a full deflection; a diagonal is kept on the unit circle like a thumb on a stick.
glm::vec2 OnCircle(const glm::vec2& v) {
  const float length = glm::length(v);
  // The test also keeps a zero vector out of the division; (1, 1) becomes about (0.71, 0.71).
  return length > 1.0f ? v / length : v;
}

}  // namespace

float Input::Value(Control c) const {
  switch (c.kind) {
    case Control::Kind::None: return 0.0f;
    // Keys read as up during text entry, while buttons and axes go on working.
    case Control::Kind::Key: return !textEntry_ && held_[c.code] ? 1.0f : 0.0f;
    case Control::Kind::Button: return buttonHeld_[c.code] ? 1.0f : 0.0f;
    // Each half of an axis is a control of its own: at -0.6 the minus half gives 0.6 and the plus
    // half 0.
    case Control::Kind::AxisPlus: return std::max(gamepadAxes_[c.code], 0.0f);
    case Control::Kind::AxisMinus: return std::max(-gamepadAxes_[c.code], 0.0f);
  }
  return 0.0f;
}

// Keys and buttons get 0 here because their edges come from flags, not from comparing two values.
float Input::PreviousValue(Control c) const {
  if (c.kind == Control::Kind::AxisPlus) return std::max(previousAxes_[c.code], 0.0f);
  if (c.kind == Control::Kind::AxisMinus) return std::max(-previousAxes_[c.code], 0.0f);
  return 0.0f;
}

bool Input::GetAction(Action action) const {
  const Bindings::Slots& s = bindings_.of(action);
  for (const Control& c : {s.keys[0], s.keys[1], s.pad})
    if (Value(c) > kAxisPress) return true;
  return false;
}

bool Input::GetActionDown(Action action) const { return actionChanged(action, true); }
bool Input::GetActionUp(Action action) const { return actionChanged(action, false); }

bool Input::actionChanged(Action action, bool down) const {
  const Bindings::Slots& s = bindings_.of(action);
  for (const Control& c : {s.keys[0], s.keys[1], s.pad}) {
    const auto k = static_cast<Key>(c.code);
    if (c.kind == Control::Kind::Key && (down ? GetKeyDown(k) : GetKeyUp(k))) return true;
    if (c.kind == Control::Kind::Button && (down ? buttonPressed_ : buttonReleased_)[c.code]) return true;
    // Takes in both axis kinds, so they must stay last in Kind.
    if (c.kind >= Control::Kind::AxisPlus) {
      const bool now = Value(c) > kAxisPress, before = PreviousValue(c) > kAxisPress;
      if (now != before && now == down) return true;
    }
  }
  return false;
}

glm::vec2 Input::GetLook() const {
  const auto held = [this](Action a) { return GetAction(a) ? 1.0f : 0.0f; };
  const float up = held(Action::LookUp) - held(Action::LookDown);
  return {held(Action::LookRight) - held(Action::LookLeft), feel_.invertLook ? -up : up};
}

std::optional<Control> Input::PressedControl() const {
  if (!textEntry_)
    for (size_t k = 1; k < kKeys; ++k)
      if (pressed_[k]) return Control::OfKey(static_cast<Key>(k));
  for (size_t b = 0; b < kButtons; ++b)
    if (buttonPressed_[b]) return Control::OfButton(static_cast<GamepadButton>(b));
  for (size_t a = 0; a < gamepadAxes_.size(); ++a)
    for (const bool plus : {true, false}) {
      const Control c = Control::OfAxis(static_cast<GamepadAxis>(a), plus);
      // Only the crossing counts, so a stick that is kept deflected is reported once.
      if (Value(c) > kAxisPress && PreviousValue(c) <= kAxisPress) return c;
    }
  return std::nullopt;
}

glm::vec2 Input::KeyboardStick(Stick stick) const {
  const StickActions& a = kStickActions[Index(stick)];
  const auto down = [this](Action action) {
    const Bindings::Slots& s = bindings_.of(action);
    // The larger value, not the sum: both keys of one direction held together still give 1.
    return std::max(Value(s.keys[0]), Value(s.keys[1]));
  };
  return OnCircle({down(a.right) - down(a.left), down(a.up) - down(a.down)});
}

glm::vec2 Input::GamepadStick(Stick stick) const {
  const StickActions& a = kStickActions[Index(stick)];
  const auto pad = [this](Action action) { return Value(bindings_.of(action).pad); };
  const glm::vec2 raw(pad(a.right) - pad(a.left), pad(a.up) - pad(a.down));
  // Radial dead zone, then the rest of the travel stretched back to the full range and scaled by the
  // sensitivity.
  const float length = glm::length(raw);
  // Also stops a centred stick, whose length is 0, from reaching the division below.
  if (length <= feel_.deadZone) return glm::vec2(0.0f);
  // With a dead zone of 0.2 and a sensitivity of 1.5, a length of 0.6 gives 0.4 / 0.8 * 1.5 =
  // 0.75. The dead zone must stay below 1.
  const float scaled = std::min((length - feel_.deadZone) / (1.0f - feel_.deadZone) * feel_.sensitivity, 1.0f);
  return raw / length * scaled;
}

glm::vec2 Input::GetStick(Stick stick) const {
  glm::vec2 best = virtualSticks_[Index(stick)];
  // Sources are never mixed, and on equal lengths the earlier one stays: virtual, then keys, then
  // gamepad.
  for (const glm::vec2& v : {KeyboardStick(stick), GamepadStick(stick)})
    if (glm::dot(v, v) > glm::dot(best, best)) best = v;
  return best;
}

bool IsAxisName(std::string_view name) {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) return true;
  return false;
}

bool Input::SetAxis(std::string_view name, float value) {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) {
      virtualSticks_[Index(axis.stick)][axis.component] = glm::clamp(value, -1.0f, 1.0f);
      return true;
    }
  return false;
}

float Input::GetAxis(std::string_view name) const {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) return GetStick(axis.stick)[axis.component];
  // One flag serves all names, so a second unknown name is not logged.
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log("Input: there is no axis \"" + std::string(name) + "\"");
  }
  return 0.0f;
}

}  // namespace kt
