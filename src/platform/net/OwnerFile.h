#pragma once
#include <filesystem>
#include <string>

namespace kt::net {

// Writes `text` to the new file `file`, readable and writable by its owner alone from before its first
// byte; false (and no file) when it cannot, or when the file is already there.
bool WriteNewOwnerFile(const std::filesystem::path& file, const std::string& text);

// Makes `file` readable and writable by its owner alone; whether others could reach it before.
bool KeepToOwner(const std::filesystem::path& file);

}  // namespace kt::net
