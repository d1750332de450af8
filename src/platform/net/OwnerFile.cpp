/*
 * Creates files with mode 0600 and narrows the mode of existing ones; under Emscripten both
 * functions do nothing and return false.
 */
#include "platform/net/OwnerFile.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kt::net {

#ifndef __EMSCRIPTEN__

bool WriteNewOwnerFile(const std::filesystem::path& file, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // O_EXCL makes this fail if the file exists, so earlier content is never overwritten.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  const bool written =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) std::filesystem::remove(file, error);
  return written;
}

bool KeepToOwner(const std::filesystem::path& file) {
  struct stat info {};
  // Mode 0640 leaves 040 and is narrowed; 0600 leaves 0 and returns false.
  if (::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return false;
  ::chmod(file.c_str(), 0600);
  return true;
}

#else

bool WriteNewOwnerFile(const std::filesystem::path&, const std::string&) { return false; }
bool KeepToOwner(const std::filesystem::path&) { return false; }

#endif

}  // namespace kt::net
