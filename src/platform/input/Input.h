#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/input/Bindings.h"

namespace kt {

// Keys the game and its tools read; the window layer maps device keys onto these.
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Left, Right, Up, Down, Space, Return, Escape, Backspace, Tab, Delete, LeftShift, RightShift, LeftCtrl,
  RightCtrl, LeftAlt, RightAlt, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Home, End,
  Count
};

// The key of a name as scripts and settings write it: "A" … "Z", "0" … "9", "Left", "Space", "Escape",
// "F1" …; nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
// The name KeyFromName reads ("" for Unknown).
std::string_view KeyName(Key key);
// True for the names of the stick axes scripts may set ("Horizontal", "Vertical", "HorizontalOllie", …).
bool IsAxisName(std::string_view name);

// Mouse buttons besides the left one (which drives the mouse pointer).
enum class MouseButton { Right, Middle, Count };

// Buttons and axes of a game controller, named by their position on an Xbox-style pad.
enum class GamepadButton {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick, DPadUp, DPadDown, DPadLeft,
  DPadRight,
  Count
};
// Stick axes run -1 ... 1 with +y pushed away from the player; triggers run 0 ... 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The two sticks of the riding controls. The push stick supplies the axes "Horizontal" and "Vertical", the
// ollie stick "HorizontalOllie" and "VerticalOllie".
enum class Stick { Push, Ollie, Count };

// How the pad's sticks read, and which way looking up goes.
struct StickFeel {
  static constexpr float kMinDeadZone = 0.05f, kMaxDeadZone = 0.35f;
  static constexpr float kMinSensitivity = 0.5f, kMaxSensitivity = 2.0f;
  float deadZone = 0.15f;    // deflections inside this radius read as zero (pads rest a little off centre)
  float sensitivity = 1.0f;  // the deflection past the dead zone is multiplied by this, up to full
  bool invertLook = false;   // LookUp looks down and the other way round
  bool operator==(const StickFeel&) const = default;
};

// A buzz of the pad's two motors (or of the phone): the low-frequency (heavy) and the high-frequency (light)
// motor's strength, 0 … 1, for `ms` milliseconds; a new one replaces the one still running.
struct Rumble {
  float low = 0.0f;
  float high = 0.0f;
  int ms = 0;
  bool operator==(const Rumble&) const = default;
};

// One pointer: the mouse (id kMousePointer) or a finger. Positions are in window pixels, (0, 0) at the
// bottom left.
struct Pointer {
  int id = 0;
  bool held = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};  // movement this frame
};

// One pointer event of this frame, in the order the device reported it (a tap can go down and up between
// two frames).
struct PointerInput {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  int pointerId = 0;
  glm::vec2 position{0.0f};
};

// Input of one frame: keys, pointers, the wheel, typed text, a gamepad and the named stick axes; what is
// held, and what was pressed or released since the previous frame.
class Input {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr int kMaxPointers = 11;  // the mouse and ten fingers
  static constexpr int kMaxPointerInputs = 64;
  // A pad axis bound as a button counts as pressed past this deflection.
  static constexpr float kAxisPress = 0.5f;

  // The game owns the one the frame loop fills and hands it to each scene's UI; tests may make their own.
  Input();

  // Keys. While a text field is being edited these report nothing, so typing does not steer the rider.
  bool GetKey(Key key) const { return !textEntry_ && held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return !textEntry_ && pressed_[Index(key)]; }
  bool GetKeyUp(Key key) const { return !textEntry_ && released_[Index(key)]; }
  // Pressed or auto-repeated this frame, also while editing text: for text fields.
  bool GetKeyTyped(Key key) const { return typed_[Index(key)]; }
  // UTF-8 text typed this frame (after the platform's input method).
  const std::string& typedText() const { return typedText_; }

  // The primary pointer: the first one to go down while none was held (the mouse on a desktop, the first
  // finger on a phone); after its release it stays primary until another pointer goes down.
  bool pointerHeld() const { return pointers_[primary_].held; }
  bool pointerPressed() const { return pointers_[primary_].pressed; }
  bool pointerReleased() const { return pointers_[primary_].released; }
  const glm::vec2& pointerPosition() const { return pointers_[primary_].position; }
  const Pointer& primaryPointer() const { return pointers_[primary_]; }
  // Every pointer slot, held or not; index = pointer id.
  std::span<const Pointer> pointers() const { return pointers_; }
  const Pointer& pointer(int id) const { return pointers_[Slot(id)]; }
  // Fingers on the screen now (the mouse does not count).
  int touchCount() const;
  std::span<const PointerInput> pointerInputs() const { return {inputs_.data(), inputCount_}; }
  // Mouse wheel notches this frame, positive away from the player.
  float scrollWheel() const { return scroll_; }
  bool GetMouseButton(MouseButton b) const { return mouseHeld_[Index(b)]; }

  // Gamepad (any connected controller).
  bool gamepadConnected() const { return gamepadConnected_; }
  bool GetButton(GamepadButton b) const { return buttonHeld_[Index(b)]; }
  bool GetButtonDown(GamepadButton b) const { return buttonPressed_[Index(b)]; }
  bool GetButtonUp(GamepadButton b) const { return buttonReleased_[Index(b)]; }
  float GetGamepadAxis(GamepadAxis a) const { return gamepadAxes_[Index(a)]; }

  // The controls of the actions and how the pad's sticks read (Bindings::Defaults and StickFeel{} until set).
  const Bindings& bindings() const { return bindings_; }
  void SetBindings(const Bindings& bindings) { bindings_ = bindings; }
  const StickFeel& stickFeel() const { return feel_; }
  void SetStickFeel(const StickFeel& feel) { feel_ = feel; }
  // An action through any of its controls: held, or pressed or released this frame. Keys report nothing
  // while a text field is being edited.
  bool GetAction(Action action) const;
  bool GetActionDown(Action action) const;
  bool GetActionUp(Action action) const;
  // The look actions as a direction, x right, y up (turned over by StickFeel::invertLook), each -1 ... 1.
  glm::vec2 GetLook() const;
  // The first key, or pad button or axis pushed past kAxisPress, that went down this frame: what the
  // settings bind while they wait for a press.
  std::optional<Control> PressedControl() const;

  // A named stick axis, -1 ... 1: "Horizontal", "Vertical", "HorizontalOllie" or "VerticalOllie"; 0 for
  // any other name. Of the sources of a stick (its on-screen stick, the keys WASD or the arrow keys, the
  // gamepad's left or right stick) the one deflected furthest wins; keys and pad controls count through the
  // bindings of the stick's actions (SteerLeft … TrickDown).
  float GetAxis(std::string_view name) const;
  glm::vec2 GetStick(Stick stick) const;

  // A rumble for the window to start on the pad (or the phone) with its next events; the latest asked wins.
  void StartRumble(const Rumble& rumble) { rumble_ = rumble; }
  std::optional<Rumble> TakeRumble() { return std::exchange(rumble_, std::nullopt); }

  // The device's back action this frame (a phone's back button, or a control of Action::Back: Escape and
  // a gamepad's Back button unless rebound); not
  // reported while a text field is being edited, where Escape cancels the edit instead.
  bool backPressed() const { return backPressed_ && !textEntry_; }
  bool quitRequested() const { return quitRequested_; }

  // Text entry: a UI text field asks for it while focused (the window then starts the platform's text input,
  // which brings up the on-screen keyboard on phones). `area` is the field in window pixels (x, y, w, h).
  void SetTextEntry(bool active, const glm::vec4& area = glm::vec4(0.0f));
  bool textEntry() const { return textEntry_; }
  const glm::vec4& textEntryArea() const { return textEntryArea_; }

  // Fed by the window layer (or by scripted play).
  void BeginFrame();
  void OnKey(Key key, bool down);
  void OnKeyRepeat(Key key) { typed_[Index(key)] = true; }
  void OnText(std::string_view utf8) { typedText_ += utf8; }
  void OnPointerDown(int id, const glm::vec2& position);
  void OnPointerMove(int id, const glm::vec2& position);
  void OnPointerUp(int id, const glm::vec2& position);
  void OnScroll(float notches) { scroll_ += notches; }
  void OnMouseButton(MouseButton button, bool down) { mouseHeld_[Index(button)] = down; }
  void OnGamepadConnected(bool connected);
  void OnGamepadButton(GamepadButton button, bool down);
  void OnGamepadAxis(GamepadAxis axis, float value);
  // The on-screen stick's deflection (already shaped by its dead zone and response curve).
  void SetVirtualStick(Stick stick, const glm::vec2& value) { virtualSticks_[Index(stick)] = value; }
  // One named axis of the on-screen source, as scripted play sets it; false for an unknown name.
  bool SetAxis(std::string_view name, float value);
  void OnBack() { backPressed_ = true; }
  // The back action of this frame was used (by a text field cancelling its edit).
  void ConsumeBack() { backPressed_ = false; }
  void OnQuit() { quitRequested_ = true; }

 private:
  template <class E>
  static size_t Index(E e) { return static_cast<size_t>(e); }
  static int Slot(int id) { return id >= 0 && id < kMaxPointers ? id : kMousePointer; }
  void Queue(PointerInput::Type type, int id, const glm::vec2& position);
  glm::vec2 KeyboardStick(Stick stick) const;
  glm::vec2 GamepadStick(Stick stick) const;
  // A control's deflection now (0 … 1), and a pad axis's in the previous frame (0 for other controls).
  float Value(Control c) const;
  float PreviousValue(Control c) const;
  // An action's control went down (or up) this frame.
  bool actionChanged(Action action, bool down) const;

  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
  std::array<bool, kKeys> held_{}, pressed_{}, released_{}, typed_{};
  std::string typedText_;
  std::array<Pointer, kMaxPointers> pointers_{};
  int primary_ = kMousePointer;
  std::array<PointerInput, kMaxPointerInputs> inputs_{};
  size_t inputCount_ = 0;
  float scroll_ = 0.0f;
  std::array<bool, static_cast<size_t>(MouseButton::Count)> mouseHeld_{};
  bool gamepadConnected_ = false;
  std::array<bool, kButtons> buttonHeld_{}, buttonPressed_{}, buttonReleased_{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> gamepadAxes_{}, previousAxes_{};
  Bindings bindings_ = Bindings::Defaults();
  StickFeel feel_;
  std::array<glm::vec2, static_cast<size_t>(Stick::Count)> virtualSticks_{};
  bool textEntry_ = false;
  glm::vec4 textEntryArea_{0.0f};
  std::optional<Rumble> rumble_;
  bool backPressed_ = false;
  bool quitRequested_ = false;
};

}  // namespace kt
