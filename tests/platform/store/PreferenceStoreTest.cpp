#include "platform/store/PreferenceStore.h"

#include <fstream>
#include <gtest/gtest.h>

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
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite.corrupt-1"));
  store.SetInt("fresh", 5);
  EXPECT_EQ(store.GetInt("fresh"), 5);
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
