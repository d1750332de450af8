/*
 * Translates key names into Key values: single letters and digits by their offset in the enum, F
 * keys by parsing their number, the rest from a table. Matching is case-sensitive.
 */
#include <charconv>
#include <utility>

#include "platform/input/Input.h"

namespace kt {

std::optional<Key> KeyFromName(std::string_view name) {
  // This and the two cases below need A to Z, Num0 to Num9 and F1 to F12 to stay consecutive in
  // Key.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The number must fill the rest of the name: "F12" gives F1 + 11, while "F5x" and "F13" fall
    // through to the table and find nothing.
    if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12)
      return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  static constexpr std::pair<std::string_view, Key> kNamed[] = {
      {"Left", Key::Left},           {"Right", Key::Right},         {"Up", Key::Up},
      {"Down", Key::Down},           {"Space", Key::Space},         {"Return", Key::Return},
      {"Escape", Key::Escape},       {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
      {"Delete", Key::Delete},       {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
      {"LeftCtrl", Key::LeftCtrl},   {"RightCtrl", Key::RightCtrl}, {"LeftAlt", Key::LeftAlt},
      {"RightAlt", Key::RightAlt},   {"Home", Key::Home},           {"End", Key::End},
  };
  for (const auto& [text, key] : kNamed)
    if (text == name) return key;
  return std::nullopt;
}

}  // namespace kt
