// The park editor through the real game binary, as a player's pointer drives it, and the park it saves
// played again after a new start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Scenes.h"
#include "content/Content.h"
#include "core/ProfileFixture.h"
#include "park/ParkEditor.h"
#include "park/VectorText.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "support/ScriptedRun.h"
#include "support/TestProfile.h"

namespace {

using nlohmann::json;

glm::vec3 Vec(const json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

json ParkFile(const kt::test::TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("pj_", 0) == 0) return json::parse(std::ifstream(entry.path()));
  return json();
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << what << " axis " << i;
}

class ScriptedEditorTest : public ProfileTest {};

TEST_F(ScriptedEditorTest, AKickerBuiltMovedTurnedScaledAndCopiedIsSavedAsItWasLeftAndCanBeRidden) {
  // The park of a first start with this seed, untouched, for the count.
  kt::test::TempDir untouched;
  kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "ride_the_kicker.txt", untouched);
  const size_t generated = ParkFile(untouched)["parkInfo"].size();
  ASSERT_GT(generated, 20u);

  kt::test::TempDir game;
  const auto frames = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "build_a_kicker.txt", game);
  ASSERT_FALSE(frames.empty());
  // Riding, the skater editor, the main menu, the park editor; saved; back at the main menu.
  std::vector<std::string> screens;
  bool saved = false;
  for (const json& f : frames) {
    if (screens.empty() || screens.back() != f["screen"]) screens.push_back(f["screen"]);
    saved = saved || f["dialog"] == "Saved.";
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"riding", "skater-editor", "main-menu", "park-editor", "main-menu"}));
  EXPECT_TRUE(saved);

  // What the editor held, step by step: the kicker as added, as left, and its copy.
  std::string kicker;
  glm::vec3 added{0.0f}, position{0.0f}, rotation{0.0f}, scale{0.0f};
  bool copied = false;
  for (const json& f : frames) {
    if (!f.contains("edit")) continue;
    const json& e = f["edit"];
    if (kicker.empty()) {
      kicker = e["jib"];
      added = Vec(e["pos"]);
    }
    if (e["jib"] == kicker) {
      position = Vec(e["pos"]);
      rotation = Vec(e["rot"]);
      scale = Vec(e["sca"]);
    } else {
      copied = true;
      ExpectNear(Vec(e["pos"]), position + glm::vec3(1, 0, 1), 1e-3f, "copy");
    }
  }
  ASSERT_EQ(kicker.substr(3), "_000");
  EXPECT_TRUE(copied);
  EXPECT_GT(position.x - added.x, 10.0f);  // moved along x
  EXPECT_NEAR(position.z, added.z, 1e-3f);
  ExpectNear(rotation, {0, 45, 0}, 1e-3f, "rotation");
  ExpectNear(scale, {1.5f, 1, 1}, 1e-4f, "scale");

  // The file: one jib more than the generated park (the copy was undone), the kicker as it was left.
  const json park = ParkFile(game)["parkInfo"];
  EXPECT_EQ(park.size(), generated + 1);
  const int kickerId = std::stoi(kicker.substr(0, 3));
  const auto entry = std::find_if(park.begin(), park.end(), [&](const json& e) { return e["b"] == kickerId; });
  ASSERT_NE(entry, park.end());
  EXPECT_EQ((*entry)["a"], 0);
  ExpectNear(strToVec((*entry)["c"]).value(), position, 1e-3f, "saved position");
  EXPECT_EQ((*entry)["d"], "0,45,0");
  EXPECT_EQ((*entry)["e"], "1.5,1,1");
  EXPECT_TRUE(std::none_of(park.begin(), park.end(), [&](const json& e) { return e["b"] == kickerId + 1; }));

  // A new start rides it: pushing straight ahead from the start runs up the kicker and takes off.
  const auto ride = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "ride_the_kicker.txt", game);
  float highestOnKicker = 0.0f;
  bool airborne = false;
  for (const json& f : ride) {
    const float x = f["x"];
    if (std::abs(x - position.x) < 4.0f) {
      highestOnKicker = std::max(highestOnKicker, f["y"].get<float>());
      airborne = airborne || f["state"] == "AIR";
    }
  }
  EXPECT_GT(highestOnKicker, 0.5f);
  EXPECT_TRUE(airborne);

  // The deployed scene of a new start holds exactly what the file holds.
  kt::DataFolder::Set(game.path());
  RestartGame();
  RegisterContent();
  RegisterScenes();
  auto scene = kt::test::MakeLinkedScene(kMainScene);
  kt::Application::BuildScene(kMainScene, *scene);
  const ParkEditor& editor = *scene->Find("Park")->GetComponent<ParkEditor>();
  size_t jibs = 0;
  editor.ForEachJib([&](kt::GameObject&) { ++jibs; });
  EXPECT_EQ(jibs, park.size());
  const kt::GameObject* deployed = scene->Find("Park")->FindChild(kicker);
  ASSERT_NE(deployed, nullptr);
  EXPECT_TRUE(deployed->activeSelf());
  ExpectNear(deployed->transform().position(), position, 1e-3f, "deployed position");
  ExpectNear(deployed->transform().eulerAngles(), {0, 45, 0}, 1e-3f, "deployed rotation");
  ExpectNear(deployed->transform().localScale(), {1.5f, 1, 1}, 1e-5f, "deployed scale");
  scene.reset();
}

// A jib bought without enough coins: the popup's yes opens the coin exchange the skater editor opens, and after
// it the same yes buys the jib with the coins it gave.
TEST_F(ScriptedEditorTest, AJibShortOfCoinsOpensTheCoinExchangeAndIsBoughtAfterIt) {
  store().SetInt("CurrentChargedX", 100);
  kt::PreferenceStore::ClosePlayer();
  const auto frames =
      kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "buy_a_warp_gate.txt", dir_);
  ASSERT_FALSE(frames.empty());
  auto at = [&](double t) -> const json& {
    for (const json& f : frames)
      if (f["t"].get<double>() >= t) return f;
    return frames.back();
  };
  EXPECT_EQ(at(10.5)["coins"], 0);
  EXPECT_EQ(at(10.95)["dialog"], "Want to get 1000 gold coins?\n\nIt needs 100 X cash to exchange");
  EXPECT_EQ(at(12.0)["coins"], 1000);
  EXPECT_EQ(frames.back()["coins"], 800);
  ASSERT_TRUE(frames.back().contains("edit"));
  EXPECT_EQ(frames.back()["edit"]["jib"].get<std::string>().substr(3), "_059");
  RestartGame();
  EXPECT_EQ(db().CurrentChargedX, 0);
}

// Removals brought back by undo, twice, and once more after an undone move: the kicker returns turned, widened
// and where it stood each time, and the save writes it so.
TEST_F(ScriptedEditorTest, ARemovedJibBroughtBackByUndoKeepsItsPose) {
  const auto frames =
      kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "undo_a_removal.txt", dir_);
  ASSERT_FALSE(frames.empty());
  auto at = [&](double t) -> const json& {
    for (const json& f : frames)
      if (f["t"].get<double>() >= t) return f;
    return frames.back();
  };
  const json& left = at(13.9);
  ASSERT_TRUE(left.contains("edit"));
  const glm::vec3 position = Vec(left["edit"]["pos"]);
  ExpectNear(Vec(left["edit"]["rot"]), {0, 45, 0}, 1e-3f, "turned");
  ExpectNear(Vec(left["edit"]["sca"]), {1.5f, 1, 1}, 1e-4f, "widened");
  EXPECT_GT(glm::distance(Vec(at(17.0)["edit"]["pos"]), position), 1.0f) << "the move moved it";
  for (const double t : {14.9, 15.9, 18.9}) {
    SCOPED_TRACE(t);
    const json& back = at(t);
    ASSERT_TRUE(back.contains("edit"));
    EXPECT_EQ(back["edit"]["jib"], left["edit"]["jib"]);
    ExpectNear(Vec(back["edit"]["pos"]), position, 1e-3f, "position");
    ExpectNear(Vec(back["edit"]["rot"]), {0, 45, 0}, 1e-3f, "rotation");
    ExpectNear(Vec(back["edit"]["sca"]), {1.5f, 1, 1}, 1e-4f, "scale");
  }
  const std::string kicker = left["edit"]["jib"];
  const json park = ParkFile(dir_)["parkInfo"];
  const auto entry = std::find_if(park.begin(), park.end(), [&](const json& e) {
    return e["b"] == std::stoi(kicker.substr(0, 3)) && e["a"] == std::stoi(kicker.substr(4));
  });
  ASSERT_NE(entry, park.end());
  ExpectNear(strToVec((*entry)["c"]).value(), position, 1e-3f, "saved position");
  EXPECT_EQ((*entry)["d"], "0,45,0");
  EXPECT_EQ((*entry)["e"], "1.5,1,1");
}

}  // namespace

namespace {

// A new jib lands where the design camera sees it, clear of the others; RIDE HERE leaves the editor with the
// rider on the ground before it, facing it.
TEST(ScriptedEditor, RideHereStartsTheRiderBeforeTheSelectedJibFacingIt) {
  kt::test::TempDir dir;
  const auto trace = kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "ride_here.txt", dir);
  ASSERT_FALSE(trace.empty());
  nlohmann::json jib;
  for (const auto& line : trace)
    if (line.contains("edit")) jib = line["edit"];
  ASSERT_TRUE(jib.is_object());
  EXPECT_EQ(jib["jib"].get<std::string>().substr(4), "001");
  const auto& last = trace.back();
  EXPECT_EQ(last["screen"], "riding");
  const double toX = jib["pos"][0].get<double>() - last["x"].get<double>();
  const double toZ = jib["pos"][2].get<double>() - last["z"].get<double>();
  const double distance = std::hypot(toX, toZ);
  EXPECT_GT(distance, 8.0);
  EXPECT_LT(distance, 20.0);
  // Facing it: the heading points at the jib.
  const double heading = std::atan2(toX, toZ) * 180.0 / 3.14159265358979;
  EXPECT_NEAR(std::remainder(last["yy"].get<double>() - heading, 360.0), 0.0, 5.0);
  EXPECT_NEAR(last["y"].get<double>(), 0.0, 0.1);
}

}  // namespace
