/*
 * Converts between comma-joined text and integers, where one bad entry voids the whole list but
 * empty text is a valid empty list.
 */
#include "core/IntList.h"

#include <charconv>

std::optional<int32_t> ParseIntEntry(std::string_view entry) {
  int32_t value = 0;
  const char* end = entry.data() + entry.size();
  const auto [last, error] = std::from_chars(entry.data(), end, value);
  // Checking `last` refuses trailing characters such as "12x"; from_chars itself refuses "+5", "
  // 5" and values beyond 32 bits.
  if (entry.empty() || error != std::errc() || last != end) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> ParseIntList(std::string_view text) {
  std::vector<int32_t> values;
  bool valid = true;
  ForEachListEntry(text, [&](size_t, std::string_view entry) {
    const auto value = ParseIntEntry(entry);
    if (value) values.push_back(*value);
    valid = valid && value.has_value();
  });
  if (!valid) return std::nullopt;
  return values;
}

std::string JoinIntList(std::span<const int32_t> values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}
