/*
 * Collects the device events of one frame into state the game can poll. BeginFrame comes first and
 * clears what lasts a single frame; the On… calls then update what is held and mark presses and
 * releases. Pointer events also go, in order, into a queue of fixed size.
 */
#include "platform/input/Input.h"

namespace kt {

Input::Input() {
  for (int i = 0; i < kMaxPointers; ++i) pointers_[i].id = i;
  typedText_.reserve(64);
}

// What is held, pointer positions and the quit request carry over to the new frame.
void Input::BeginFrame() {
  pressed_.fill(false);
  released_.fill(false);
  typed_.fill(false);
  typedText_.clear();
  for (Pointer& p : pointers_) {
    p.pressed = p.released = false;
    p.delta = glm::vec2(0.0f);
  }
  inputCount_ = 0;
  scroll_ = 0.0f;
  buttonPressed_.fill(false);
  buttonReleased_.fill(false);
  // Copied before this frame's axis events arrive, so that the two arrays can be compared to see
  // an axis cross a threshold.
  previousAxes_ = gamepadAxes_;
  backPressed_ = false;
}

void Input::OnKey(Key key, bool down) {
  const size_t i = Index(key);
  // A repeated down of a held key is no new press. Down and up within one frame set both flags, so
  // a quick tap is not lost.
  if (down && !held_[i]) pressed_[i] = typed_[i] = true;
  if (!down && held_[i]) released_[i] = true;
  held_[i] = down;
  if (down && bindings_.Has(Action::Back, Control::OfKey(key))) backPressed_ = true;
}

int Input::touchCount() const {
  int count = 0;
  for (const Pointer& p : pointers_)
    if (p.held && p.id != kMousePointer) ++count;
  return count;
}

void Input::Queue(PointerInput::Type type, int id, const glm::vec2& position) {
  // Movements between two other events of the same pointer are merged: only the latest position matters.
  if (type == PointerInput::Type::Move && inputCount_ > 0) {
    PointerInput& last = inputs_[inputCount_ - 1];
    if (last.type == PointerInput::Type::Move && last.pointerId == id) {
      last.position = position;
      return;
    }
  }
  // Once the queue is full, further events are dropped from it; the pointer's own state is still
  // updated.
  if (inputCount_ < inputs_.size()) inputs_[inputCount_++] = {type, id, position};
}

void Input::OnPointerDown(int id, const glm::vec2& position) {
  Pointer& p = pointers_[Slot(id)];
  // A second down without an up between counts as a movement, so the press position and the
  // primary pointer stay.
  if (p.held) {
    OnPointerMove(id, position);
    return;
  }
  // Looked up before this pointer is marked held, or it would count itself and never become
  // primary.
  bool anyHeld = false;
  for (const Pointer& other : pointers_) anyHeld = anyHeld || other.held;
  if (!anyHeld) primary_ = p.id;
  p.position = p.pressPosition = position;
  p.held = p.pressed = true;
  Queue(PointerInput::Type::Down, p.id, position);
}

void Input::OnPointerMove(int id, const glm::vec2& position) {
  Pointer& p = pointers_[Slot(id)];
  // Adds up over the frame: from x 10 to 14 and then 20 gives 4 + 6 = 10. The old position is
  // needed here, so it is replaced afterwards.
  p.delta += position - p.position;
  p.position = position;
  Queue(PointerInput::Type::Move, p.id, position);
}

void Input::OnPointerUp(int id, const glm::vec2& position) {
  Pointer& p = pointers_[Slot(id)];
  // An up without a down is ignored and makes no release.
  if (!p.held) return;
  p.delta += position - p.position;
  p.position = position;
  p.held = false;
  p.released = true;
  Queue(PointerInput::Type::Up, p.id, position);
}

void Input::OnGamepadConnected(bool connected) {
  gamepadConnected_ = connected;
  if (!connected) {
    // A pad pulled out mid-press must not leave the rider pushing or a button held.
    buttonHeld_.fill(false);
    gamepadAxes_.fill(0.0f);
  }
}

void Input::OnGamepadButton(GamepadButton button, bool down) {
  const size_t i = Index(button);
  if (down && !buttonHeld_[i]) buttonPressed_[i] = true;
  if (!down && buttonHeld_[i]) buttonReleased_[i] = true;
  buttonHeld_[i] = down;
  if (down && bindings_.Has(Action::Back, Control::OfButton(button))) backPressed_ = true;
}

void Input::OnGamepadAxis(GamepadAxis axis, float value) { gamepadAxes_[Index(axis)] = glm::clamp(value, -1.0f, 1.0f); }

// Key events are still recorded during text entry; the getters hide them, so a key held throughout
// reads as held again afterwards.
void Input::SetTextEntry(bool active, const glm::vec4& area) {
  textEntry_ = active;
  textEntryArea_ = area;
}

}  // namespace kt
