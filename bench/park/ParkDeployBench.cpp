#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "core/BattlePark.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "park/JibList.h"
#include "park/JibTemplate.h"
#include "park/ParkDocument.h"
#include "park/ParkEditor.h"
#include "park/ParkRoot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/store/DataFolder.h"

namespace {

// The benchmark run's shell, generator and profile, as the game has them for its run, made once the data folder is set.
kt::Shell& Shell() {
  static kt::Shell shell;
  return shell;
}
kt::Random& Random() {
  static kt::Random random;
  return random;
}
DB& Profile() {
  static DB profile(Shell().wallet, Random());
  return profile;
}
void LinkProfile(kt::Scene& scene) {
  kt::HandToScene(scene, Shell());
  kt::HandToScene(scene, Random());
  kt::HandToScene(scene, Profile());
}

// Jib models are generated on their first load and kept, as in a running game: one warm-up park first.
void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  kt::SetLogSink([](const std::string&) {});
  kt::DataFolder::Set(std::filesystem::temp_directory_path() / "kickturn-bench-park");
  RegisterContent();
  RegisterJibTemplates();
  kt::Scene warmUp;
  LinkProfile(warmUp);
  CreatePark(warmUp);
}

// 150 placed jibs of the player's own park: the battle park's pieces of unlimited stock, repeated further out.
const std::string& ParkOf150Jibs() {
  static const std::string text = [] {
    const JibListForJson battle = ReadParkDocument(BattleParkDocument()).document;
    JibListForJson park;
    park.idmg = battle.idmg;
    for (int ring = 0; park.parkInfo.size() < 150; ++ring) {
      for (JJ entry : battle.parkInfo) {
        const JibStockInfo* stock = Profile().dbJib.GetStockInfo(entry.a);
        if (stock->Stock != DBJib::kUnlimitedStock || park.parkInfo.size() == 150) continue;
        entry.b = static_cast<int32_t>(park.parkInfo.size());
        park.parkInfo.push_back(entry);
      }
    }
    return park.ToJson();
  }();
  return text;
}

// A start of the game: the park root with every jib template generated from nothing.
void BM_CreateParkFromColdTemplates(benchmark::State& state) {
  SetUpGame();
  for (auto _ : state) {
    kt::Resources::Unload();
    kt::Scene scene("SoloPark");
    LinkProfile(scene);
    benchmark::DoNotOptimize(&CreatePark(scene));
  }
}
BENCHMARK(BM_CreateParkFromColdTemplates)->Unit(benchmark::kMillisecond);

// Deploying a document; with `step`, also the first physics step, in which the new colliders join the world.
void Deploy(benchmark::State& state, int gameMode, const std::string& document, bool step = false) {
  SetUpGame();
  DB& db = Profile();
  db.gameMode = gameMode;
  size_t jibs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<kt::Scene>("SoloPark");
    LinkProfile(*scene);
    ParkEditor& editor = CreatePark(*scene);
    db.dbJib.ResetDeployNum();
    state.ResumeTiming();
    editor.deployPark(document);
    if (step) scene->Tick(kt::Time::kFixedDeltaTime);
    state.PauseTiming();
    jibs = editor.jibList->Jibs.size();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["jibs"] = static_cast<double>(jibs);
  db.gameMode = DB::MYPARK;
}

void BM_DeployBattlePark(benchmark::State& state) { Deploy(state, DB::BATTLE, BattleParkDocument()); }
BENCHMARK(BM_DeployBattlePark)->Unit(benchmark::kMillisecond);

void BM_DeployParkOf150Jibs(benchmark::State& state) { Deploy(state, DB::MYPARK, ParkOf150Jibs()); }
BENCHMARK(BM_DeployParkOf150Jibs)->Unit(benchmark::kMillisecond);

void BM_DeployParkOf150JibsAndFirstStep(benchmark::State& state) { Deploy(state, DB::MYPARK, ParkOf150Jibs(), true); }
BENCHMARK(BM_DeployParkOf150JibsAndFirstStep)->Unit(benchmark::kMillisecond);

// Saving: the records rebuilt from the scene and the park file written (through a temporary file).
void BM_SaveParkOf150Jibs(benchmark::State& state) {
  SetUpGame();
  Profile().gameMode = DB::MYPARK;
  Profile().dbJib.ResetDeployNum();
  kt::Scene scene("SoloPark");
  LinkProfile(scene);
  ParkEditor& editor = CreatePark(scene);
  editor.deployPark(ParkOf150Jibs());
  for (auto _ : state) editor.ReservePark();
  state.counters["jibs"] = static_cast<double>(editor.jibList->Jibs.size());
  state.counters["bytes"] = static_cast<double>(Profile().dbJib.JsonParkMy.size());
}
BENCHMARK(BM_SaveParkOf150Jibs)->Unit(benchmark::kMillisecond);

}  // namespace
