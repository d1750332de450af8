#pragma once
#include <array>

#include "platform/scene/Component.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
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

  Skater* skater = nullptr;  // the player's rider (set by the HUD)
  kt::GameObject* goGuide = nullptr;
  std::array<kt::Text*, kGoals> txGoals{};
  kt::Text* txGuideRail = nullptr;
  kt::Button* btnGuideSkip = nullptr;
  kt::Button* btnGuideLangEn = nullptr;
  kt::Button* btnGuideLangJa = nullptr;
  kt::Button* btnMenu = nullptr;  // the riding screen's menu button: opening the menu is a goal

  // Shows the guide from the start (the first start, or HOW TO PLAY).
  void Open();
  // Closes it for good.
  void Close();
  bool IsDone(Goal goal) const { return done_[goal]; }

  void Start() override;
  void Update() override;
  void RemapReferences(const kt::CloneMap& map) override;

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
