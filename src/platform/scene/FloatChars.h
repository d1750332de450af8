#pragma once
#include <charconv>
#include <system_error>
#ifdef __EMSCRIPTEN__
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace kt {

// std::from_chars and std::to_chars for floating point. The browser build's C++ library has them for
// integers only; there the C library reads and writes the numbers, held to the same grammar.

// Reads a float or double: no leading space or '+', no hexadecimal.
template <typename Float>
std::from_chars_result FloatFromChars(const char* first, const char* last, Float& value) {
#ifdef __EMSCRIPTEN__
  if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
    return {first, std::errc::invalid_argument};
  const char* digits = *first == '-' ? first + 1 : first;
  if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) last = digits + 1;
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
  value = static_cast<Float>(read);
  return {ptr, std::errc()};
#else
  return std::from_chars(first, last, value);
#endif
}

// Writes `value` in the shortest of fixed and scientific notation with `precision` significant digits
// (std::chars_format::general, which is printf's %g).
inline std::to_chars_result FloatToChars(char* first, char* last, double value, int precision) {
#ifdef __EMSCRIPTEN__
  const int length = std::snprintf(first, static_cast<size_t>(last - first), "%.*g", precision, value);
  if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
  return {first + length, std::errc()};
#else
  return std::to_chars(first, last, value, std::chars_format::general, precision);
#endif
}

}  // namespace kt
