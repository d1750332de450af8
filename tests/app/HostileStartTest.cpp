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
