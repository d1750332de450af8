#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The folders of the data folder into which players copy each other's files (shared parks, visits). Every
// file there came from outside: it is read only when it is a plain ".json" file of a sane size.
namespace inbox_folder {

// The plain ".json" files of `folder`, in name order; none when the folder does not exist.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

// The text of one such file; none (logged) for a file that cannot be read or is larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);

// Calls `take(path, text)` for each such file of `folder`, in name order; a file that cannot be read, or is
// larger than `maxBytes`, is skipped with a log line. Nothing happens when the folder does not exist.
void ForEachFile(const std::filesystem::path& folder, size_t maxBytes,
                 const std::function<void(const std::filesystem::path&, const std::string&)>& take);

}  // namespace inbox_folder
