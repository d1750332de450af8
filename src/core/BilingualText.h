#pragma once
#include <span>
#include <string>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
}
class DB;

// A fixed label in the player's language (DB.Lang, chosen in the settings): it shows `japanese` for "ja"
// and `english` otherwise, from the moment it shows and again as soon as the language changes.
class BilingualText : public kt::Behaviour<BilingualText> {
 public:
  std::string english, japanese;

  void OnEnable() override { apply(); }
  void Update() override;

 private:
  void apply();
  // The scene's profile, found once: every label asks for the language each frame.
  const DB& profile();
  const DB* profile_ = nullptr;
  bool shownJapanese_ = false;
  bool shown_ = false;
};

// One row of a screen's table of labels: the object's name and its texts.
struct BilingualLabel {
  const char* object;
  const char* english;
  const char* japanese;
};

// Gives every object under `root` named in `labels` its two texts: the object's own text, or its button's
// label (the child "Text"). A name that stands for several objects labels each of them.
void LabelBothLanguages(kt::GameObject& root, std::span<const BilingualLabel> labels);
