// Every file the game writes, on a full disk: the write says it failed, the file as it was stays, and no
// part-written leftover outlives the failed write.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ProfileFixture.h"
#include "park/SharedPark.h"
#include "park/VisitFile.h"
#include "platform/render/Image.h"
#include "platform/scene/Log.h"
#include "support/TestProfile.h"

namespace {

using kt::test::ReadFile;
using kt::test::WriteFile;

// Runs `write` in a child process whose files cannot grow past `room` bytes: to every write it makes, the
// disk is full (after the first byte, by default, so that part of a file is written). The child's answer:
// whether `write` held what the case expects.
bool HoldsOnAFullDisk(const std::function<bool()>& write, rlim_t room = 1) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    const rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(write() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
  return found;
}

class DiskFullTest : public ProfileTest {
 protected:
  void SetUp() override {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no processes to fill the disk for";
#endif
    ProfileTest::SetUp();
  }
  std::filesystem::path Folder() const { return dir_.path(); }
};

TEST_F(DiskFullTest, EveryFileWriteSaysItFailedAndLeavesTheOldFileAndNoLeftover) {
  const std::string before = std::string(5000, 'x');  // the file as the last good save left it
  const SharedPark share{SkaterCard::Mine(kt::test::TestProfile()), R"({"idmg":0,"parkInfo":[]})", {}, {}};
  VisitFile visit{"owner01", SkaterCard::Mine(kt::test::TestProfile()), {}, 10, false};
  kt::Image picture{64, 64, std::vector<uint8_t>(64 * 64 * 3, 200)};
  const struct {
    const char* name;
    std::filesystem::path file;
    std::function<bool()> write;  // false: the write failed
  } cases[] = {
      {"park", Folder() / "pj_me.json", [&] { return kt::WriteFileAtomically(Folder() / "pj_me.json", before + "!"); }},
      {"share", SharedPark::FileOf(Folder(), share.owner.userId), [&] { return share.Write(Folder()); }},
      {"visit", visit.FileIn(Folder()), [&] { return visit.Write(Folder()); }},
      {"picture", Folder() / "shot.png", [&] { return picture.SavePng(Folder() / "shot.png"); }},
  };
  std::filesystem::create_directories(Folder() / SharedPark::kFolder);
  std::filesystem::create_directories(Folder() / VisitFile::kFolder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.file, before);
    EXPECT_TRUE(HoldsOnAFullDisk([&] { return !c.write(); })) << "the failed write reported success";
    EXPECT_EQ(ReadFile(c.file), before);
    EXPECT_EQ(Leftovers(Folder()), std::vector<std::string>{});
  }
}

// The store keeps the run's changes in memory once its file refuses a write, and says so for the player;
// the file keeps what it held.
TEST_F(DiskFullTest, AStoreWriteTheDiskRefusesMovesTheRunIntoMemoryAndSaysSo) {
  store().SetString("Greeting", std::string(20000, 'a'));
  kt::PreferenceStore::ClosePlayer();
  EXPECT_TRUE(HoldsOnAFullDisk([] {
    kt::PreferenceStore& store = kt::PreferenceStore::Player();
    store.SetString("Greeting", std::string(40000, 'b'));
    return !store.keepsChanges() && store.GetString("Greeting") == std::string(40000, 'b') &&
           store.GetString("Greeting", "gone") != "gone";
  }));
  EXPECT_EQ(store().GetString("Greeting"), std::string(20000, 'a'));
}

// A run on a full disk writes an empty log; the next start keeps the last log that says something.
TEST_F(DiskFullTest, TheLastLogThatSaysSomethingIsNeverRotatedAway) {
  const std::filesystem::path log = Folder() / "kickturn.log";
  WriteFile(log, "the last good run\n");
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(HoldsOnAFullDisk([&] {
      kt::SetLogSink({});
      kt::OpenLogFile(log);
      kt::LogDebug("a line the disk has no room for");
      return true;
    }, 0));
    EXPECT_EQ(ReadFile(log.string() + ".1"), "the last good run\n") << "run " << run;
  }
}

}  // namespace
