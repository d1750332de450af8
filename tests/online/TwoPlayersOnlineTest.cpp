// Two players through the real game binary on a three-node cluster, each on a data folder of their own: A
// shares their park, B finds it online, rides it and comes home; meanwhile the node A is on stops, and A
// goes on through another node, takes B's visit, shows it in VISITORS and is paid its EX once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>

#include "online/Cluster.h"
#include "park/OnlinePlan.h"
#include "park/SharedPark.h"
#include "park/VisitFile.h"
#include "platform/net/Signing.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

using kt::test::ScreensOf;

constexpr int kStartingEx = 100;  // a new player's EX until the first change is stored

std::string Stored(const kt::test::TempDir& player, const std::string& key) {
  return kt::PreferenceStore(player / "prefs.sqlite").GetString(key);
}
int StoredEx(const kt::test::TempDir& player) {
  return kt::PreferenceStore(player / "prefs.sqlite").GetInt("CurrentEx", kStartingEx);
}

// The nodes the player's game was online through, in order, from its log.
std::vector<std::string> NodesOf(const kt::test::TempDir& player) {
  std::vector<std::string> nodes;
  std::ifstream in(player / "kickturn.log");
  const std::regex online("Online through (nats://[0-9.:]+)");
  for (std::string line; std::getline(in, line);)
    if (std::smatch m; std::regex_search(line, m, online)) nodes.push_back(m[1]);
  return nodes;
}

std::string Script(const std::string& name) { return std::string(KICKTURN_SCRIPTS) + name; }

TEST(TwoPlayersOnline, AParkSharedOnlineIsVisitedAndPaysOnceWhileANodeGoes) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(42600);
  ASSERT_TRUE(cluster.ready());
  const std::string server = "--server " + cluster.ServerOption();
  kt::test::TempDir a, b;

  // A shares online, in a window where there is a display to make one in, so the park has its picture.
  const bool windowed = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
  if (windowed) {
    // As for every drawn test, the sanitizer build looks for no leaks there: the GL driver and D-Bus keep
    // allocations past exit that are not the game's to free.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                                std::string(KICKTURN_BINARY) +
                                " --fixed-frames --seed 1 --data-dir " + a.path().string() + " --script " +
                                Script("share_park.txt") + " " + server + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  } else {
    std::cout << "xvfb-run is missing: A shares headless, without a picture\n";
    kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("share_park.txt"), a, server);
  }
  const std::string idA = Stored(a, "OnlineID");
  ASSERT_TRUE(online_plan::IsOnlineId(idA));
  EXPECT_NE(idA, Stored(a, "UserID"));  // the local id stays as it was
  EXPECT_EQ(std::filesystem::status(a / "online/key.secret").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // What the server holds under A's id is A's park with its picture, signed by A.
  online_test::Client client(cluster.Urls());
  const auto entries = client.History(online_plan::kParks, idA);
  ASSERT_FALSE(entries.empty());
  std::string error;
  const auto opened = kt::net::Open(entries[0].value, online_plan::kParkPurpose, online_plan::kMaxParkBytes, error);
  ASSERT_TRUE(opened) << error;
  EXPECT_EQ(opened->signer, idA);
  const auto shared = SharedPark::FromText(opened->body, error);
  ASSERT_TRUE(shared) << error;
  EXPECT_EQ(shared->owner.userId, idA);
  if (windowed) {
    EXPECT_TRUE(shared->PictureTexture());
  }
  const int exA = StoredEx(a);

  // A plays on in real time; the node it is on stops, and it carries on through another.
  std::filesystem::remove(a / "kickturn.log");
  const pid_t running = online_test::Start({KICKTURN_BINARY, "--headless", "--seed", "1", "--data-dir", a.path().string(),
                                            "--script", Script("see_visitors_later.txt"), "--trace",
                                            (a / "late.jsonl").string(), "--server", cluster.ServerOption()},
                                           a / "late.out");
  ASSERT_TRUE(online_test::WaitFor([&] { return !NodesOf(a).empty(); }));
  const std::string first = NodesOf(a).front();
  cluster.Kill(first);
  ASSERT_TRUE(online_test::WaitFor([&] { return NodesOf(a).size() >= 2; }));
  EXPECT_NE(NodesOf(a)[1], first);

  // B lists A's park in the new tab, goes there, rides and comes home.
  EXPECT_EQ(ScreensOf(kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("visit_park.txt"), b, server)),
            (std::vector<std::string>{"riding", "skater-editor", "main-menu", "other-parks", "riding",
                                      "skater-editor", "main-menu", "riding"}))
      << kt::test::ReadFile(b / "kickturn.log");
  if (windowed) {
    EXPECT_NE(kt::test::ReadFile(b / "kickturn.log").find("1 online, 1 with a picture"), std::string::npos);
  }
  const std::vector<VisitFile> visits = VisitFile::ReadTo(b.path(), idA);
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_GT(visits[0].ex, 0);

  // A takes the visit, and its visitor list shows B.
  int status = -1;
  ASSERT_EQ(::waitpid(running, &status, 0), running);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kt::test::ReadFile(a / "late.out");
  std::vector<nlohmann::json> trace;
  std::ifstream in(a / "late.jsonl");
  for (std::string line; std::getline(in, line);) trace.push_back(nlohmann::json::parse(line));
  const auto screens = ScreensOf(trace);
  EXPECT_NE(std::find(screens.begin(), screens.end(), "visitors"), screens.end());
  const std::vector<VisitFile> received = VisitFile::ReadTo(a.path(), Stored(a, "UserID"));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].visitor.userId, Stored(b, "OnlineID"));
  EXPECT_EQ(StoredEx(a), exA + visits[0].ex);

  // Another start takes nothing more and pays nothing more.
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  EXPECT_EQ(StoredEx(a), exA + visits[0].ex);
}

}  // namespace
