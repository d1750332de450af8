/*
 * Feeds the JSON files of a folder to a callback. The names are collected and sorted before the
 * first file is opened, so the callback sees a fixed order and the listing is over by the time it
 * runs.
 */
#include "park/InboxFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/scene/Log.h"

namespace inbox_folder {

void ForEachFile(const std::filesystem::path& folder, size_t maxBytes,
                 const std::function<void(const std::filesystem::path&, const std::string&)>& take) {
  // The error_code overloads report file system failures here instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
  if (error) kt::Log("Cannot list " + folder.string() + ": " + error.message());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    // Checked before reading, so an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
      kt::Log("Skipped " + path.string() + (error ? ": " + error.message() : ": larger than " + std::to_string(maxBytes) + " bytes"));
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Buffer iterators leave the stream's state alone, so this catches a failed open; an empty
    // file still reaches the callback with empty text.
    if (!in.good() && !in.eof()) {
      kt::Log("Skipped " + path.string() + ": it cannot be read");
      continue;
    }
    take(path, text);
  }
}

}  // namespace inbox_folder
