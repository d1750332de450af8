#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The profile keeps lists as decimal integers joined by "," ("" is the empty list).

// Every entry must be a whole decimal integer; otherwise there is no list.
std::optional<std::vector<int32_t>> ParseIntList(std::string_view text);
// One entry, or none when it is not a whole decimal integer.
std::optional<int32_t> ParseIntEntry(std::string_view entry);
std::string JoinIntList(std::span<const int32_t> values);

// Calls visit(position, entry) for each ","-separated entry of text, in order.
template <typename Visit>
void ForEachListEntry(std::string_view text, Visit&& visit) {
  if (text.empty()) return;
  size_t position = 0;
  for (size_t start = 0;; ++position) {
    const size_t comma = text.find(',', start);
    visit(position, text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}
