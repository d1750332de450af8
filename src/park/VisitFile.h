#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/VisitorInfo.h"
#include "park/SkaterCard.h"

// One ride in another player's park, as a file the visitor sends back to the park's owner: who came, when,
// and the EX the ride brought. The visitor's game writes it to "visits/visit_<owner>_<visitor>_<time>.json"
// in its data folder; copied into the owner's "visits/" folder it becomes one of the owner's visitors.
//
// Visit files are read as untrusted: a faulty one is skipped with a log line.
struct VisitFile {
  static constexpr const char* kFolder = "visits";
  static constexpr size_t kMaxFileBytes = 64u << 10;
  static constexpr int kMaxEx = 100000;

  std::string ownerId;   // whose park was visited
  SkaterCard visitor;
  DateTime time{};       // when the visit began
  int ex = 0;            // EX the visitor earned there
  bool isOpen = false;   // the visitor shares a park of their own

  // Names the visit among all others: the visitor and the time it began.
  std::string Key() const;
  VisitorInfo ToVisitorInfo() const;

  std::string ToText() const;
  static std::optional<VisitFile> FromText(const std::string& text, std::string& error);
  std::filesystem::path FileIn(const std::filesystem::path& dataFolder) const;
  // Writes (or rewrites) this visit's file; false (logged) when it could not be written.
  bool Write(const std::filesystem::path& dataFolder) const;
  // The sound visit files of the folder addressed to `ownerId`, newest first; one per visit (the one with
  // the most EX when a visit came twice).
  static std::vector<VisitFile> ReadTo(const std::filesystem::path& dataFolder, const std::string& ownerId);
};
