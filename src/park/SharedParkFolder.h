#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "park/SharedPark.h"

// The share files of a data folder's "shared-parks/", read a few at a time: a folder of thousands of files
// never holds a frame up, and the list keeps the newest kMaxParks parks (one per owner, the player's own
// left out) however many files there are.
class SharedParkFolder {
 public:
  static constexpr size_t kMaxParks = 96;  // two new tabs' worth and more than the picks a player keeps

  // Lists the folder; nothing is read yet.
  SharedParkFolder(const std::filesystem::path& dataFolder, std::string ownId);

  // Reads files (at least one) until `byteBudget` bytes have been read; true once every file is read.
  bool Read(size_t byteBudget);
  bool done() const { return next_ >= files_.size(); }
  size_t filesRead() const { return next_; }
  size_t fileCount() const { return files_.size(); }
  // The parks read so far, newest first.
  std::vector<SharedPark> Parks() const;

 private:
  void take(const std::filesystem::path& path, const std::string& text);

  std::string ownId_;
  std::vector<std::filesystem::path> files_;
  size_t next_ = 0;
  std::vector<SharedPark> parks_;
};
