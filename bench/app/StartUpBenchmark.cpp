#include <benchmark/benchmark.h>

#include "app/Scenes.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "content/Content.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"

namespace {

// From nothing to the first frame of the park, headless: content registration, building the scene (which
// generates what the first frame needs) and one frame. Assets are forgotten each time so that every
// iteration pays for generating them, as a fresh start does.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  kt::DataFolder::Set(std::filesystem::temp_directory_path() / "kickturn-bench-startup");
  RegisterContent();
  RegisterScenes();
  // The game makes them once for its run, before its first scene.
  kt::Shell shell;
  kt::Random random;
  DB profile(shell.wallet, random);
  for (auto _ : state) {
    kt::Resources::Unload();
    kt::PreferenceStore::ClosePlayer();
    kt::Scene scene(kMainScene);
    kt::HandToScene(scene, shell);
    kt::HandToScene(scene, random);
    kt::HandToScene(scene, profile);
    kt::Application::BuildScene(kMainScene, scene);
    scene.Tick(1.0f / 60.0f);
    scene.EndFrame();
    benchmark::DoNotOptimize(scene.roots().size());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
