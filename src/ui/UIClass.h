#pragma once
#include <array>
#include <string>

#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class GameObject;
class RectTransform;
class Text;
}  // namespace kt

// The class panel: the ladder of the ten classes, lowest first, with a marker line at the player's class
// and the progress into it.
class UIClass : public kt::Behaviour<UIClass>, public MenuPanel {
 public:
  static constexpr int kClasses = 10;
  static constexpr float kRungSpacing = 56.0f;
  static constexpr std::array<const char*, kClasses> StrClasses = {"N", "G", "F", "E", "D", "C", "B", "A", "S", "KING"};
  static constexpr std::array<float, kClasses> linePosY = {-224, -168, -112, -56, 0, 56, 112, 168, 224, 287};

  kt::GameObject* goClass = nullptr;  // the panel
  kt::Link<kt::RectTransform> goLine{this, "goLine"};
  kt::Link<kt::Text> txName{this, "txName"};
  kt::Link<kt::Text> txNum{this, "txNum"};
  kt::Text* txNote = nullptr;  // how classes are counted, beside the ladder

  // Class `c` (an index into StrClasses) and `p` percent of the way to the next one.
  void SetClassInfo(int c, int p);
  // The index of a class letter in StrClasses (0 for an unknown one).
  static int IndexOf(const std::string& letter);

  // MenuPanel.
  void Show(bool isShow) override;
  bool IsShown() const override;
};

// The rank panel: a panel with no content of its own yet.
class UIRank : public kt::Behaviour<UIRank>, public MenuPanel {
 public:
  void Show(bool isShow) override;
  bool IsShown() const override;
};
