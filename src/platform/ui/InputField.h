#pragma once
#include <string>

#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"
#include "platform/scene/Event.h"

namespace kt {

class Input;

// A one-line text field. A tap focuses it (and brings up the on-screen keyboard on a phone); typing edits
// at the caret (Backspace, Delete, Left, Right, Home, End); Return, a tap elsewhere or hiding it ends the
// edit; Escape ends it with the text it had when the edit began.
class InputField : public Behaviour<InputField, UiElement> {
 public:
  // Parts the widget does without when they are left unset.
  Link<GameObject> textObject{this, "textObject", kOptionalLink};  // a child Text that shows the text
  Link<GameObject> placeholder{this, "placeholder", kOptionalLink};  // a child shown while the text is empty
  int characterLimit = 0;             // in characters; 0 for none
  bool interactable = true;
  glm::vec4 caretColor{1.0f};
  Event<const std::string&> onValueChanged;  // after each edit by the player
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text without notifying listeners; the caret goes to its end.
  void SetText(std::string text);
  bool isFocused() const;
  size_t caret() const { return caret_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Called by the UI system.
  void StartEdit();
  void FinishEdit();
  void HandleTyping(Input& input);

  bool HandlesPointer() const override { return true; }
  bool ClipsChildren() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnLayout() override;
  void Draw(UiBatch& batch) override;

 private:
  bool Insert(std::string_view typed);
  std::string text_;
  std::string original_;
  size_t caret_ = 0;  // byte offset, always at a character boundary
  double editStarted_ = 0.0;
};

}  // namespace kt
