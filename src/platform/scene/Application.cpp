/*
 * Keeps scene builders by name, with the pending scene and quit requests, in one process-wide
 * state. LoadScene and Quit only record a wish, which the frame loop polls for and carries out.
 */
#include "platform/scene/Application.h"

#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/SceneWiring.h"

namespace kt {
namespace {
struct Builder {
  Application::SceneBuilder assemble, start;
};
struct State {
  std::map<std::string, Builder> builders;
  std::string requested;
  bool quit = false;
};
// Built on first use, so scenes can be registered even during static initialisation.
State& state() {
  static State s;
  return s;
}
}  // namespace

void Application::RegisterScene(const std::string& name, SceneBuilder assemble, SceneBuilder start) {
  state().builders[name] = {std::move(assemble), std::move(start)};
}

bool Application::HasScene(const std::string& name) { return state().builders.count(name) > 0; }

bool Application::BuildScene(const std::string& name, Scene& scene) {
  auto it = state().builders.find(name);
  if (it == state().builders.end()) {
    Log("No scene named \"" + name + "\"");
    return false;
  }
  it->second.assemble(scene);
  // Links are checked between the two builders, so `start` never runs with a link reported unset;
  // on failure the assembled objects stay in `scene`.
  const std::vector<std::string> unset = UnsetLinks(scene);
  for (const std::string& line : unset) Log("The scene \"" + name + "\" cannot start: " + line);
  if (!unset.empty()) return false;
  if (it->second.start) it->second.start(scene);
  return true;
}

// A later request replaces an earlier one, and an empty name counts as none.
void Application::LoadScene(const std::string& name) { state().requested = name; }

std::string Application::TakeSceneRequest() {
  std::string name;
  name.swap(state().requested);
  return name;
}

bool Application::sceneRequested() { return !state().requested.empty(); }

void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }
void Application::ResetQuit() { state().quit = false; }

}  // namespace kt
