#pragma once
#include <array>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
class HudLayout;
class Skater;

// The first ride's guide on the riding screen: five goals, each ticked when done (push to full speed, ollie,
// land a trick, grind a rail, open the menu), the way to the nearest rail, and what X, COIN, STA and EX are.
// It shows on the first start until skipped or done, once ("GuideShown" in the store); the settings' HOW TO
// PLAY brings it back. Its two language buttons change the language the first start picked, at once.
class UIGuide : public kt::Behaviour<UIGuide> {
 public:
  enum Goal { Push, Ollie, Land, Grind, Menu, kGoals };
  // Full speed, m/s: pushing on the flat tops out a little above.
  static constexpr float kFullSpeed = 8.0f;
  // How often the way to the nearest rail is looked for again, seconds.
  static constexpr float kRailLookSeconds = 0.5f;
  // A finished guide stays this long with every goal ticked.
  static constexpr float kDoneSeconds = 3.0f;

  kt::Link<Skater> skater{this, "skater", kt::kOptionalLink};  // the player's rider (set by the HUD)
  kt::Link<kt::GameObject> goGuide{this, "goGuide"};
  kt::LinkArray<kt::Text, kGoals> txGoals{this, "txGoals"};
  kt::Link<kt::Text> txGuideRail{this, "txGuideRail"};
  kt::Link<kt::Button> btnGuideSkip{this, "btnGuideSkip"};
  kt::Link<kt::Button> btnGuideLangEn{this, "btnGuideLangEn"};
  kt::Link<kt::Button> btnGuideLangJa{this, "btnGuideLangJa"};
  kt::Link<kt::Button> btnMenu{this, "btnMenu"};  // the riding screen's menu button: opening the menu is a goal
  kt::Link<const HudLayout> layout{this, "layout"};  // left-handed, the push stick is the right one

  // Shows the guide from the start (the first start, or HOW TO PLAY).
  void Open();
  // Closes it for good.
  void Close();
  bool IsDone(Goal goal) const { return done_[goal]; }

  void Start() override;
  void Update() override;

 private:
  void tick(Goal goal);
  void showGoals();
  void findRail();
  void setLanguage(const char* lang);

  std::array<bool, kGoals> done_{};
  bool sawOllie_ = false;
  bool open_ = false;
  bool wired_ = false;
  float railLook_ = 0.0f;
};
