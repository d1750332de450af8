#pragma once
#include <functional>
#include <string>

namespace kt {

class Scene;

// Scenes by name, loading one (deferred to the end of the frame) and quitting. The frame loop of the game
// carries these requests out.
class Application {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  // `assemble` makes the scene's objects and sets their links; `start` (if any) then sets the game going.
  static void RegisterScene(const std::string& name, SceneBuilder assemble, SceneBuilder start = {});
  static bool HasScene(const std::string& name);
  // Fills a new, empty scene with the objects of `name` and starts it, unless a link its components need was
  // left unset: then each such link is logged, nothing starts and the answer is false.
  static bool BuildScene(const std::string& name, Scene& scene);

  // Asks the loop to replace the current scene by a fresh one of `name` after this frame.
  static void LoadScene(const std::string& name);
  // The scene name asked for by LoadScene since the last call, or empty; clears the request.
  static std::string TakeSceneRequest();
  // Whether a scene was asked for and not yet taken: the current scene ends after this frame.
  static bool sceneRequested();

  static void Quit();
  static bool quitRequested();
  static void ResetQuit();
};

}  // namespace kt
