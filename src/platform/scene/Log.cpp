#include "platform/scene/Log.h"

#include <cstdio>
#include <system_error>

namespace kt {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

std::FILE*& File() {
  static std::FILE* file = nullptr;
  return file;
}

void ToFile(const std::string& line) {
  if (File()) std::fprintf(File(), "%s\n", line.c_str());
}
}  // namespace

void Log(const std::string& line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  ToFile(line);
}

void LogDebug(const std::string& line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  ToFile(line);
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

bool OpenLogFile(const std::filesystem::path& path) {
  // An empty log (a run on a full disk wrote nothing) is no run worth keeping: it would replace the last
  // log that says something.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size > 0) std::filesystem::rename(path, path.string() + ".1", error);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  std::setvbuf(file, nullptr, _IOLBF, 0);  // every line reaches the file, even if the game then crashes
  if (File()) std::fclose(File());
  File() = file;
  return true;
}

}  // namespace kt
