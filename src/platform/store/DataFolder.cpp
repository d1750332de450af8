#include "platform/store/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/scene/Log.h"

namespace kt {
namespace {
std::filesystem::path& Current() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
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
  Current() = folder;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
      Log("Cannot write " + temporary.string());
      return false;
    }
  }
  // Make the new contents durable before the rename publishes them.
  if (FILE* f = std::fopen(temporary.c_str(), "rb")) {
    fsync(fileno(f));
    std::fclose(f);
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Log("Cannot replace " + path.string() + ": " + error.message());
    std::filesystem::remove(temporary, error);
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

}  // namespace kt
