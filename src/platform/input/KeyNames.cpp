/*
 * Translates between keys and their text names in both directions. Letters, digits and function
 * keys are computed from their distance to the first key of their range, which needs those ranges
 * to be consecutive in Key; the remaining keys share one table, so a name that KeyName gives is
 * read back by KeyFromName as the same key.
 */
#include <charconv>
#include <utility>

#include "platform/input/Input.h"

namespace kt {
namespace {
constexpr std::pair<std::string_view, Key> kNamed[] = {
    {"Left", Key::Left},           {"Right", Key::Right},         {"Up", Key::Up},
    {"Down", Key::Down},           {"Space", Key::Space},         {"Return", Key::Return},
    {"Escape", Key::Escape},       {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"Delete", Key::Delete},       {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
    {"LeftCtrl", Key::LeftCtrl},   {"RightCtrl", Key::RightCtrl}, {"LeftAlt", Key::LeftAlt},
    {"RightAlt", Key::RightAlt},   {"Home", Key::Home},           {"End", Key::End},
};
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                             "F7", "F8", "F9", "F10", "F11", "F12"};
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  // Upper case only: "C" is Key::A + 2, and "c" finds nothing.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The whole rest must be a number, so "F1x" fails as "F13" does; both then fall through to the
    // table.
    if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12)
      return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  for (const auto& [text, key] : kNamed)
    if (text == name) return key;
  return std::nullopt;
}

// The view points into static storage and stays valid, but a letter or digit is not
// zero-terminated: use its size.
std::string_view KeyName(Key key) {
  const int k = static_cast<int>(key);
  if (key >= Key::A && key <= Key::Z) return kLetters.substr(static_cast<size_t>(k - static_cast<int>(Key::A)), 1);
  if (key >= Key::Num0 && key <= Key::Num9)
    return kDigits.substr(static_cast<size_t>(k - static_cast<int>(Key::Num0)), 1);
  if (key >= Key::F1 && key <= Key::F12) return kFunctionKeys[k - static_cast<int>(Key::F1)];
  for (const auto& [text, named] : kNamed)
    if (named == key) return text;
  // An empty name marks a key that has none.
  return "";
}

}  // namespace kt
