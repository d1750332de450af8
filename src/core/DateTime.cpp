/*
 * Converts date-times to calendar fields and to and from the text that the profile stores.
 * Formatting goes through FieldsOf. Parsing walks one position through the text with two small
 * readers, then checks the calendar and clock ranges before building the result. What
 * FormatDateTime writes for a four-digit year, ParseDateTime reads back to the same millisecond.
 */
#include "core/DateTime.h"

#include <charconv>
#include <cstdio>

namespace {
using namespace std::chrono;

// Reads exactly `digits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  // The digits are checked by hand because from_chars would accept a minus sign and stop early at
  // a letter. The position moves only on success.
  const char* first = text.data() + pos;
  for (size_t i = 0; i < digits; ++i)
    if (first[i] < '0' || first[i] > '9') return false;
  std::from_chars(first, first + digits, out);
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}
}  // namespace

DateTimeFields FieldsOf(DateTime time) {
  // Rounding down, not toward zero, keeps the time of day from being negative before 1970, where
  // kMinDateTime lies. One millisecond before the epoch becomes 1969-12-31 23:59:59.999.
  const sys_days day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> clock{time - day};
  return {static_cast<int>(ymd.year()),     static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

std::string FormatDateTime(DateTime time) {
  const DateTimeFields f = FieldsOf(time);
  char text[32];
  if (f.millisecond)
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second, f.millisecond);
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute,
                  f.second);
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  size_t pos = 0;
  int y, mo, d, h, mi, s, ms = 0;
  if (!ReadNumber(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, d))
    return std::nullopt;
  if (pos >= text.size() || (text[pos] != ' ' && text[pos] != 'T')) return std::nullopt;
  ++pos;
  if (!ReadNumber(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, s))
    return std::nullopt;
  // The fraction is optional, but when present it must have exactly three digits: ".050" is 50
  // milliseconds and ".5" is refused.
  if (pos < text.size() && (!Expect(text, pos, '.') || !ReadNumber(text, pos, 3, ms))) return std::nullopt;
  if (pos != text.size()) return std::nullopt;
  const year_month_day date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
  // ok() refuses dates such as 30 February. A second of 60 is refused as well.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return DateTime{sys_days{date}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}
