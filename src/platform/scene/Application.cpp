#include "platform/scene/Application.h"

#include <map>

#include "platform/scene/Log.h"

namespace kt {
namespace {
struct State {
  std::map<std::string, Application::SceneBuilder> builders;
  std::string requested;
  bool quit = false;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Application::RegisterScene(const std::string& name, SceneBuilder builder) {
  state().builders[name] = std::move(builder);
}

bool Application::HasScene(const std::string& name) { return state().builders.count(name) > 0; }

void Application::BuildScene(const std::string& name, Scene& scene) {
  auto it = state().builders.find(name);
  if (it == state().builders.end()) {
    Log("No scene named \"" + name + "\"");
    return;
  }
  it->second(scene);
}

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
