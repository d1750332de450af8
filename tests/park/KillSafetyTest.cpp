// The game killed at any moment while it writes the player's data: a child process saves the park, writes
// preferences or recovers a damaged park file in a loop and is killed at a random point. After every kill
// the next start finds a park file that reads sound and a store that opens, each holding the old or the
// new state, and the same player id.
//
// KICKTURN_KILL_RUNS sets the kills per case (20 by default; `KICKTURN_KILL_RUNS=200 build/tests/park/test_park
// --gtest_filter='KillSafety*'` for the long run).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "core/ProfileFixture.h"
#include "park/ParkDocument.h"
#include "park/ParkFile.h"
#include "support/TestProfile.h"

namespace {

// A park of `jibs` entries, each naming its place in the document, so a torn mix of two saves shows.
std::string Park(int jibs) {
  JibListForJson document;
  document.idmg = 3;
  for (int i = 0; i < jibs; ++i) document.parkInfo.push_back({21, i, std::to_string(i) + ",0,5", "0,90,0", "1,1,1"});
  return document.ToJson();
}

void ExpectSoundPark(const std::string& text, int fewest, int most) {
  const ParkDocumentReading reading = ReadParkDocument(text);
  ASSERT_TRUE(reading.ok()) << reading.error;
  const int jibs = static_cast<int>(reading.document.parkInfo.size());
  EXPECT_GE(jibs, fewest);
  EXPECT_LE(jibs, most);
  EXPECT_EQ(reading.document.idmg, 3);
  for (int i = 0; i < jibs; ++i) EXPECT_EQ(reading.document.parkInfo[i].b, i);
}

int Runs() {
  const char* runs = std::getenv("KICKTURN_KILL_RUNS");
  return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 20;
}

class KillSafetyTest : public ProfileTest {
 protected:
  void SetUp() override {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser build has no processes to start and kill";
#endif
    ProfileTest::SetUp();
  }
  std::string ParkPath() { return db().GetParkJsonPath(); }

  // Starts a child that starts the game on the data folder and then runs `work` with a growing counter
  // until it is killed at a random point of it.
  void KillDuring(std::mt19937& random, const std::function<void(int)>& work) {
    kt::PreferenceStore::ClosePlayer();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      kt::test::RestartTestProfile();
      if (write(ready[1], "!", 1) != 1) _exit(3);
      for (int i = 1;; ++i) work(i);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15'000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
  }

  // The next start after a kill: the same player on a store that opened, nothing set aside as damaged.
  void StartAgainAsTheSamePlayer(const std::string& id) {
    RestartGame();
    EXPECT_EQ(db().UserID, id);
    EXPECT_TRUE(store().keepsChanges()) << store().problem();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
  }

  // A fresh data folder for one run, with a player, a park of `jibs` and the first preferences.
  std::string FreshPlayer(int jibs) {
    kt::PreferenceStore::ClosePlayer();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry);
    RestartGame();
    EXPECT_TRUE(kt::WriteFileAtomically(ParkPath(), Park(jibs)));
    store().SetInt("CurrentFreeX", 0);
    store().SetString("CurrentRankHistory", "0");
    return db().UserID;
  }
};

TEST_F(KillSafetyTest, SavingTheParkLeavesTheOldOrTheNewPark) {
  std::mt19937 random(1);
  for (int run = 0; run < Runs(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string id = FreshPlayer(20);
    const std::string path = ParkPath();
    KillDuring(random, [&](int i) { kt::WriteFileAtomically(path, Park(1 + i % 40)); });
    StartAgainAsTheSamePlayer(id);
    ExpectSoundPark(kt::test::ReadFile(path), 1, 40);
    ASSERT_FALSE(HasFailure());
  }
}

TEST_F(KillSafetyTest, WritingPreferencesLeavesTheOldOrTheNewValue) {
  std::mt19937 random(2);
  for (int run = 0; run < Runs(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string id = FreshPlayer(3);
    KillDuring(random, [](int i) {
      // Two writes, one after the other: a kill between them leaves the second one a step behind.
      kt::PreferenceStore::Player().SetInt("CurrentFreeX", i);
      kt::PreferenceStore::Player().SetString("CurrentRankHistory", std::to_string(i));
    });
    StartAgainAsTheSamePlayer(id);
    const int first = store().GetInt("CurrentFreeX", -1);
    const int second = std::stoi(store().GetString("CurrentRankHistory", "-1"));
    EXPECT_GE(second, 0);
    EXPECT_TRUE(first == second || first == second + 1) << first << " then " << second;
    ASSERT_FALSE(HasFailure());
  }
}

TEST_F(KillSafetyTest, RecoveringADamagedParkNeverLosesTheOriginal) {
  std::mt19937 random(3);
  const std::string damaged = Park(30).substr(0, Park(30).size() - 20);
  const int readable = static_cast<int>(ReadParkDocument(damaged).document.parkInfo.size());
  ASSERT_GT(readable, 20);
  for (int run = 0; run < Runs(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string id = FreshPlayer(1);
    const std::string path = ParkPath();
    ASSERT_TRUE(kt::WriteFileAtomically(path, damaged));
    KillDuring(random, [&](int i) {
      // Each round a damaged file is found at start and recovered.
      if (i > 1) kt::WriteFileAtomically(path, damaged);
      ReadParkFile(path);
    });
    StartAgainAsTheSamePlayer(id);
    // The damaged bytes are still in place, or whole in a copy aside.
    bool original = kt::test::ReadFile(path) == damaged;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      original = original || kt::test::ReadFile(entry.path()) == damaged;
    EXPECT_TRUE(original);
    const std::optional<std::string> park = ReadParkFile(path);
    ASSERT_TRUE(park.has_value());
    ExpectSoundPark(*park, readable, readable);
    ASSERT_FALSE(HasFailure());
  }
}

}  // namespace
