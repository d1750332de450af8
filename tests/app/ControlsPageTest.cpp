// The player's own controls, through the real binary: a key rebound on the settings' CONTROLS page is kept and
// plays at the next start, a key another action has is refused (and can be swapped), the pad rumbles where the
// trace says (at the pop, the landing, the grind and the fall, and nowhere with vibration off), and the
// left-handed layout puts the push stick on the right, and the guide says so.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

using nlohmann::json;

// From riding to the settings' CONTROLS page.
constexpr const char* kToControls =
    "0.5 tap btnMenu\n1 key Escape down\n1.05 key Escape up\n1.5 tap btnSetting\n2 tap btnPageControls\n";

// Drags the CONTROLS list up three times by 1026 from 2.2 s to 4.8 s, slowly and held still before letting go,
// so it shows the switches after the bindings (VIBRATION, LEFT-HANDED) whole.
std::string ScrollToSwitches() {
  std::string script;
  double t = 2.2;
  const auto line = [&](const std::string& command, double wait) {
    script += std::to_string(t) + " " + command + "\n";
    t += wait;
  };
  for (int drag = 0; drag < 3; ++drag) {
    line("pointer down 960 250", 0.05);
    for (int k = 1; k < 10; ++k) line("pointer move 960 " + std::to_string(250 + 114 * k), 0.05);
    t += 0.3;
    line("pointer up", 0.1);
  }
  return script;
}

// Plays `script` on the data folder of `dir` and returns the trace.
std::vector<json> Play(const kt::test::TempDir& dir, const std::string& script, int seed = 1) {
  static int plays = 0;
  const std::string path = (dir / ("script" + std::to_string(++plays) + ".txt")).string();
  std::ofstream(path) << script;
  return kt::test::PlayScriptedRun(KICKTURN_BINARY, path, dir, "", seed);
}

json Object(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name) return o;
  return nullptr;
}

// The label of a shown button.
std::string Label(const json& dump, const std::string& button) {
  bool inside = false;
  for (const json& o : dump["objects"]) {
    if (o["name"] == button) inside = true;
    else if (inside && o["name"] == "Text") return o["text"];
  }
  return "";
}

bool EventAfter(const std::vector<json>& trace, double from, const std::string& event) {
  for (const json& line : trace)
    if (line["t"] >= from && line.value("event", "").find(event) != std::string::npos) return true;
  return false;
}

// The rumbles of a trace as (the step's event or grind, the rumble).
std::vector<std::pair<std::string, std::string>> Rumbles(const std::vector<json>& trace) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const json& line : trace)
    if (line.contains("rumble"))
      found.emplace_back(line.value("event", "grind " + line["grind"].get<std::string>()), line["rumble"]);
  return found;
}

// A kickflip from a standstill, landed; then one with the ollie stick held forward, which is a fall.
constexpr const char* kFlipAndFall =
    "0.3 key F down\n0.7 key F up\n3 key F down\n3.3 axis VerticalOllie 1\n3.4 key F up\n4.3 axis VerticalOllie 0\n"
    "5.5 quit\n";

TEST(ControlsPage, AReboundKeyIsKeptAndPlaysAtTheNextStart) {
  kt::test::TempDir dir;
  const std::string dump = (dir / "bound.json").string();
  Play(dir, std::string(kToControls) + "2.5 tap btnKeyOllie\n2.6 key H down\n2.65 key H up\n2.8 ui " + dump +
                "\n2.9 quit\n");
  EXPECT_EQ(Label(kt::test::ReadUiDump(dump), "btnKeyOllie"), "H");
  // The next start: H ollies, F no longer does.
  const auto trace = Play(dir, "0.3 key H down\n0.7 key H up\n3 key F down\n3.4 key F up\n5 quit\n");
  EXPECT_TRUE(EventAfter(trace, 0.3, "trick"));
  EXPECT_FALSE(EventAfter(trace, 3.0, "trick"));
}

TEST(ControlsPage, AKeyAnotherActionHasIsRefusedUntilSwappedAndTheDefaultsComeBack) {
  kt::test::TempDir dir;
  const std::string refused = (dir / "refused.json").string(), swapped = (dir / "swapped.json").string(),
                    restored = (dir / "restored.json").string();
  Play(dir, std::string(kToControls) + "2.5 tap btnKeyOllie\n2.6 key G down\n2.65 key G up\n2.8 ui " + refused +
                "\n3 tap btnControlsSwap\n3.2 ui " + swapped + "\n3.3 tap btnControlsDefaults\n3.5 ui " + restored +
                "\n3.6 quit\n");
  const json before = kt::test::ReadUiDump(refused);
  EXPECT_EQ(Label(before, "btnKeyOllie"), "F / SPACE");
  EXPECT_EQ(Label(before, "btnKeySpinRight"), "G");
  EXPECT_NE(Object(before, "txControlsNote")["text"].get<std::string>().find("SPIN RIGHT"), std::string::npos);
  const json after = kt::test::ReadUiDump(swapped);
  EXPECT_EQ(Label(after, "btnKeyOllie"), "G");
  EXPECT_EQ(Label(after, "btnKeySpinRight"), "F");
  EXPECT_TRUE(Object(after, "btnControlsSwap").is_null());
  const json defaults = kt::test::ReadUiDump(restored);
  EXPECT_EQ(Label(defaults, "btnKeyOllie"), "F / SPACE");
  EXPECT_EQ(Label(defaults, "btnKeySpinRight"), "G");
}

TEST(ControlsPage, ThePadRumblesAtThePopTheLandingTheGrindAndTheFall) {
  kt::test::TempDir flat, pipe;
  const auto ride = Rumbles(Play(flat, kFlipAndFall));
  ASSERT_GE(ride.size(), 3u);
  EXPECT_EQ(ride[0], (std::pair<std::string, std::string>{"trick 110 KickFlip", "0.20 0.50 90"}));
  EXPECT_EQ(ride[1].first, "landing");
  EXPECT_EQ(ride.back(), (std::pair<std::string, std::string>{"fall", "1.00 0.80 400"}));
  // Along the quarter pipe's coping: one buzz starts at the rail, light on the heavy motor.
  const auto grind = Rumbles(
      kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "quarter_pipe_grind.txt", pipe, "", 22));
  int grinds = 0;
  for (const auto& [what, rumble] : grind)
    if (what == "grind PIPE") {
      ++grinds;
      EXPECT_EQ(rumble.substr(0, 5), "0.00 ");
    }
  EXPECT_EQ(grinds, 1);

  // Vibration switched off: the same ride shakes nothing.
  kt::test::TempDir off;
  Play(off, std::string(kToControls) + ScrollToSwitches() + "5 tap btnVibrationOff\n5.2 quit\n");
  const auto quiet = Play(off, kFlipAndFall);
  EXPECT_TRUE(EventAfter(quiet, 3.0, "fall"));
  EXPECT_TRUE(Rumbles(quiet).empty());
}

TEST(ControlsPage, LeftHandedPutsThePushStickOnTheRightFromTheNextStartOn) {
  kt::test::TempDir dir;
  const std::string riding = (dir / "riding.json").string(), again = (dir / "again.json").string();
  Play(dir, std::string(kToControls) + ScrollToSwitches() +
                "5 tap btnLeftHandedOn\n5.2 key Escape down\n5.25 key Escape up\n5.5 key Escape down\n"
                "5.55 key Escape up\n6 ui " + riding + "\n6.1 quit\n");
  Play(dir, "1.2 ui " + again + "\n1.3 quit\n");
  for (const std::string& path : {riding, again}) {
    const json dump = kt::test::ReadUiDump(path);
    const double half = dump["window"]["width"].get<double>() / 2.0;
    const auto centre = [&](const char* name) {
      const json px = Object(dump, name)["px"];
      return px.is_null() ? -1.0 : px[0].get<double>() + px[2].get<double>() / 2.0;
    };
    EXPECT_GT(centre("stickPush"), half) << path;
    EXPECT_LT(centre("stickOllie"), half) << path;
    EXPECT_LT(centre("btnOllie"), half) << path;
    EXPECT_LT(centre("btnReturn"), half) << path;
    EXPECT_GT(centre("btnMenu"), half) << path;
  }
  // The first ride's guide names the stick where it now is.
  EXPECT_EQ(Object(kt::test::ReadUiDump(again), "txGoal0")["text"], "○  Push to full speed (right stick up)");
}

}  // namespace
