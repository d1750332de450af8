/*
 * Splits delimited text and reads integers from it strictly: one bad piece makes the whole list
 * unusable.
 */
#include "core/TextLists.h"

#include <charconv>

// The pieces are views into the caller's text, which must outlive them. A trailing separator adds
// an empty last piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not take a leading plus sign, so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12x" is refused, as is a value too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator) {
  std::vector<int> values;
  for (std::string_view piece : SplitText(text, separator)) {
    const std::optional<int> value = ParseInt(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}
