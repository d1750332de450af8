#pragma once
#include <filesystem>

class DB;

// The visits to the player's park: at start the visit files addressed to the player in the data folder's
// "visits/" folder become `DB.Visitors` (newest first), and the visits (or the EX of a visit) not counted
// before are tallied into the player's EX and visitor count (DB.GetVisitor), which the main menu's visit
// notice then shows. What was counted is kept in the preference store, so a visit file never pays twice.
// Visits taken from a server while the game runs come the same way, any number of times a run; each time
// new ones came, DB.VisitArrivals grows.
namespace visit_book {

inline constexpr const char* kTalliedKey = "VisitsTallied";

void ReceiveVisits(DB& db, const std::filesystem::path& dataFolder);

}  // namespace visit_book
