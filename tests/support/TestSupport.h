#pragma once
#include <filesystem>
#include <string>
#include <cstddef>
#include <cstdint>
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

// A PNG of side × side RGB pixels whose pixel stream inflates to `inflatedBytes` (a "decompression bomb":
// a megabyte for every 160 inflated). The stream is plain deflate with fixed codes: one zero byte, then
// copies of it. With exactly side × (3 × side + 1) bytes it is a sound black picture.
std::vector<uint8_t> PngBomb(int side, size_t inflatedBytes);

// The most memory this process has held so far, in kilobytes.
long PeakMemoryKb();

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
