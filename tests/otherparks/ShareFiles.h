/*
 * Builds sound share and visit files for the tests. A card carries one fixed look and trick list,
 * a park document is generated from a jib count, and both go into a SharedPark or VisitFile that
 * the caller alters or writes out. Times must be well formed, as the parsed result is dereferenced
 * at once.
 */
#pragma once
#include <fstream>
#include <string>

#include "core/DB.h"
#include "core/TrickCatalogue.h"
#include "park/ParkDocument.h"
#include "park/SharedPark.h"
#include "park/VisitFile.h"

// Small fixtures of the files players give each other.
namespace share_files {

inline const std::string kWear = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";
inline std::string Tricks() {
  // The first value is 1 and the rest 0, kTrickCount values in all.
  std::string t = "1";
  for (int i = 1; i < kTrickCount; ++i) t += ",0";
  return t;
}
inline SkaterCard Card(const std::string& id, const std::string& name = "Mika") { return {id, name, kWear, Tricks()}; }

// A park of `jibs` quarter pipes in a row.
inline std::string Park(int jibs) {
  JibListForJson doc;
  doc.idmg = 3;
  // Jibs stand 6 apart along x, with the index as deploy id: the third is at "12,0,0".
  for (int i = 0; i < jibs; ++i) doc.parkInfo.push_back(JJ{8, i, std::to_string(i * 6) + ",0,0", "0,90,0", "1,1,1"});
  return doc.ToJson();
}

inline SharedPark Shared(const std::string& id, const std::string& time, int jibs = 2) {
  return SharedPark{Card(id), Park(jibs), {}, *ParseDateTime(time)};
}

inline VisitFile Visit(const std::string& owner, const std::string& visitor, const std::string& time, int ex) {
  return VisitFile{owner, Card(visitor, "Visitor " + visitor), *ParseDateTime(time), ex, false};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace share_files
