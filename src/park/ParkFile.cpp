#include "park/ParkFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "park/ParkDocument.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

namespace {

std::filesystem::path AsideName(const std::filesystem::path& path) {
  std::error_code error;
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = path.string() + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
    if (!std::filesystem::exists(candidate, error)) return candidate;
  }
}

// Keeps the file's bytes under a new name; false (logged) when that failed.
bool CopyAside(const std::filesystem::path& path, std::filesystem::path& aside) {
  aside = AsideName(path);
  std::error_code error;
  std::filesystem::copy_file(path, aside, error);
  if (error) kt::Log("Park file " + path.string() + " could not be kept aside as " + aside.string() + ": " + error.message());
  return !error;
}

}  // namespace

std::optional<std::string> ReadParkFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;

  std::ifstream in(path, std::ios::binary);
  if (!in.is_open() || !std::filesystem::is_regular_file(path, error)) {
    const std::filesystem::path aside = AsideName(path);
    std::filesystem::rename(path, aside, error);
    kt::Log("Park file " + path.string() + " cannot be read" +
            (error ? " and could not be moved aside: " + error.message() : "; moved aside as " + aside.string()));
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  const ParkDocumentReading reading = ReadParkDocument(text);
  if (reading.ok()) return text;

  std::filesystem::path aside;
  const bool kept = CopyAside(path, aside);
  kt::Log("Park file " + path.string() + ": " + reading.error + "; " +
          (kept ? "kept the file as " + aside.string() + ", " : "") + "the park keeps its first " +
          std::to_string(reading.document.parkInfo.size()) + " jibs");
  const std::string recovered = reading.document.ToJson();
  // Without a copy aside the damaged file stays where it is, untouched, until the player saves.
  if (kept) kt::WriteFileAtomically(path, recovered);
  return recovered;
}
