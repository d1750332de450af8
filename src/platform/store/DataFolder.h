#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace kt {

// The player's data folder: $XDG_DATA_HOME/kickturn, ~/.local/share/kickturn, or the folder given at start.
class DataFolder {
 public:
  static const std::filesystem::path& Path();
  // Uses `folder` from now on and creates it if needed.
  static void Set(const std::filesystem::path& folder);
  static std::filesystem::path Default();
  // Takes the folder for this process until it ends, so that two copies of the game never share one
  // player's data. False when another process holds it; a folder that cannot be opened is not guarded.
  static bool Lock();
};

// Writes `contents` to `path` through a temporary file beside it that is renamed into place, so a crash
// never leaves a half-written file. Returns false (and logs why) when the file could not be written.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents);

// Makes what was just written to the data folder outlast the game. On a desktop a written file is already
// on disk; in the browser the folder lives in memory and this copies it into the page's IndexedDB.
void PersistDataFolder();

// Reads the whole of a regular file of at most `limit` bytes. Anything else (a FIFO, a device, a folder, a
// longer file) is refused without blocking or reading it: none, with `error` saying why.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error,
                                           size_t limit = std::numeric_limits<size_t>::max());

}  // namespace kt
