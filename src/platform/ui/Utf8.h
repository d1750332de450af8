#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kt {

// Decodes the code point starting at `at` and moves `at` past it; malformed bytes decode as U+FFFD, one
// byte at a time, so any byte string can be shown and edited.
char32_t DecodeUtf8(std::string_view text, size_t& at);
void AppendUtf8(std::string& out, char32_t c);
// The start of the code point before / after byte offset `at`.
size_t PreviousCodePoint(std::string_view text, size_t at);
size_t NextCodePoint(std::string_view text, size_t at);
size_t CountCodePoints(std::string_view text);

}  // namespace kt
