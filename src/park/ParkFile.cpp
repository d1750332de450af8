/*
 * Loads the park file's text and keeps damaged content from being overwritten before a copy
 * exists. A missing file gives none and a sound document is returned unchanged. Something
 * unreadable is renamed away, while text that parses only in part goes through KeepParkFileAside
 * and is then rewritten from the part that parsed. That rewrite depends on the copy, so a failed
 * copy leaves the file on disk as it was.
 */
#include "park/ParkFile.h"

#include <system_error>

#include "park/ParkDocument.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

namespace {

// "<path>.<what>", then "<path>.<what>-2" and so on.
std::filesystem::path AsideName(const std::filesystem::path& path, const std::string& what, int n) {
  std::string name = path.string() + "." + what;
  if (n > 1) name.append("-").append(std::to_string(n));
  return name;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path, const std::string& what) {
  std::error_code error;
  for (int n = 1;; ++n)
    if (!std::filesystem::exists(AsideName(path, what, n), error)) return AsideName(path, what, n);
}

}  // namespace

// Names are tried in order until one is free or already holds the same bytes. If ".damaged" has
// other content and ".damaged-2" matches, the second path is returned and nothing is written.
std::optional<std::filesystem::path> KeepParkFileAside(const std::filesystem::path& path, const std::string& what) {
  std::string why;
  const std::optional<std::string> original = kt::ReadRegularFile(path, why);
  if (!original) {
    kt::Log("Park file " + path.string() + " could not be kept aside: " + why);
    return std::nullopt;
  }
  std::error_code error;
  for (int n = 1;; ++n) {
    const std::filesystem::path aside = AsideName(path, what, n);
    if (!std::filesystem::exists(aside, error)) {
      if (kt::WriteFileAtomically(aside, *original)) return aside;
      kt::Log("Park file " + path.string() + " could not be kept aside as " + aside.string());
      return std::nullopt;
    }
    // A start that ended between keeping the copy and rewriting the file left this very file aside already.
    if (kt::ReadRegularFile(aside, why) == original) return aside;
  }
}

std::optional<std::string> ReadParkFile(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at the entry itself, so a dangling link counts as present and does not
  // pass for a missing park.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;

  std::string why;
  const std::optional<std::string> text = kt::ReadRegularFile(path, why);
  if (!text) {
    // With no text to copy, the entry itself is renamed, to a name not yet in use so that an
    // earlier aside file is not replaced.
    const std::filesystem::path aside = FreeAsideName(path, "damaged");
    std::filesystem::rename(path, aside, error);
    kt::Log("Park file " + path.string() + " cannot be read (" + why + ")" +
            (error ? " and could not be moved aside: " + error.message() : "; moved aside as " + aside.string()));
    return std::nullopt;
  }

  const ParkDocumentReading reading = ReadParkDocument(*text);
  if (reading.ok()) return text;

  const std::optional<std::filesystem::path> aside = KeepParkFileAside(path, "damaged");
  kt::Log("Park file " + path.string() + ": " + reading.error + "; " +
          (aside ? "kept the file as " + aside->string() + ", " : "") + "the park keeps the " +
          std::to_string(reading.document.parkInfo.size()) + " jibs that could be read");
  const std::string recovered = reading.document.ToJson();
  // Without a copy aside the damaged file stays where it is, untouched, until the player saves.
  if (aside) kt::WriteFileAtomically(path, recovered);
  return recovered;
}
