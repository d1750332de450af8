#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace kt {

// Warnings and errors: standard error, and the log file once one is open. Tests install a sink to read them.
void Log(const std::string& line);
// The game's own trace lines (state dumps, timings): the log file only, so the terminal shows what matters.
void LogDebug(const std::string& line);

using LogSink = std::function<void(const std::string&)>;
// Replaces where log lines go; an empty sink restores standard error and the log file. Returns the
// previous sink.
LogSink SetLogSink(LogSink sink);

// Writes every line from now on to `path` as well (the previous run's log is kept as "<path>.1"). False
// (and nothing changes) when the file cannot be made.
bool OpenLogFile(const std::filesystem::path& path);

}  // namespace kt
