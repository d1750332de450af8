#include "core/BilingualText.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void BilingualText::Update() {
  if (shown_ && (DB::instance().Lang == "ja") == shownJapanese_) return;
  apply();
}

void BilingualText::apply() {
  auto* text = gameObject().GetComponent<kt::Text>();
  if (!text) return;
  shownJapanese_ = DB::instance().Lang == "ja";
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
  target->GetComponent<kt::Text>()->text = DB::instance().Lang == "ja" ? both->japanese : both->english;
}

void Walk(kt::GameObject& object, std::span<const BilingualLabel> labels) {
  for (const BilingualLabel& label : labels)
    if (object.name() == label.object) Label(object, label);
  for (const auto& child : object.children()) Walk(*child, labels);
}

}  // namespace

void LabelBothLanguages(kt::GameObject& root, std::span<const BilingualLabel> labels) { Walk(root, labels); }
