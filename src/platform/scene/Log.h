#pragma once
#include <functional>
#include <string>

namespace kt {

// Plain log lines to the platform log (standard error). Tests install a sink to read them.
void Log(const std::string& line);

using LogSink = std::function<void(const std::string&)>;
// Replaces where log lines go; an empty sink restores standard error. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace kt
