#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

enum class Key;
enum class GamepadButton;
enum class GamepadAxis;

// What the player does with keys and pad controls. The stick actions are the halves of the named axes:
// "Horizontal" is SteerRight minus SteerLeft, "Vertical" Push minus Brake, and the ollie stick's axes the
// Trick… pairs.
enum class Action {
  SteerLeft, SteerRight, Push, Brake,
  TrickLeft, TrickRight, TrickUp, TrickDown,
  Ollie, SpinRight, SpinBack, SpinBackRight,
  Walk, LieDown, Return, Menu, Back,
  LookLeft, LookRight, LookUp, LookDown,
  Count
};
inline constexpr size_t kActions = static_cast<size_t>(Action::Count);

// One physical control: a key, a pad button, or one direction of a pad axis.
struct Control {
  enum class Kind : uint8_t { None, Key, Button, AxisPlus, AxisMinus };
  Kind kind = Kind::None;
  uint8_t code = 0;  // the Key, GamepadButton or GamepadAxis

  static constexpr Control OfKey(Key key) { return {Kind::Key, static_cast<uint8_t>(key)}; }
  static constexpr Control OfButton(GamepadButton button) { return {Kind::Button, static_cast<uint8_t>(button)}; }
  static constexpr Control OfAxis(GamepadAxis axis, bool plus) {
    return {plus ? Kind::AxisPlus : Kind::AxisMinus, static_cast<uint8_t>(axis)};
  }
  bool none() const { return kind == Kind::None; }
  bool onKeyboard() const { return kind == Kind::Key; }
  bool operator==(const Control&) const = default;
};

// How a control is written in the stored settings ("F", "Space", "pad:A", "pad:LeftX+"), and back; nothing
// for a name that is none of them.
std::string ControlName(Control control);
std::optional<Control> ControlFromName(std::string_view name);
// How a control shows on the settings' buttons, under the heading of its kind (keys or pad): "F", "SPACE",
// "A", "LB", "LX-" (the left stick pushed left), "RT+".
std::string ControlLabel(Control control);

// The controls of every action: up to two keys and one pad control each.
class Bindings {
 public:
  struct Slots {
    std::array<Control, 2> keys{};
    Control pad{};
    bool operator==(const Slots&) const = default;
  };
  // Why a binding was refused: the control already does another action, or the game keeps it for itself.
  struct Refusal {
    std::optional<Action> heldBy;
  };

  // The controls the game ships with (the README's table of controls).
  static Bindings Defaults();
  // The action's name in the stored settings ("Ollie", "SteerLeft", …), and back.
  static std::string_view ActionName(Action action);
  static std::optional<Action> ActionFromName(std::string_view name);

  const Slots& of(Action action) const { return slots_[static_cast<size_t>(action)]; }
  // Gives `action` the control: a key becomes its only key, a pad control its pad control. A control that
  // another action has, or one the game keeps (F11, the fullscreen key), is refused and nothing changes.
  std::optional<Refusal> Bind(Action action, Control control);
  // Settles a refused binding the other way: `action` takes the control, and the action that had it takes
  // the control `action` gives up in its place (its key, or its pad control; none if it had none). False for
  // a kept control, or one no other action has.
  bool Swap(Action action, Control control);
  // The action a control does now, if any.
  std::optional<Action> HolderOf(Control control) const;
  // Whether `control` is one of the action's.
  bool Has(Action action, Control control) const;

  // "bind NAME CONTROL…" lines, one per action. Read takes them back from a text (other lines are left to
  // their readers): a line naming no known action, or an unknown control, a control another action has or a
  // kept one, is dropped (and told in `problems`); an action the text leaves out takes its shipped controls
  // that are still free.
  std::string ToText() const;
  static Bindings Read(std::string_view text, std::vector<std::string>* problems = nullptr);

  bool operator==(const Bindings&) const = default;

 private:
  std::array<Slots, kActions> slots_{};
};

}  // namespace kt
