/*
 * Lists a folder's files, then reads them one at a time, turning failures into log lines and empty
 * results so that one unreadable file does not stop the rest.
 */
#include "park/InboxFolder.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

namespace inbox_folder {

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  // A successful increment clears error, so an entry whose type cannot be read is skipped and the
  // listing goes on; a failing increment ends it with the files found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
  if (error) kt::Log("Cannot list " + folder.string() + ": " + error.message());
  // Directory iteration promises no order of its own.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
  // A file that fails to read (a failing stick, a link to something that is no file) costs itself only.
  std::string why;
  std::optional<std::string> text = kt::ReadRegularFile(path, why, maxBytes);
  if (!text) kt::Log("Skipped " + path.string() + ": " + why);
  return text;
}

void ForEachFile(const std::filesystem::path& folder, size_t maxBytes,
                 const std::function<void(const std::filesystem::path&, const std::string&)>& take) {
  // The list is complete before the first take, so files that take adds are not visited.
  for (const auto& path : ListFiles(folder))
    if (const std::optional<std::string> text = ReadFile(path, maxBytes)) take(path, *text);
}

}  // namespace inbox_folder
