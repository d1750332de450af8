// What the player publishes while the server is away waits and goes when it is back, and what goes twice
// is paid once.
#include <gtest/gtest.h>

#include "online/Cluster.h"
#include "park/OnlinePlan.h"
#include "park/VisitFile.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

constexpr int kStartingEx = 100;

std::string Script(const std::string& name) { return std::string(KICKTURN_SCRIPTS) + name; }
kt::PreferenceStore StoreOf(const kt::test::TempDir& player) { return kt::PreferenceStore(player / "prefs.sqlite"); }

TEST(OfflineQueue, AShareMadeWhileTheServerIsAwayGoesWhenItIsBack) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(42900);
  ASSERT_TRUE(cluster.ready());
  int away = 42898;
  while (!online_test::PortIsFree(away)) ++away;
  kt::test::TempDir a;
  // The server named is not there: the game plays on offline, and the share waits.
  EXPECT_EQ(kt::test::ScreensOf(kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("share_park_offline.txt"), a,
                                                          "--server nats://127.0.0.1:" + std::to_string(away))),
            (std::vector<std::string>{"riding", "skater-editor", "main-menu", "other-parks"}));
  EXPECT_EQ(StoreOf(a).GetInt("OnlineParkPending", 0), 1);
  const std::string idA = StoreOf(a).GetString("OnlineID");
  online_test::Client client(cluster.Urls());
  EXPECT_TRUE(client.History(online_plan::kParks, idA).empty());

  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, "--server " + cluster.ServerOption());
  EXPECT_EQ(StoreOf(a).GetInt("OnlineParkPending", 1), 0);
  EXPECT_EQ(client.History(online_plan::kParks, idA).size(), 1u);
}

TEST(OfflineQueue, AVisitSentAgainIsPaidOnce) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(42950);
  ASSERT_TRUE(cluster.ready());
  const std::string server = "--server " + cluster.ServerOption();
  kt::test::TempDir a, b;
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("share_park.txt"), a, server);
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("visit_park.txt"), b, server);
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  const int paid = StoreOf(a).GetInt("CurrentEx", kStartingEx);
  EXPECT_GT(paid, kStartingEx);
  // B's game forgets it sent the visit (as after a crash before the server's answer) and sends it again.
  StoreOf(b).SetString("OnlineVisitsSent", "");
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), b, server);
  EXPECT_FALSE(StoreOf(b).GetString("OnlineVisitsSent").empty());
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  EXPECT_EQ(StoreOf(a).GetInt("CurrentEx", kStartingEx), paid);
  EXPECT_EQ(VisitFile::ReadTo(a.path(), StoreOf(a).GetString("UserID")).size(), 1u);
}

}  // namespace
