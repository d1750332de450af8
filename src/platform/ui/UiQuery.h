#pragma once
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

// Reading and pressing widgets by object name, for tests and scripted play: no window needed.
namespace kt::ui {

// The component of type T on the active object named `name`, or null.
template <class T>
T* Find(const Scene& scene, const std::string& name) {
  GameObject* o = scene.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

// Taps the named button (shown and interactable) as a player would; false when there is no such button.
bool Click(const Scene& scene, const std::string& name);
// The text of the named Text or InputField; empty when there is neither.
std::string TextOf(const Scene& scene, const std::string& name);

// The finger scripted presses use (the last touch slot, rarely reached by real fingers).
inline constexpr int kScriptPointer = Input::kMaxPointers - 1;
// Puts a finger down on, or lifts it from, the centre of the named widget, as a touch would: the press
// reaches whatever is topmost there at the next UiSystem::ProcessInput. False when the widget is not on
// screen.
bool PressAt(Scene& scene, const std::string& name, Input& input, int pointerId = kScriptPointer);
bool ReleaseAt(Scene& scene, const std::string& name, Input& input, int pointerId = kScriptPointer);

}  // namespace kt::ui
