#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Log.h"

namespace kt::test {

// A fresh empty folder, removed again when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The whole of a file, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace kt::test
