/*
 * Keeps a label's text in step with the profile's language. LabelBothLanguages walks an object
 * tree and stores both texts on each match; from then on the component compares the language each
 * frame and rewrites its text only when that changed.
 */
#include "core/BilingualText.h"

#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void BilingualText::Update() {
  // shown_ stays false until a Text was found, so an object without one is tried again each frame.
  if (shown_ && (profile().Lang == "ja") == shownJapanese_) return;
  apply();
}

const DB& BilingualText::profile() {
  if (!profile_) profile_ = &ProfileOf(*this);
  return *profile_;
}

void BilingualText::apply() {
  auto* text = gameObject().GetComponent<kt::Text>();
  if (!text) return;
  shownJapanese_ = profile().Lang == "ja";
  shown_ = true;
  text->text = shownJapanese_ ? japanese : english;
}

namespace {

void Label(kt::GameObject& object, const BilingualLabel& label) {
  kt::GameObject* target = &object;
  if (!object.GetComponent<kt::Text>()) target = object.FindChild("Text");
  if (!target || !target->GetComponent<kt::Text>()) return;
  auto* both = target->GetComponent<BilingualText>();
  if (!both) both = &target->AddComponent<BilingualText>();
  both->english = label.english;
  both->japanese = label.japanese;
  // Written directly, because a component that has already shown this language would return early
  // from Update and keep its old text.
  target->GetComponent<kt::Text>()->text = ProfileOf(*target->scene()).Lang == "ja" ? both->japanese : both->english;
}

void Walk(kt::GameObject& object, std::span<const BilingualLabel> labels) {
  for (const BilingualLabel& label : labels)
    if (object.name() == label.object) Label(object, label);
  for (const auto& child : object.children()) Walk(*child, labels);
}

}  // namespace

void LabelBothLanguages(kt::GameObject& root, std::span<const BilingualLabel> labels) { Walk(root, labels); }
