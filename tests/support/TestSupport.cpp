/*
 * Gives tests throwaway folders, whole-file access and a capture of log lines. Folders and log
 * sink are taken in a constructor and given back in the destructor, so a test's scope decides how
 * long they last.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

namespace kt::test {

namespace {
// Tells this process's folders from those of the suites running beside it.
std::string ProcessTag() {
#ifdef __EMSCRIPTEN__
  // Under node every process has the same pid.
  static const std::string tag = std::to_string(std::random_device{}());
#else
  static const std::string tag = std::to_string(getpid());
#endif
  return tag;
}
}  // namespace

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() / ("kickturn-test-" + ProcessTag() + "-" + std::to_string(counter++));
  // Clears what an earlier process with the same tag may have left under this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so nested captures must end in reverse order.
  previous_ = SetLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace kt::test
