#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored lists are decimal integers joined by a delimiter ("," between values, ":" between groups).

// The pieces between the separators, empty pieces included ("a,,b" gives three).
std::vector<std::string_view> SplitText(std::string_view text, char separator);
// A decimal integer, optionally signed and surrounded by spaces; nullopt for anything else.
std::optional<int> ParseInt(std::string_view text);
// Every piece must be an integer; nullopt otherwise (an empty text is no list either).
std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator);

template <class Ints>
std::string JoinInts(const Ints& values, char separator) {
  std::string text;
  for (int value : values) {
    if (!text.empty()) text += separator;
    text += std::to_string(value);
  }
  return text;
}
