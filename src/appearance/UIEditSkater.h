#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Scene;
}  // namespace kt
class UIController;

// The skater edit screen: its root menu of six category buttons (body, head, top, pants, shoes, deck) over
// the player's skater on the menu screen. Lives on the object "UIEditSkater" of its canvas.
class UIEditSkater : public kt::Behaviour<UIEditSkater>, public EditSkaterScreen {
 public:
  static constexpr int kCategories = 6;

  UIController* uiController = nullptr;
  kt::GameObject* goWearRoot = nullptr;  // the root menu
  kt::GameObject* goThms = nullptr;      // the item panel
  std::array<kt::Button*, kCategories> btnsWearSelect{};  // in category order
  kt::Button* BtnCheck = nullptr;

  // EditSkaterScreen.
  void ShowRootMenu(bool isStart) override;
  bool IsRootActive() const override;
  bool IsThmActive() const override;
  void BackRoot() override;
  bool IsCheckShown() const override;
  void SetAllSelector(const std::unordered_map<std::string, int32_t>& texs) override;
  bool IsChangeFace() const override { return false; }
  void ReserveTextures() override {}

  bool IsActive() const { return IsRootActive(); }
};

// The skater editor's canvas "goCanvasEditSkater": the root menu "goWearRoot" with the category buttons
// "btnPersons", "btnHeads", "btnTops", "btnPants", "btnShoes", "btnDecks" down the right side; hidden until
// the menu opens it.
UIEditSkater& BuildEditSkater(kt::Scene& scene);
