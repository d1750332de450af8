#include "platform/store/PreferenceStore.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/DataFolder.h"
#include "support/TestSupport.h"

namespace kt {
namespace {

TEST(PreferenceStore, ValuesSurviveClosingAndReopening) {
  test::TempDir dir;
  {
    PreferenceStore store(dir / "prefs.sqlite");
    store.SetInt("Coins", 1200);
    store.SetInt("Coins", 1300);
    store.SetString("Name", "ゲスト 滑手");
    store.SetString("Empty", "");
  }
  PreferenceStore store(dir / "prefs.sqlite");
  EXPECT_EQ(store.GetInt("Coins"), 1300);
  EXPECT_EQ(store.GetString("Name"), "ゲスト 滑手");
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "x"), "");
  EXPECT_FALSE(store.HasKey("Missing"));
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
  // A key holds one kind of value; the other kind reads as the default.
  EXPECT_EQ(store.GetInt("Name", -1), -1);
  EXPECT_EQ(store.GetString("Coins", "d"), "d");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
  test::TempDir dir;
  PreferenceStore store(dir / "prefs.sqlite");
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
  store.SetInt("c", 3);  // the store stays usable
  EXPECT_EQ(store.GetInt("c"), 3);
}

TEST(PreferenceStore, CorruptFileIsReportedSetAsideAndReplaced) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  {
    std::ofstream garbage(file, std::ios::binary);
    garbage << std::string(4096, '\x5a');
  }
  test::LogCapture log;
  PreferenceStore store(file);
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_TRUE(store.keepsChanges());
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
  store.SetInt("fresh", 5);
  EXPECT_EQ(store.GetInt("fresh"), 5);
}

// A file whose pages read but do not add up fails the check, and the log says what the check found.
TEST(PreferenceStore, AFailedCheckIsLoggedWithWhatItFound) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  {
    PreferenceStore store(file);
    for (int i = 0; i < 100; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'v'));
  }
  {
    // The header's free-page list points into the middle of the data.
    std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(32);
    const char freelist[8] = {0, 0, 0, 5, 0, 0, 0, 3};
    header.write(freelist, sizeof freelist);
  }
  test::LogCapture log;
  PreferenceStore store(file);
  EXPECT_TRUE(log.Contains("failed its check: *** in database main ***"));
  EXPECT_FALSE(log.Contains("not an error"));
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
}

// A store with the values a player had, for the trouble cases below.
void WritePlayerValues(const std::filesystem::path& file) {
  PreferenceStore store(file);
  store.SetString("UserID", "a1b2");
  store.SetInt("Coins", 1300);
}

// Another program's lock is no damage: the file stays, this run reads what it can and keeps its changes in
// memory, saying so once; the next run finds everything as it was.
TEST(PreferenceStore, ALockedStoreIsNeitherSetAsideNorWritten) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  WritePlayerValues(file);
  for (const char* lock : {"BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('Other', 1);", "BEGIN EXCLUSIVE;"}) {
    SCOPED_TRACE(lock);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, lock, nullptr, nullptr, nullptr), SQLITE_OK);
    {
      test::LogCapture log;
      PreferenceStore store(file, 20);
      EXPECT_FALSE(store.keepsChanges());
      EXPECT_NE(store.problem().find("in use by another program"), std::string::npos);
      EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                              [](const std::string& l) { return l.find("cannot be saved") != std::string::npos; }),
                1);
      // A writer that has not committed yet still lets the committed values be read.
      if (std::string(lock).starts_with("BEGIN IMMEDIATE")) {
        EXPECT_EQ(store.GetString("UserID"), "a1b2");
      }
      store.SetInt("Coins", 5);
      EXPECT_EQ(store.GetInt("Coins"), 5);
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
    PreferenceStore again(file);
    EXPECT_TRUE(again.keepsChanges());
    EXPECT_EQ(again.GetString("UserID"), "a1b2");
    EXPECT_EQ(again.GetInt("Coins"), 1300);
  }
}

// A header that makes the file read-only used to open fine and lose every save without a word.
TEST(PreferenceStore, AStoreThatCanOnlyBeReadSaysSoAndKeepsItsValuesForTheRun) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  WritePlayerValues(file);
  {
    std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(18);
    header.put('\x03');  // a file format newer than this game writes
  }
  test::LogCapture log;
  PreferenceStore store(file);
  EXPECT_FALSE(store.keepsChanges());
  EXPECT_TRUE(log.Contains("can only be read"));
  EXPECT_EQ(store.GetString("UserID"), "a1b2");
  store.SetInt("Coins", 7);
  EXPECT_EQ(store.GetInt("Coins"), 7);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
}

TEST(PreferenceStore, AStoreThatCannotBeOpenedIsLeftAsItIs) {
  test::TempDir dir;
  const auto file = dir / "prefs.sqlite";
  std::filesystem::create_directory(file);
  test::LogCapture log;
  PreferenceStore store(file);
  EXPECT_FALSE(store.keepsChanges());
  EXPECT_TRUE(log.Contains("cannot be opened"));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
  store.SetString("UserID", "x");
  EXPECT_EQ(store.GetString("UserID"), "x");
}

TEST(DataFolder, AtomicWriteReplacesWholeFile) {
  test::TempDir dir;
  const auto file = dir / "park.json";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(std::filesystem::exists(dir / "park.json.tmp"));
}

}  // namespace
}  // namespace kt
