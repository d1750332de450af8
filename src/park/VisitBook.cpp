#include "park/VisitBook.h"
#include "core/ProfileLink.h"

#include <map>
#include <string>
#include <vector>

#include "core/DB.h"
#include "park/VisitFile.h"
#include "platform/store/PreferenceStore.h"
#include "core/TextLists.h"

namespace visit_book {

namespace {

// "key=ex;key=ex": the EX already counted for each visit.
std::map<std::string, int> ReadTallied(const std::string& text) {
  std::map<std::string, int> tallied;
  for (std::string_view entry : SplitText(text, ';')) {
    const size_t eq = entry.rfind('=');
    if (eq != std::string_view::npos)
      if (const auto ex = ParseInt(entry.substr(eq + 1))) tallied[std::string(entry.substr(0, eq))] = *ex;
  }
  return tallied;
}

std::string TalliedText(const std::map<std::string, int>& tallied) {
  std::string text;
  for (const auto& [key, ex] : tallied) text += (text.empty() ? "" : ";") + key + "=" + std::to_string(ex);
  return text;
}

}  // namespace

void ReceiveVisits(DB& db, const std::filesystem::path& dataFolder) {
  const std::vector<VisitFile> visits = VisitFile::ReadTo(dataFolder, db.UserID);
  db.SetVisitors({});
  // Without visits the profile's counts stay as they are.
  if (visits.empty()) return;
  kt::PreferenceStore& store = kt::PreferenceStore::Player();
  std::map<std::string, int> tallied = ReadTallied(store.GetString(kTalliedKey));

  std::vector<VisitorInfo> all, fresh;
  for (const VisitFile& visit : visits) {
    all.push_back(visit.ToVisitorInfo());
    const auto counted = tallied.find(visit.Key());
    const int before = counted == tallied.end() ? 0 : counted->second;
    if (counted != tallied.end() && visit.ex <= before) continue;
    fresh.push_back(all.back());
    fresh.back().Ex = visit.ex - before;
    tallied[visit.Key()] = visit.ex;
  }
  // The profile's tally counts every visit of its list since a time: given only the new ones since the
  // beginning, it adds exactly their EX, and the visitor count becomes every visit the player has had.
  const int known = static_cast<int>(all.size() - fresh.size());
  db.SetVisitors(std::move(fresh));
  db.GetVisitor(FormatDateTime(kMinDateTime), db.CurrentEx, known);
  db.SetVisitors(std::move(all));
  if (db.VisitAddVisitor == 0) return;
  store.SetString(kTalliedKey, TalliedText(tallied));
  db.CountVisitArrival();
}

}  // namespace visit_book
