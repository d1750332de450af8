#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Reads the player's park file at start. None when there is no file (or it cannot be read at all, in which
// case it is first set aside; a FIFO, device or folder in its place is never opened for reading).
//
// A file that is not a sound park document is never lost: it is copied aside under a new name
// ("pj_<id>.json.damaged", then "...damaged-2" and so on), the log says what was wrong, where and where the
// copy is, and the file is rewritten with the jibs that could be read. The text returned is then that
// recovered document, so the player's park comes back as far as it was readable.
std::optional<std::string> ReadParkFile(const std::filesystem::path& path);

// Copies the park file to "<path>.<what>" (then "<path>.<what>-2" and so on) before it is rewritten with
// less than it holds. The copy's path, or none (logged) when no copy could be made.
std::optional<std::filesystem::path> KeepParkFileAside(const std::filesystem::path& path, const std::string& what);
