/*
 * Turns a visit into JSON text and back, and stores such texts as files in the visits folder.
 * Writing runs from ToText to an atomic write under the name FileIn builds. Reading runs each file
 * through FromText, drops those for other owners, merges copies of one visit by Key and sorts the
 * rest. The visitor's id and the start time identify a visit in both directions, so they must stay
 * the same while its EX grows.
 */
#include "park/VisitFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/DB.h"
#include "park/InboxFolder.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kKind = "kickturn-visit";

// The time as digits only, for file names.
std::string Stamp(DateTime time) {
  // A time starting "2026-12-24 18:05" gives digits starting "202612241805", without the colons
  // that Windows forbids in file names.
  std::string digits;
  for (char c : FormatDateTime(time))
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}
}  // namespace

// The owner is not part of the key, so it is unique only among visits to one park; ReadTo filters
// by owner before comparing keys.
std::string VisitFile::Key() const { return visitor.userId + "@" + Stamp(time); }

VisitorInfo VisitFile::ToVisitorInfo() const {
  return VisitorInfo(visitor.userId, visitor.ShownName(), visitor.wear, visitor.trick, ex, FormatDateTime(time),
                     isOpen ? 1 : 0);
}

std::string VisitFile::ToText() const {
  Json out{{"kind", kKind}, {"owner", ownerId}};
  visitor.WriteTo(out);
  out["time"] = FormatDateTime(time);
  out["ex"] = ex;
  out["isOpen"] = isOpen;
  // The replace handler puts a substitute character for invalid UTF-8 in a name, where the default
  // would throw.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<VisitFile> VisitFile::FromText(const std::string& text, std::string& error) {
  const Json in = Json::parse(text, nullptr, false);
  const auto fail = [&](std::string what) -> std::optional<VisitFile> {
    error = std::move(what);
    return std::nullopt;
  };
  // Parsing without exceptions turns broken JSON into a discarded value, which is no object and
  // fails here. Each key is tested with contains before it is read, since [] on a const object
  // must not be given a missing key.
  if (!in.is_object() || !in.contains("kind") || in["kind"] != kKind) return fail("is not a visit");
  VisitFile visit;
  if (!in.contains("owner") || !in["owner"].is_string() || !DB::IsUserId(in["owner"].get<std::string>()))
    return fail("has no park owner");
  visit.ownerId = in["owner"].get<std::string>();
  if (auto fault = visit.visitor.ReadFrom(in); !fault.empty()) return fail(fault);
  const auto time = in.contains("time") && in["time"].is_string() ? ParseDateTime(in["time"].get<std::string>())
                                                                  : std::nullopt;
  if (!time) return fail("has no time");
  visit.time = *time;
  // Compared as 64-bit before the narrowing to int below, so a huge number cannot wrap into the
  // range: 0 and 100000 pass, 100001 fails.
  if (!in.contains("ex") || !in["ex"].is_number_integer() || in["ex"].get<int64_t>() < 0 ||
      in["ex"].get<int64_t>() > kMaxEx)
    return fail("has no EX between 0 and " + std::to_string(kMaxEx));
  visit.ex = in["ex"].get<int>();
  // Optional, unlike the fields above: a missing or non-boolean value counts as false.
  visit.isOpen = in.contains("isOpen") && in["isOpen"].is_boolean() && in["isOpen"].get<bool>();
  return visit;
}

std::filesystem::path VisitFile::FileIn(const std::filesystem::path& dataFolder) const {
  return dataFolder / kFolder / ("visit_" + ownerId + "_" + visitor.userId + "_" + Stamp(time) + ".json");
}

bool VisitFile::Write(const std::filesystem::path& dataFolder) const {
  // Both ids become part of the file name, so they are checked before any path is built from them.
  if (!DB::IsUserId(ownerId) || !DB::IsUserId(visitor.userId)) {
    kt::Log("No visit file for the player ids \"" + ownerId + "\" and \"" + visitor.userId + "\"");
    return false;
  }
  std::error_code error;
  // The error is not looked at here; if the folder cannot be made, the write below fails and
  // reports it.
  std::filesystem::create_directories(dataFolder / kFolder, error);
  return kt::WriteFileAtomically(FileIn(dataFolder), ToText());
}

std::vector<VisitFile> VisitFile::ReadTo(const std::filesystem::path& dataFolder, const std::string& ownerId) {
  std::vector<VisitFile> visits;
  inbox_folder::ForEachFile(dataFolder / kFolder, kMaxFileBytes, [&](const auto& path, const std::string& text) {
    std::string error;
    std::optional<VisitFile> visit = FromText(text, error);
    if (!visit) {
      kt::Log("Skipped the visit " + path.string() + ": it " + error);
      return;
    }
    // The player's own visits to others wait in the same folder to be sent; a visit to oneself is no visit.
    if (visit->ownerId != ownerId || visit->visitor.userId == ownerId) return;
    // Copies with 40 and 90 EX leave the one with 90, in whichever order they are read; with equal
    // EX the first read stays.
    const auto same = std::find_if(visits.begin(), visits.end(), [&](const VisitFile& v) { return v.Key() == visit->Key(); });
    if (same == visits.end()) visits.push_back(std::move(*visit));
    else if (same->ex < visit->ex) *same = std::move(*visit);
  });
  std::stable_sort(visits.begin(), visits.end(), [](const VisitFile& a, const VisitFile& b) { return a.time > b.time; });
  return visits;
}
