// What a hostile client can put on the server never reaches a player's game as it was meant: forged and
// foreign parks, NaN poses, oversized documents and a flood of visits are dropped or limited, with a log
// line, and the flood pays its EX once.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/DB.h"
#include "online/Cluster.h"
#include "otherparks/ShareFiles.h"
#include "park/OnlinePlan.h"
#include "platform/net/Signing.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

constexpr int kStartingEx = 100;

std::string Script(const std::string& name) { return std::string(KICKTURN_SCRIPTS) + name; }
int StoredEx(const kt::test::TempDir& player) {
  return kt::PreferenceStore(player / "prefs.sqlite").GetInt("CurrentEx", kStartingEx);
}
std::string OnlineIdOf(const kt::test::TempDir& player) {
  return kt::PreferenceStore(player / "prefs.sqlite").GetString("OnlineID");
}
size_t LinesWith(const kt::test::TempDir& player, const std::string& text) {
  std::ifstream in(player / "kickturn.log");
  size_t n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
  return n;
}

std::string ParkOf(const kt::net::KeyPair& signer, const std::string& owner, const std::string& park) {
  SharedPark shared{share_files::Card(owner), park, {}, *ParseDateTime("2026-05-01 10:00:00")};
  return signer.Seal(online_plan::kParkPurpose, shared.ToText());
}

std::string VisitOf(const kt::net::KeyPair& signer, const std::string& owner, const std::string& visitor,
                    const std::string& time, int ex) {
  return signer.Seal(online_plan::kVisitPurpose, share_files::Visit(owner, visitor, time, ex).ToText());
}

TEST(HostileDocuments, ForgedForeignNaNAndHugeParksAreDropped) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(42700);
  ASSERT_TRUE(cluster.ready());
  online_test::Client attacker(cluster.Urls());
  const auto mallory = kt::net::KeyPair::Make(), victim = kt::net::KeyPair::Make(), nan = kt::net::KeyPair::Make();
  const std::string park = share_files::Park(2);

  // A park under the victim's id, signed by another key.
  EXPECT_EQ(attacker.Put(online_plan::kParks, victim.OnlineId(), ParkOf(mallory, victim.OnlineId(), park)), "");
  // A park under Mallory's own id that names the victim as its owner.
  EXPECT_EQ(attacker.Put(online_plan::kParks, mallory.OnlineId(), ParkOf(mallory, victim.OnlineId(), park)), "");
  // A park whose signed body was changed afterwards (valid JSON, a signature that no longer matches).
  const auto forged = kt::net::KeyPair::Make();
  std::string forgedText = ParkOf(forged, forged.OnlineId(), park);
  forgedText.replace(forgedText.find("Mika"), 4, "Mike");
  EXPECT_EQ(attacker.Put(online_plan::kParks, forged.OnlineId(), forgedText), "");
  // A sound signature over a jib at NaN.
  std::string nanPark = park;
  nanPark.replace(nanPark.find("\"0,0,0\""), 7, "\"nan,0,0\"");
  EXPECT_EQ(attacker.Put(online_plan::kParks, nan.OnlineId(), ParkOf(nan, nan.OnlineId(), nanPark)), "");
  // Ten megabytes never reach the bucket.
  EXPECT_NE(attacker.Put(online_plan::kParks, mallory.OnlineId(), std::string(10u << 20, 'x')), "");

  kt::test::TempDir b;
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("list_parks.txt"), b, "--server " + cluster.ServerOption());
  EXPECT_EQ(LinesWith(b, "dropped the park under " + victim.OnlineId()), 1u) << kt::test::ReadFile(b / "kickturn.log");
  EXPECT_EQ(LinesWith(b, "dropped the park under " + mallory.OnlineId()), 1u);
  EXPECT_EQ(LinesWith(b, "dropped the park under " + forged.OnlineId()), 1u);
  EXPECT_EQ(LinesWith(b, "dropped the park under " + nan.OnlineId()), 1u);
  EXPECT_EQ(LinesWith(b, "does not match"), 1u);
}

TEST(HostileDocuments, AFloodOfVisitsPaysOnceAndForgedVisitsNothing) {
  SKIP_WITHOUT_NATS_SERVER();
  online_test::Cluster cluster(42800);
  ASSERT_TRUE(cluster.ready());
  const std::string server = "--server " + cluster.ServerOption();
  kt::test::TempDir a;
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  const std::string owner = OnlineIdOf(a);
  ASSERT_TRUE(online_plan::IsOnlineId(owner));
  const int exA = StoredEx(a);

  online_test::Client attacker(cluster.Urls());
  const auto flooder = kt::net::KeyPair::Make(), liar = kt::net::KeyPair::Make(), greedy = kt::net::KeyPair::Make(),
             stray = kt::net::KeyPair::Make(), honest = kt::net::KeyPair::Make();
  // Ten thousand visits of one key, ten EX each; the server keeps the last few of them.
  std::vector<std::pair<std::string, std::string>> flood;
  for (int i = 0; i < 10000; ++i) {
    char time[32];
    std::snprintf(time, sizeof time, "2026-05-01 %02d:%02d:%02d", 8 + i / 3600, i / 60 % 60, i % 60);
    flood.push_back({online_plan::VisitSubject(owner, flooder.OnlineId()),
                     VisitOf(flooder, owner, flooder.OnlineId(), time, 10)});
  }
  EXPECT_TRUE(attacker.PublishAll(flood).empty());
  // A visit that names someone else as its visitor, one that brings more EX than a ride can, one for
  // another owner, and one that is too large for the stream.
  const std::string time = "2026-05-01 12:00:00";
  EXPECT_EQ(attacker.Publish(online_plan::VisitSubject(owner, liar.OnlineId()),
                             VisitOf(liar, owner, honest.OnlineId(), time, 5), "liar"), "");
  EXPECT_EQ(attacker.Publish(online_plan::VisitSubject(owner, greedy.OnlineId()),
                             VisitOf(greedy, owner, greedy.OnlineId(), time, 100000), "greedy"), "");
  EXPECT_EQ(attacker.Publish(online_plan::VisitSubject(owner, stray.OnlineId()),
                             VisitOf(stray, stray.OnlineId(), stray.OnlineId(), time, 5), "stray"), "");
  EXPECT_NE(attacker.Publish(online_plan::VisitSubject(owner, honest.OnlineId()), std::string(10u << 20, '{'), "huge"), "");
  // And one honest visit, which pays.
  EXPECT_EQ(attacker.Publish(online_plan::VisitSubject(owner, honest.OnlineId()),
                             VisitOf(honest, owner, honest.OnlineId(), time, 3), "honest"), "");

  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  EXPECT_EQ(StoredEx(a), exA + 10 + 3);
  EXPECT_EQ(VisitFile::ReadTo(a.path(), kt::PreferenceStore(a / "prefs.sqlite").GetString("UserID")).size(), 2u);
  EXPECT_GE(LinesWith(a, "second visit within the hour"), 1u);
  EXPECT_EQ(LinesWith(a, "but is signed by"), 1u);
  EXPECT_EQ(LinesWith(a, "more than a ride can"), 1u);
  EXPECT_EQ(LinesWith(a, "is for " + stray.OnlineId()), 1u);
  // What was taken is not taken again.
  kt::test::PlayScriptedRun(KICKTURN_BINARY, Script("take_visits.txt"), a, server);
  EXPECT_EQ(StoredEx(a), exA + 13);
}

}  // namespace
