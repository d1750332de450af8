#include "platform/store/DataFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/scene/Log.h"

namespace kt {
namespace {
// An empty path means that no folder has been chosen yet.
std::filesystem::path& Current() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
  // An empty variable counts as unset. With neither variable usable the folder is
  // ./.local/share/kickturn under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kickturn";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kickturn";
}

const std::filesystem::path& DataFolder::Path() {
  if (Current().empty()) Set(Default());
  return Current();
}

void DataFolder::Set(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log("Cannot create the data folder " + folder.string() + ": " + error.message());
  // The folder is adopted even when it could not be created, so Path() does not try again.
  Current() = folder;
}

bool DataFolder::Lock() {
  // The lock is on the folder itself, so no lock file is left behind and it ends with the process.
  static int held = -1;
  const int fd = open(Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Log("Cannot lock the data folder " + Path().string() + ": " + std::strerror(errno));
    return true;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK. Only that answers false; other
  // failures are logged and let the game run unguarded.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    if (!taken) Log("Cannot lock the data folder " + Path().string() + ": " + std::strerror(errno));
    close(fd);
    return !taken;
  }
  // The descriptor stays open because closing it would release the lock. An earlier folder is let
  // go only once the new one is held.
  if (held >= 0) close(held);
  held = fd;
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    Log("Cannot write " + temporary.string() + ": " + std::strerror(errno));
    return false;
  }
  // Every step is checked: on a full disk the write, the flush to the disk or the close fails, and the
  // part written so far is removed, so a failed save leaves nothing behind and says so.
  std::string problem;
  for (size_t done = 0; done < contents.size() && problem.empty();) {
    const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) problem = n < 0 ? std::strerror(errno) : "nothing could be written";
    else done += static_cast<size_t>(n);
  }
  // The new contents are made durable before the rename publishes them.
  if (problem.empty() && fsync(fd) != 0) problem = std::strerror(errno);
  if (close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  std::error_code error;
  if (problem.empty()) {
    std::filesystem::rename(temporary, path, error);
    if (error) problem = error.message();
  }
  if (!problem.empty()) {
    std::filesystem::remove(temporary, error);
    Log("Cannot write " + path.string() + ": " + problem);
    return false;
  }
  PersistDataFolder();
  return true;
}

void PersistDataFolder() {
#ifdef __EMSCRIPTEN__
  // The page's copy runs after this frame and takes every write made until then (see web/shell.html).
  EM_ASM(if (Module.persistData) Module.persistData(););
#endif
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error, size_t limit) {
  // Opened without blocking, so a FIFO put in the file's place cannot hold the game up, then checked.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    error = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    error = "it is not a regular file";
  } else if (static_cast<uintmax_t>(info.st_size) > limit) {
    error = "it is larger than " + std::to_string(limit) + " bytes";
  } else {
    // Set before reading, so an empty file gives an empty string and not none.
    text.emplace();
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      // The file may grow after the size check: with a limit of 100, one that was 80 bytes and now
      // yields 120 is refused here.
      if (n < 0 || text->size() + static_cast<size_t>(n) > limit) {
        error = n < 0 ? std::strerror(errno) : "it is larger than " + std::to_string(limit) + " bytes";
        text.reset();
        break;
      }
      text->append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  return text;
}

}  // namespace kt
