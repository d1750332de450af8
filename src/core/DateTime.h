#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A calendar date-time with millisecond resolution, counted in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// 0001-01-01 00:00:00: the zero date-time, which is also the smallest one the game uses ("never").
inline constexpr DateTime kZeroDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
inline constexpr DateTime kMinDateTime = kZeroDateTime;

// The game's text form of a date-time: "2026-12-22 20:11:21", with ".123" when there are milliseconds.
std::string FormatDateTime(DateTime time);
// Reads the text form above ("T" between date and time is accepted too); nullopt when it does not parse.
std::optional<DateTime> ParseDateTime(std::string_view text);

// Calendar fields of a date-time.
struct DateTimeFields {
  int year, month, day, hour, minute, second, millisecond;
};
DateTimeFields FieldsOf(DateTime time);
