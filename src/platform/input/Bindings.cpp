/*
 * Holds which keys and pad controls work each action, and turns that table into settings text and
 * back. A control belongs to at most one action: Bind, Swap and Read ask HolderOf about a control
 * before they store it, and the shipped controls do not overlap. The name and label tables are
 * indexed by enum value, so their order has to follow the enums. Read draws on the rest:
 * ControlFromName parses each word, HolderOf finds clashes and Defaults fills the gaps.
 */
#include "platform/input/Bindings.h"

#include <sstream>

#include "platform/input/Input.h"

namespace kt {
namespace {

constexpr std::string_view kActionNames[] = {
    "SteerLeft", "SteerRight", "Push",     "Brake",   "TrickLeft", "TrickRight", "TrickUp",
    "TrickDown", "Ollie",      "SpinRight", "SpinBack", "SpinBackRight", "Walk", "LieDown",
    "Return",    "Menu",       "Back",     "LookLeft", "LookRight", "LookUp",   "LookDown",
};
// Catches an action added without a name. Only the counts are compared, so the order must be kept
// by hand: a name in the wrong place would tie stored lines to another action.
static_assert(std::size(kActionNames) == kActions);

constexpr std::string_view kButtonNames[] = {"A",          "B",         "X",      "Y",        "Back",
                                             "Start",      "LeftShoulder", "RightShoulder", "LeftStick",
                                             "RightStick", "DPadUp",    "DPadDown", "DPadLeft", "DPadRight"};
// Parallel to kButtonNames: the same Control code indexes both, so a button added to one needs its
// entry at the same place in the other.
constexpr std::string_view kButtonLabels[] = {"A", "B", "X", "Y", "BACK", "START", "LB", "RB", "LS", "RS",
                                              "UP", "DOWN", "LEFT", "RIGHT"};
static_assert(std::size(kButtonNames) == static_cast<size_t>(GamepadButton::Count));
constexpr std::string_view kAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
constexpr std::string_view kAxisLabels[] = {"LX", "LY", "RX", "RY", "LT", "RT"};
static_assert(std::size(kAxisNames) == static_cast<size_t>(GamepadAxis::Count));
constexpr std::string_view kPad = "pad:";

// F11 switches fullscreen wherever the player is; it never does a riding action too.
constexpr Control kReserved[] = {Control::OfKey(Key::F11)};

// Changes ASCII letters only and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

std::string ControlName(Control c) {
  switch (c.kind) {
    case Control::Kind::None: return "";
    case Control::Kind::Key: return std::string(KeyName(static_cast<Key>(c.code)));
    case Control::Kind::Button: return std::string(kPad) + std::string(kButtonNames[c.code]);
    case Control::Kind::AxisPlus:
    case Control::Kind::AxisMinus:
      return std::string(kPad) + std::string(kAxisNames[c.code]) + (c.kind == Control::Kind::AxisPlus ? "+" : "-");
  }
  return "";
}

// Pad names carry the "pad:" prefix because some would otherwise read as keys: "A" is the key,
// "pad:A" the button. Without the prefix the whole name goes to KeyFromName.
std::optional<Control> ControlFromName(std::string_view name) {
  if (!name.starts_with(kPad)) {
    const auto key = KeyFromName(name);
    if (!key) return std::nullopt;
    return Control::OfKey(*key);
  }
  name.remove_prefix(kPad.size());
  for (size_t i = 0; i < std::size(kButtonNames); ++i)
    if (name == kButtonNames[i]) return Control::OfButton(static_cast<GamepadButton>(i));
  // No button matched, so only an axis with its direction is left. "pad:LeftX+" has become
  // "LeftX+" here; the sign gives plus and "LeftX" is found at index 0. The empty test must come
  // first, as back() needs at least one character.
  if (name.empty() || (name.back() != '+' && name.back() != '-')) return std::nullopt;
  const bool plus = name.back() == '+';
  name.remove_suffix(1);
  for (size_t i = 0; i < std::size(kAxisNames); ++i)
    if (name == kAxisNames[i]) return Control::OfAxis(static_cast<GamepadAxis>(i), plus);
  return std::nullopt;
}

std::string ControlLabel(Control c) {
  switch (c.kind) {
    case Control::Kind::None: return "-";
    case Control::Kind::Key: return Upper(KeyName(static_cast<Key>(c.code)));
    case Control::Kind::Button: return std::string(kButtonLabels[c.code]);
    case Control::Kind::AxisPlus:
    case Control::Kind::AxisMinus:
      return std::string(kAxisLabels[c.code]) + (c.kind == Control::Kind::AxisPlus ? "+" : "-");
  }
  return "-";
}

Bindings Bindings::Defaults() {
  Bindings b;
  // Leaving out key2, or passing {} for the pad, stores a Control of kind None, which counts as an
  // empty slot.
  const auto set = [&b](Action a, Control key, Control pad, Control key2 = {}) {
    b.slots_[static_cast<size_t>(a)] = {{key, key2}, pad};
  };
  using K = Key;
  using P = GamepadButton;
  using X = GamepadAxis;
  set(Action::SteerLeft, Control::OfKey(K::A), Control::OfAxis(X::LeftX, false));
  set(Action::SteerRight, Control::OfKey(K::D), Control::OfAxis(X::LeftX, true));
  set(Action::Push, Control::OfKey(K::W), Control::OfAxis(X::LeftY, true));
  set(Action::Brake, Control::OfKey(K::S), Control::OfAxis(X::LeftY, false));
  set(Action::TrickLeft, Control::OfKey(K::Left), Control::OfAxis(X::RightX, false));
  set(Action::TrickRight, Control::OfKey(K::Right), Control::OfAxis(X::RightX, true));
  set(Action::TrickUp, Control::OfKey(K::Up), Control::OfAxis(X::RightY, true));
  set(Action::TrickDown, Control::OfKey(K::Down), Control::OfAxis(X::RightY, false));
  set(Action::Ollie, Control::OfKey(K::F), Control::OfButton(P::A), Control::OfKey(K::Space));
  set(Action::SpinRight, Control::OfKey(K::G), {});
  set(Action::SpinBack, Control::OfKey(K::C), {});
  set(Action::SpinBackRight, Control::OfKey(K::V), {});
  set(Action::Walk, Control::OfKey(K::X), Control::OfButton(P::X));
  set(Action::LieDown, Control::OfKey(K::Z), Control::OfButton(P::B));
  set(Action::Return, Control::OfKey(K::R), Control::OfButton(P::Y));
  set(Action::Menu, Control::OfKey(K::M), Control::OfButton(P::Start));
  set(Action::Back, Control::OfKey(K::Escape), Control::OfButton(P::Back));
  set(Action::LookLeft, Control::OfKey(K::J), Control::OfButton(P::DPadLeft));
  set(Action::LookRight, Control::OfKey(K::L), Control::OfButton(P::DPadRight));
  set(Action::LookUp, Control::OfKey(K::I), Control::OfButton(P::DPadUp));
  set(Action::LookDown, Control::OfKey(K::K), Control::OfButton(P::DPadDown));
  return b;
}

std::string_view Bindings::ActionName(Action action) { return kActionNames[static_cast<size_t>(action)]; }

std::optional<Action> Bindings::ActionFromName(std::string_view name) {
  for (size_t i = 0; i < kActions; ++i)
    if (kActionNames[i] == name) return static_cast<Action>(i);
  return std::nullopt;
}

// An empty control never matches; otherwise every action with a free slot would seem to hold it.
bool Bindings::Has(Action action, Control control) const {
  const Slots& s = of(action);
  return !control.none() && (s.pad == control || s.keys[0] == control || s.keys[1] == control);
}

std::optional<Action> Bindings::HolderOf(Control control) const {
  for (size_t i = 0; i < kActions; ++i)
    if (Has(static_cast<Action>(i), control)) return static_cast<Action>(i);
  return std::nullopt;
}

// A Refusal without heldBy means the control cannot be had at all (empty or reserved); with heldBy
// it names the action in the way, which Swap relies on. All refusals come before the first write.
std::optional<Bindings::Refusal> Bindings::Bind(Action action, Control control) {
  if (control.none()) return Refusal{};
  for (const Control& reserved : kReserved)
    if (control == reserved) return Refusal{};
  // An action may be given a control it already has. Binding Space to an Ollie that holds F and
  // Space passes this test and leaves Space as its only key.
  if (const auto holder = HolderOf(control); holder && *holder != action) return Refusal{holder};
  Slots& s = slots_[static_cast<size_t>(action)];
  if (control.onKeyboard()) s.keys = {control, Control{}};
  else s.pad = control;
  return std::nullopt;
}

bool Bindings::Swap(Action action, Control control) {
  const auto refusal = Bind(action, control);
  if (!refusal || !refusal->heldBy) return false;
  Slots& mine = slots_[static_cast<size_t>(action)];
  Slots& theirs = slots_[static_cast<size_t>(*refusal->heldBy)];
  // Taken before `mine` is overwritten below. Only the first key is handed over; a second one is
  // dropped. With the shipped controls, Swap(Walk, F) gives Walk the key F and leaves Ollie with X
  // and Space.
  const Control given = control.onKeyboard() ? mine.keys[0] : mine.pad;
  for (Control* slot : {&theirs.keys[0], &theirs.keys[1], &theirs.pad})
    if (*slot == control) *slot = given;
  if (control.onKeyboard()) mine.keys = {control, Control{}};
  else mine.pad = control;
  return true;
}

// An action without controls still gets its line, such as "bind SpinRight" with nothing after it.
// Read then counts it as mentioned and keeps it empty instead of restoring the shipped controls.
std::string Bindings::ToText() const {
  std::string text;
  for (size_t i = 0; i < kActions; ++i) {
    text += "bind ";
    text += kActionNames[i];
    for (const Control& c : {slots_[i].keys[0], slots_[i].keys[1], slots_[i].pad})
      if (!c.none()) {
        text += ' ';
        text += ControlName(c);
      }
    text += "\n";
  }
  return text;
}

Bindings Bindings::Read(std::string_view text, std::vector<std::string>* problems) {
  Bindings read;
  std::array<bool, kActions> mentioned{};
  const auto problem = [problems](std::string line, const char* why) {
    if (problems) problems->push_back("\"" + line + "\": " + why);
  };
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word, name;
    if (!(words >> word) || word != "bind") continue;
    // When the line ends after "bind", the name stays empty, matches no action and is reported as
    // such.
    words >> name;
    const auto action = ActionFromName(name);
    if (!action) {
      problem(line, "no such action");
      continue;
    }
    const size_t a = static_cast<size_t>(*action);
    // Gathered apart from `read`, so a line that turns out unusable halfway leaves no trace there.
    Slots slots;
    size_t keys = 0;
    bool usable = true;
    for (std::string control; usable && words >> control;) {
      const auto c = ControlFromName(control);
      // The null test comes first because the rest dereferences `c`. HolderOf sees the lines
      // accepted so far, so the earlier of two lines claiming a control keeps it. A third key or a
      // second pad control also makes the line unusable.
      usable = c && !read.HolderOf(*c) && (c->onKeyboard() ? keys < slots.keys.size() : slots.pad.none());
      for (const Control& reserved : kReserved) usable = usable && c != reserved;
      if (!usable) break;
      if (c->onKeyboard()) slots.keys[keys++] = *c;
      else slots.pad = *c;
    }
    if (usable) {
      read.slots_[a] = slots;
      mentioned[a] = true;
    } else {
      // The action stays unmentioned, so unless another line sets it, it gets shipped controls
      // below like one the text leaves out.
      problem(line, "a control that is unknown, doubled or taken");
    }
  }
  // An action the text does not name (one newer than the text) takes the shipped controls still free.
  const Bindings defaults = Defaults();
  // Runs after all lines are read, so that the player's choices go before shipped controls
  // wherever they stand in the text. If the text only says "bind Walk F", Ollie finds F taken and
  // gets Space, moved up to its first key slot, and pad button A.
  for (size_t a = 0; a < kActions; ++a) {
    if (mentioned[a]) continue;
    Slots slots;
    size_t keys = 0;
    for (const Control& c : defaults.slots_[a].keys)
      if (!c.none() && !read.HolderOf(c)) slots.keys[keys++] = c;
    if (!read.HolderOf(defaults.slots_[a].pad)) slots.pad = defaults.slots_[a].pad;
    read.slots_[a] = slots;
  }
  return read;
}

}  // namespace kt
