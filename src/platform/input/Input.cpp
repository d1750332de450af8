#include "platform/input/Input.h"

namespace kt {

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::BeginFrame() {
  pressed_.fill(false);
  released_.fill(false);
  pointerPressed_ = pointerReleased_ = false;
  backPressed_ = false;
}

void Input::OnKey(Key key, bool down) {
  const size_t i = Index(key);
  if (down && !held_[i]) pressed_[i] = true;
  if (!down && held_[i]) released_[i] = true;
  held_[i] = down;
  if (key == Key::Escape && down) backPressed_ = true;
}

void Input::OnPointer(const glm::vec2& position, bool held) {
  pointerPosition_ = position;
  if (held && !pointerHeld_) pointerPressed_ = true;
  if (!held && pointerHeld_) pointerReleased_ = true;
  pointerHeld_ = held;
}

}  // namespace kt
