// Two players through the real game binary, each on a data folder of their own: A shares their park, B
// rides it and comes home, and B's visit, sent back, shows in A's visitor list and pays A its EX. A damaged
// file beside each one that travels is skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "otherparks/ShareFiles.h"
#include "park/SharedPark.h"
#include "park/VisitFile.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

using kt::test::ScreensOf;

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

std::string Play(const std::string& script, const kt::test::TempDir& player, std::vector<std::string>& screens) {
  screens = ScreensOf(kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_SCRIPTS) + script, player));
  kt::PreferenceStore store(player / "prefs.sqlite");
  return store.GetString("UserID");
}

// A new player's EX until the first change is stored.
constexpr int kStartingEx = 100;

int StoredEx(const kt::test::TempDir& player) {
  return kt::PreferenceStore(player / "prefs.sqlite").GetInt("CurrentEx", kStartingEx);
}

TEST(TwoPlayers, ASharedParkIsVisitedAndTheVisitComesBackWithItsEx) {
  kt::test::TempDir a, b;
  std::vector<std::string> screens;

  const std::string idA = Play("share_park.txt", a, screens);
  EXPECT_EQ(screens, (std::vector<std::string>{"riding", "skater-editor", "main-menu", "other-parks"}));
  const auto shareFile = SharedPark::FileOf(a.path(), idA);
  ASSERT_TRUE(std::filesystem::exists(shareFile));
  const int exA = StoredEx(a);

  // A gives the file to B, next to a file that was broken on the way.
  std::filesystem::create_directories(b / "shared-parks");
  std::filesystem::copy_file(shareFile, b / "shared-parks" / shareFile.filename());
  share_files::WriteText(b / "shared-parks/park_broken.json", R"({"kind":"kickturn-park","userId":")");
  const std::string idB = Play("visit_park.txt", b, screens);
  EXPECT_EQ(screens, (std::vector<std::string>{"riding", "skater-editor", "main-menu", "other-parks", "riding",
                                               "skater-editor", "main-menu", "riding"}));
  const std::vector<VisitFile> visits = VisitFile::ReadTo(b.path(), idA);
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0].visitor.userId, idB);
  EXPECT_GT(visits[0].ex, 0);  // B landed enough runs there to bring EX

  // B sends the visit back to A, again beside a damaged one.
  const auto visitFiles = FilesIn(b / "visits");
  ASSERT_EQ(visitFiles.size(), 1u);
  std::filesystem::create_directories(a / "visits");
  std::filesystem::copy_file(visitFiles[0], a / "visits" / visitFiles[0].filename());
  share_files::WriteText(a / "visits/visit_broken.json", R"({"kind":"kickturn-visit","owner":)");
  Play("see_visitors.txt", a, screens);
  EXPECT_EQ(screens, (std::vector<std::string>{"riding", "skater-editor", "main-menu", "visitors", "main-menu", "riding"}));
  EXPECT_EQ(StoredEx(a), exA + visits[0].ex);
  // A second start pays nothing more.
  Play("see_visitors.txt", a, screens);
  EXPECT_EQ(StoredEx(a), exA + visits[0].ex);
}

}  // namespace
