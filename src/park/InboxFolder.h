#pragma once
#include <filesystem>
#include <functional>
#include <string>

// The folders of the data folder into which players copy each other's files (shared parks, visits). Every
// file there came from outside: it is read only when it is a plain ".json" file of a sane size.
namespace inbox_folder {

// Calls `take(path, text)` for each such file of `folder`, in name order; a file that cannot be read, or is
// larger than `maxBytes`, is skipped with a log line. Nothing happens when the folder does not exist.
void ForEachFile(const std::filesystem::path& folder, size_t maxBytes,
                 const std::function<void(const std::filesystem::path&, const std::string&)>& take);

}  // namespace inbox_folder
