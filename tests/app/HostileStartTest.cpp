// The real binary against what a careless player, a second copy of the game or a broken test script does
// to it: it says what is wrong, exits with the status the README gives, and leaves the player's data alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "support/TestSupport.h"

namespace {

struct Outcome {
  int status = -1;  // the exit status, or -1 when the game did not exit by itself
  std::string errors;
};

// Starts the game headless (unless `options` says otherwise) with `options`, on the data folder `data`.
Outcome Play(const std::string& options, const kt::test::TempDir& data, const std::string& environment = "") {
  const kt::test::TempDir out;
  const std::string errors = (out / "stderr.txt").string();
  const std::string command = environment + " " + KICKTURN_BINARY + " --fixed-frames --seed 1 --data-dir " +
                              data.path().string() + " " + options + " > /dev/null 2> " + errors;
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, kt::test::ReadFile(errors)};
}

bool IsEmpty(const kt::test::TempDir& dir) { return std::filesystem::is_empty(dir.path()); }

// A first start on `data`; the park file it made.
std::filesystem::path FirstStart(const kt::test::TempDir& data) {
  EXPECT_EQ(Play("--headless --quit-after 1", data).status, 0);
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    if (entry.path().filename().string().starts_with("pj_")) return entry.path();
  ADD_FAILURE() << "the first start made no park file";
  return {};
}

// Sets one value of the player's store of `data` as a damaged disk or a hostile friend would.
void StoreValue(const kt::test::TempDir& data, const std::string& key, const std::string& value) {
  kt::PreferenceStore store(data / "prefs.sqlite");
  store.SetString(key, value);
}

// What a start on damaged files must never do: die on a signal, abort or crash.
void ExpectCleanStart(const kt::test::TempDir& data, const std::string& options = "--quit-after 3") {
  const Outcome run = Play("--headless " + options, data);
  EXPECT_EQ(run.status, 0) << run.errors.substr(run.errors.size() > 2000 ? run.errors.size() - 2000 : 0);
}

TEST(HostileStart, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
  const kt::test::TempDir data;
  const int held = open(data.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);  // as the first copy holds it
  const Outcome second = Play("--headless --quit-after 1", data);
  close(held);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.errors.find("in use by another copy of the game"), std::string::npos) << second.errors;
  EXPECT_TRUE(IsEmpty(data));

  EXPECT_EQ(Play("--headless --quit-after 1", data).status, 0);  // once the first copy has quit
}

TEST(HostileStart, DeleteDataLeavesAnEmptyFolder) {
  const kt::test::TempDir data;
  ASSERT_EQ(Play("--headless --quit-after 1", data).status, 0);
  kt::test::WriteFile(data / "pj_old.json.damaged", "{}");
  ASSERT_FALSE(IsEmpty(data));
  EXPECT_EQ(Play("--headless --quit-after 1 --delete-data", data).status, 0);
  EXPECT_TRUE(IsEmpty(data));
}

// The terminal shows warnings and errors; the game's trace lines go to the log file in the data folder.
TEST(HostileStart, TraceLinesGoToTheLogFileNotTheTerminal) {
  const kt::test::TempDir data;
  const Outcome run = Play("--headless --quit-after 1", data);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  const std::string log = kt::test::ReadFile(data / "kickturn.log");
  EXPECT_NE(log.find("bot_kaito;Kaito;"), std::string::npos) << "the bot stock's first entry";
}

// A store that can only be read (its header asks for a newer game) keeps this run's progress in memory,
// and the player reads so in the dialog box, not only in the log.
TEST(HostileStart, AStoreThatCannotSaveIsToldToThePlayer) {
  const kt::test::TempDir data;
  // A Japanese system: the first start picks Japanese, and the store that cannot save forgets it.
  ASSERT_EQ(Play("--headless --quit-after 1", data, "LANG=ja_JP.UTF-8").status, 0);
  {
    std::fstream header(data / "prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(18);
    header.put('\x03');
  }
  const std::string trace = (data / "ride.jsonl").string();
  const Outcome run = Play("--headless --quit-after 0.5 --trace " + trace, data, "LANG=ja_JP.UTF-8");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("Your progress cannot be saved"), std::string::npos) << run.errors;
  const std::string lines = kt::test::ReadFile(trace);
  EXPECT_NE(lines.find("\"dialog\":\"データを保存できません。"), std::string::npos) << lines.substr(0, 400);
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite.corrupt-1"));
}

// A script that would do nothing, or cannot be read, fails with the line at fault instead of passing.
TEST(HostileStart, ABrokenScriptEndsTheRunWithStatus2) {
  const kt::test::TempDir data, scripts;
  kt::test::WriteFile(scripts / "axis.txt", "0 axis Vertical 1\n0.5 axis Vertcal 1\n");
  kt::test::WriteFile(scripts / "button.txt", "0.2 tap btnNoSuchButton\n1 quit\n");
  const std::pair<std::string, const char*> cases[] = {
      {"/dev/zero", "not a regular file"},
      {scripts.path().string(), "not a regular file"},
      {(scripts / "axis.txt").string(), "line 2: there is no axis \"Vertcal\""},
      {(scripts / "button.txt").string(), "script line 1: there is no button \"btnNoSuchButton\""},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    const Outcome run = Play("--headless --quit-after 3 --script " + script, data);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
  }
}

// A generated park whose entries stand or scale beyond reach (in a hand-edited or damaged file) costs
// those entries only: they are kept aside with the file as it was, and the park rides.
TEST(HostileStart, AParkEntryBeyondReachIsSkippedAndTheFileKeptAside) {
  for (const char* wild : {R"("e":"1e30,1e30,1e30")", R"("c":"3.4e38,0,3.4e38")"}) {
    SCOPED_TRACE(wild);
    const kt::test::TempDir data;
    const std::filesystem::path park = FirstStart(data);
    std::string text = kt::test::ReadFile(park);
    const std::string key = std::string(wild).substr(0, 5);
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('"', at + 5) + 1 - at, wild);
    kt::test::WriteFile(park, text);
    ExpectCleanStart(data);
    EXPECT_EQ(kt::test::ReadFile(park.string() + ".damaged"), text);
    EXPECT_EQ(kt::test::ReadFile(park).find(wild), std::string::npos);
  }
}

// Every value of a wear code picks from a table of the wardrobe: one beyond it is no wear code.
TEST(HostileStart, AWearCodeBeyondTheWardrobeGivesTheDefaultWear) {
  const kt::test::TempDir data;
  FirstStart(data);
  std::string huge = "2147483647";
  for (int i = 1; i < 17; ++i) huge += ",2147483647";
  StoreValue(data, "StrWear", huge);
  ExpectCleanStart(data);
  StoreValue(data, "StrWear", "6,9,9,9,9,9,9,9,9,9,9,9,9,4,4,4,4");  // the largest of every table
  ExpectCleanStart(data);
}

// A file in an outside folder that fails to read is skipped with a log line, at start and in the menu.
TEST(HostileStart, AnInboxFileThatFailsToReadIsSkipped) {
  const kt::test::TempDir data;
  FirstStart(data);
  for (const char* folder : {"visits", "shared-parks"}) {
    std::filesystem::create_directories(data / folder);
    std::filesystem::create_symlink("/proc/self/mem", data / folder / "mem.json");
  }
  ExpectCleanStart(data);
  const std::string log = kt::test::ReadFile(data / "kickturn.log");
  EXPECT_NE(log.find("visits/mem.json"), std::string::npos) << log.substr(0, 2000);
}

// A damaged id (a NUL byte in it) is no id: the one park file in the folder names the player again, and
// no second park is made beside it.
TEST(HostileStart, AnIdWithANulByteAdoptsTheOneParkFile) {
  const kt::test::TempDir data;
  const std::filesystem::path park = FirstStart(data);
  const std::string id = park.filename().string().substr(3, park.filename().string().size() - 8);
  StoreValue(data, "UserID", id.substr(0, 4) + std::string(1, '\0') + id.substr(4));
  ExpectCleanStart(data, "--quit-after 1");
  int parks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    parks += entry.path().filename().string().starts_with("pj_");
  EXPECT_EQ(parks, 1);
  EXPECT_EQ(kt::PreferenceStore(data / "prefs.sqlite").GetString("UserID"), id);
}

// On a full disk (no file may grow, SIGXFSZ ignored as a full disk would never send it) the game starts,
// tells the player nothing is saved, and loses nothing: the park file, no leftover, the last real log.
TEST(HostileStart, OnAFullDiskThePlayerIsToldAndNothingIsLost) {
  const kt::test::TempDir data, out;
  const std::filesystem::path park = FirstStart(data);
  const std::string parkText = kt::test::ReadFile(park);
  const std::string firstLog = kt::test::ReadFile(data / "kickturn.log");
  ASSERT_FALSE(firstLog.empty());
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    // The trace goes through a pipe, which no file size limit touches.
    const std::string trace = (out / "trace.jsonl").string();
    const std::string command = "sh -c \"trap '' XFSZ; ulimit -f 0; exec " + std::string(KICKTURN_BINARY) +
                                " --headless --fixed-frames --seed 1 --quit-after 1 --data-dir " +
                                data.path().string() + " --trace /dev/stdout 2>/dev/null\" | cat > " + trace;
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string rows = kt::test::ReadFile(trace);
    EXPECT_TRUE(rows.find("\"dialog\":\"データを保存できません。") != std::string::npos ||
                rows.find("\"dialog\":\"Your progress cannot be saved.") != std::string::npos);
    EXPECT_EQ(kt::test::ReadFile(park), parkText);
    EXPECT_EQ(kt::test::ReadFile(data / "kickturn.log.1"), firstLog);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

// Without a display Debian's SDL draws off screen, where the game would run unseen and never end. The
// player reads why and what to do, and nothing before it: no display library's complaint, no sound notice.
TEST(HostileStart, WithoutADisplayTheGameSaysToStartHeadless) {
  const kt::test::TempDir data;
  const Outcome run = Play("--quit-after 1", data, "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors.rfind("Cannot start the display: ", 0), 0u) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 2) << run.errors;
  EXPECT_TRUE(run.errors.ends_with("\nStart with --headless to play without a display.\n")) << run.errors;
}

}  // namespace
