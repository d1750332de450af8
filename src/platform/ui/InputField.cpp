/*
 * Edits one line of UTF-8 text at a caret held as a byte offset. Focus is kept by the UI system,
 * so starting and ending an edit both go through ui().Focus. StartEdit saves the text that Escape
 * restores and has to run before HandleTyping, which applies the keys; FinishEdit reports the
 * result. Layout copies the text into the child Text, which Draw then asks where the caret
 * belongs.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBatch.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace kt {

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
}

bool InputField::isFocused() const { return ui().focused() == this; }

void InputField::ActivateInputField() {
  if (interactable && isActiveAndEnabled()) ui().Focus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) ui().Focus(nullptr);
}

void InputField::StartEdit() {
  original_ = text_;
  caret_ = text_.size();
  editStarted_ = scene().time().unscaledTime;
}

void InputField::FinishEdit() {
  const std::string ended = text_;  // a listener may change the field
  onEndEdit.Invoke(ended);
}

void InputField::OnPointerDown(const PointerEventData& e) { ActivateInputField(); }

bool InputField::Insert(std::string_view typed) {
  bool changed = false;
  // The limit counts code points, not bytes: a text of four characters in five bytes still has
  // room for one more under a limit of 5.
  size_t count = characterLimit > 0 ? CountCodePoints(text_) : 0;
  for (size_t at = 0; at < typed.size();) {
    const size_t start = at;
    const char32_t c = DecodeUtf8(typed, at);
    if (c < 0x20 || c == 0x7F) continue;  // one line: no newlines, tabs or control characters
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    // Copies the typed bytes as they came; a three-byte character moves the caret by 3, which
    // keeps it on a character boundary.
    text_.insert(caret_, typed.substr(start, at - start));
    caret_ += at - start;
    ++count;
    changed = true;
  }
  return changed;
}

void InputField::HandleTyping(Input& input) {
  if (input.GetKeyTyped(Key::Escape)) {
    input.ConsumeBack();  // the screens must not go back as well
    // Restored before the focus is dropped, so the edit ends with the old text. onValueChanged is
    // not invoked for this.
    text_ = original_;
    caret_ = text_.size();
    ui().Focus(nullptr);
    return;
  }
  bool changed = Insert(input.typedText());
  if (input.GetKeyTyped(Key::Backspace) && caret_ > 0) {
    const size_t from = PreviousCodePoint(text_, caret_);
    // Removes the whole code point before the caret, since taking one byte could leave a broken
    // sequence.
    text_.erase(from, caret_ - from);
    caret_ = from;
    changed = true;
  }
  if (input.GetKeyTyped(Key::Delete) && caret_ < text_.size()) {
    text_.erase(caret_, NextCodePoint(text_, caret_) - caret_);
    changed = true;
  }
  if (input.GetKeyTyped(Key::Left)) caret_ = PreviousCodePoint(text_, caret_);
  if (input.GetKeyTyped(Key::Right)) caret_ = NextCodePoint(text_, caret_);
  if (input.GetKeyTyped(Key::Home)) caret_ = 0;
  if (input.GetKeyTyped(Key::End)) caret_ = text_.size();
  if (changed) {
    editStarted_ = scene().time().unscaledTime;  // the caret stays lit while typing
    const std::string now = text_;
    onValueChanged.Invoke(now);
  }
  // Handled last, so text typed in the same call is inserted and reported before the edit ends.
  if (input.GetKeyTyped(Key::Return)) ui().Focus(nullptr);
}

void InputField::OnLayout() {
  if (textObject)
    if (auto* t = textObject->GetComponent<Text>(); t && t->text != text_) t->text = text_;
  // Focus alone hides the placeholder, even while the text is still empty.
  if (placeholder) placeholder->SetActive(text_.empty() && !isFocused());
}

void InputField::Draw(UiBatch& batch) {
  if (!isFocused() || !textObject) return;
  // The caret blinks, lit for the first half of every second after the last keystroke.
  const double since = scene().time().unscaledTime - editStarted_;
  if (std::fmod(since, 1.0) >= 0.5) return;
  Text* t = textObject->GetComponent<Text>();
  if (!t) return;
  const glm::vec3 caret = t->CaretAt(caret_);
  // A caret.z of 50 gives a bar 40 high that starts 5 above caret.y.
  const float height = caret.z * 0.8f;
  const float bottom = caret.y + (caret.z - height) * 0.5f;
  batch.AddRect({{caret.x - 1.5f, bottom}, {caret.x + 1.5f, bottom + height}}, caretColor);
}

}  // namespace kt
