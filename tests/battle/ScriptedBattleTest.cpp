// A battle played through the real game binary, from riding to home, read back from its trace and store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ProfileFixture.h"
#include "support/ScriptedRun.h"

namespace {

using ScriptedBattle = ProfileTest;

// The battle's moments in the trace, each with the time of its line.
struct Moment {
  double t;
  std::string event;
};
std::vector<Moment> BattleMoments(const std::vector<nlohmann::json>& trace) {
  std::vector<Moment> moments;
  for (const auto& line : trace) {
    if (!line.contains("event")) continue;
    const std::string events = line["event"];
    for (const char* kind : {"entry ", "go", "finish", "result "})
      for (size_t at = events.find(kind); at != std::string::npos; at = events.find(kind, at + 1)) {
        if (at > 0 && events.compare(at - 2, 2, "; ") != 0) continue;
        const size_t end = events.find("; ", at);
        moments.push_back({line["t"].get<double>(), events.substr(at, end == std::string::npos ? end : end - at)});
      }
  }
  return moments;
}

TEST_F(ScriptedBattle, FromTheMainMenuThroughTenEntriesAndAHundredSecondsToThePodiumAndHome) {
  const auto trace = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "battle.txt", dir_);
  ASSERT_FALSE(trace.empty());
  // The run's clock goes on through the reload after the battle: one line per time, the script's last
  // lines on time, and the scene's own clock starting again in the park that is loaded.
  size_t backwards = 0;
  for (size_t i = 1; i < trace.size(); ++i)
    if (trace[i]["t"].get<double>() <= trace[i - 1]["t"].get<double>()) ++backwards;
  EXPECT_EQ(backwards, 0u);
  EXPECT_NEAR(trace.back()["t"].get<double>(), 280.0, 0.05);
  int sceneStarts = 0;
  for (size_t i = 1; i < trace.size(); ++i)
    if (trace[i].value("scene", 0.0) < trace[i - 1].value("scene", 0.0)) ++sceneStarts;
  EXPECT_EQ(sceneStarts, 1);
  const std::vector<Moment> moments = BattleMoments(trace);
  std::vector<std::string> entries;
  double tenth = -1, go = -1, finish = -1;
  int place = 0;
  for (const Moment& m : moments) {
    if (m.event.rfind("entry ", 0) == 0) entries.push_back(m.event.substr(6));
    if (entries.size() == 10 && tenth < 0) tenth = m.t;
    if (m.event == "go" && go < 0) go = m.t;
    if (m.event == "finish") finish = m.t;
    if (m.event.rfind("result ", 0) == 0) place = std::stoi(m.event.substr(7));
  }
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries.front(), "YOU");
  ASSERT_GT(go, 0);
  // Nobody is waited for with bots only: from the Yes at 3.5 s the field is full within 15 s and the
  // battle starts within 40 s (closing the entry, the entry list and the count-down as always).
  EXPECT_LE(tenth - 3.5, 15.0);
  EXPECT_LE(go - 3.5, 40.0);
  EXPECT_NEAR(finish - go, 100.0, 0.05);
  ASSERT_GE(place, 1);
  ASSERT_LE(place, 10);

  // The player's battle points rise during the attack and only then.
  double best = 0;
  for (const auto& line : trace) {
    if (!line.contains("battle")) continue;
    const double t = line["t"], points = line["battle"];
    if (t < go) {
      EXPECT_EQ(points, 0.0) << t;
    }
    best = std::max(best, points);
  }
  EXPECT_GT(best, 0.0);

  // Home again: the riding screen of the player's own park, without the battle's field in it.
  EXPECT_EQ(trace.back()["screen"], "riding");
  EXPECT_FALSE(trace.back().contains("battle"));
  bool exShown = false;
  for (const auto& line : trace)
    if (line["t"].get<double>() > finish && line["dialog"].is_string() &&
        line["dialog"].get<std::string>().find("EX") != std::string::npos)
      exShown = true;
  EXPECT_EQ(exShown, place <= 3);

  // The store holds the place, the prize and the entry's stamina.
  RestartGame();
  EXPECT_EQ(db().CurrentRankHistory.substr(0, db().CurrentRankHistory.find(',')), std::to_string(place));
  const int prizes[] = {30, 20, 10};
  EXPECT_EQ(db().CurrentEx, 100 + (place <= 3 ? prizes[place - 1] : 0));
  // 30 went on the entry; riding spends a point every 6 s of real time, and a loaded machine takes a while
  // to play the run, so a few more may have gone.
  EXPECT_LE(db().CurrentSta, 70);
  EXPECT_GE(db().CurrentSta, 50);
}

// Exactly the 30 of the entry, spent just now so the menu gives none back first: the battle takes them all,
// and its landings never exhaust the rider.
TEST_F(ScriptedBattle, ABattleEnteredWithTheLastThirtyStaminaIsRiddenToTheEnd) {
  const char* clock = "2027-01-04 10:00:00";
  GameClock::SetDeviceClock([clock] { return *ParseDateTime(clock); });
  db().FluctStamina(30 - db().CurrentSta);
  kt::PreferenceStore::ClosePlayer();
  const auto trace = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "battle.txt", dir_,
                                               std::string("--clock \"") + clock + "\"");
  ASSERT_FALSE(trace.empty());
  int battleLines = 0;
  for (const auto& line : trace) {
    if (!line.contains("battle")) continue;
    ++battleLines;
    EXPECT_NE(line["state"], "TIRED") << line["t"];
  }
  EXPECT_GT(battleLines, 10000);
  const std::vector<Moment> moments = BattleMoments(trace);
  EXPECT_TRUE(std::any_of(moments.begin(), moments.end(), [](const Moment& m) { return m.event.rfind("result ", 0) == 0; }));
  RestartGame();
  EXPECT_EQ(db().CurrentSta, 0);
}

// The sound of a whole battle, its music with every landing and grind over it: no sample reaches full scale
// (the mix goes through a limiter), and no sound starts with a click: from the sample before each start the
// recording listed through its first quarter millisecond, no two neighbouring samples are more than 0.1 apart.
TEST_F(ScriptedBattle, ARecordedBattleNeverClipsAndNoSoundStartsWithAClick) {
  const std::string wav = (dir_ / "battle.wav").string();
  const auto trace = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "battle.txt", dir_,
                                               "--record-audio " + wav);
  ASSERT_FALSE(trace.empty());
  std::ifstream in(wav, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44u);
  std::vector<int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  EXPECT_NEAR(samples.size() / 44100.0, 280.0, 0.1);
  EXPECT_EQ(std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s >= 32767 || s <= -32767; }), 0);

  std::ifstream cues(wav + ".cues");
  int starts = 0, landings = 0;
  double seconds = 0;
  for (std::string name; cues >> seconds >> name;) {
    ++starts;
    landings += name == "randing";
    const size_t first = static_cast<size_t>(std::llround(seconds * 44100));
    ASSERT_LT(first, samples.size()) << name;
    double steepest = 0;
    for (size_t i = std::max<size_t>(first, 1); i < std::min(samples.size(), first + 11); ++i)
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]) / 32768.0);
    EXPECT_LE(steepest, 0.1) << name << " at " << seconds << " s";
  }
  EXPECT_GT(starts, 100);
  EXPECT_GT(landings, 20);
}

TEST_F(ScriptedBattle, WithoutThirtyStaminaThePromptRefusesAndNothingChanges) {
  db().FluctStamina(29 - db().CurrentSta);
  kt::PreferenceStore::ClosePlayer();
  const auto trace =
      kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "battle_refused.txt", dir_);
  ASSERT_FALSE(trace.empty());
  EXPECT_TRUE(BattleMoments(trace).empty());
  EXPECT_EQ(trace.back()["screen"], "main-menu");
  EXPECT_TRUE(trace.back()["dialog"].is_string());
  RestartGame();
  EXPECT_EQ(db().CurrentSta, 29);
  EXPECT_EQ(db().CurrentRankHistory, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
}

// The live ranking covers part of the left stick's corner; it shows, and lets the thumb through.
TEST_F(ScriptedBattle, APushStartedOnTheLiveListPushes) {
  const auto trace =
      kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "battle_push_on_list.txt", dir_);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back()["screen"], "battle");
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const nlohmann::json& f) { return f["state"] == "PUSH"; }));
}

}  // namespace
