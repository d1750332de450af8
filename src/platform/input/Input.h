#pragma once
#include <array>
#include <glm/glm.hpp>

namespace kt {

// Keys the game and its tools read; the window layer maps device keys onto these.
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Left, Right, Up, Down, Space, Return, Escape, Backspace, Tab, Delete, LeftShift, RightShift, LeftCtrl,
  RightCtrl, LeftAlt, RightAlt, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// Input of one frame: what is held, and what was pressed or released since the previous frame.
// Screen positions are in window pixels with (0, 0) at the bottom left.
class Input {
 public:
  // The input the frame loop fills; game components read it.
  static Input& Instance();

  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
  bool GetKeyUp(Key key) const { return released_[Index(key)]; }

  bool pointerHeld() const { return pointerHeld_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  const glm::vec2& pointerPosition() const { return pointerPosition_; }
  // The device's back action this frame (Escape, or a phone's back button).
  bool backPressed() const { return backPressed_; }
  bool quitRequested() const { return quitRequested_; }

  // Fed by the window layer (or by scripted play).
  void BeginFrame();
  void OnKey(Key key, bool down);
  void OnPointer(const glm::vec2& position, bool held);
  void OnPointerMove(const glm::vec2& position) { pointerPosition_ = position; }
  void OnBack() { backPressed_ = true; }
  void OnQuit() { quitRequested_ = true; }

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, pressed_{}, released_{};
  bool pointerHeld_ = false, pointerPressed_ = false, pointerReleased_ = false;
  glm::vec2 pointerPosition_{0.0f};
  bool backPressed_ = false;
  bool quitRequested_ = false;
};

}  // namespace kt
