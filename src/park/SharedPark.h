#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "park/SkaterCard.h"

namespace kt {
struct Texture;
}

// A park given to a friend as one file: the owner, the park document and its picture. The player's own
// share goes to "shared-parks/park_<player id>.json" in the data folder; the friend copies it into the
// same folder of theirs, and the other-parks browser lists it.
//
// A share file is read as untrusted: a faulty one is skipped with a log line, and the park it carries obeys
// the limits of the player's own park (at most 150 jibs, catalogue types, finite poses within reach of the
// park, scales in proportion).
struct SharedPark {
  static constexpr const char* kFolder = "shared-parks";
  static constexpr int kMaxJibs = 150;
  static constexpr int kMaxPictureSide = 1024;
  static constexpr size_t kMaxFileBytes = 4u << 20;

  SkaterCard owner;
  std::string parkJson;          // the park document
  std::vector<uint8_t> picture;  // the JPEG of the park; may be empty
  DateTime time{};               // when it was shared

  // The picture as a sprite; null without one.
  std::shared_ptr<kt::Texture> PictureTexture() const;
  std::string ToText() const;
  // The share file's text read back; the fault in words otherwise.
  static std::optional<SharedPark> FromText(const std::string& text, std::string& error);

  // The player's share file in `dataFolder`.
  static std::filesystem::path FileOf(const std::filesystem::path& dataFolder, const std::string& userId);
  // Writes the share file of `owner`'s park; false (logged) when it could not be written.
  bool Write(const std::filesystem::path& dataFolder) const;
  // Every sound share file of the folder except `ownId`'s, one per owner (the newest), newest first, at most
  // SharedParkFolder::kMaxParks of them; read all at once (SharedParkFolder reads a few at a time).
  static std::vector<SharedPark> ReadAll(const std::filesystem::path& dataFolder, const std::string& ownId);
};
