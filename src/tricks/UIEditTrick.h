#pragma once
#include <cstdint>
#include <vector>

#include "core/WideLayout.h"
#include "platform/scene/Component.h"
#include "tricks/TrickBarTemplate.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace kt
class TrickScreenHost;
class UITrickBar;
struct TrickInfo;

// The trick editor: a menu panel listing every trick the player owns in two tabs (air tricks, grinds), a row
// each. Tapping an air row switches the trick on or off for riding and the rider beside the menu shows it;
// grinds are only shown. The panel also holds the two draw buttons, the odds list and a hint about the
// score penalty for riding with few tricks switched on. The scene builds the widgets (TrickEditorCanvas.h).
class UIEditTrick : public kt::Behaviour<UIEditTrick>, public EditTrickScreen {
 public:
  // Finger-sized rows: five show at once, a list content holds them before it grows and scrolls.
  static constexpr int kRowsInView = 5;
  static constexpr float kListHeight = kRowsInView * kTrickBarPitch + 20.0f;

  kt::GameObject* goTrick = nullptr;  // the editor panel
  TrickScreenHost* uiController = nullptr;
  kt::Button* btnGachaList = nullptr;
  kt::Button* btnGachaListClose = nullptr;
  kt::Button* btnNewTrick1 = nullptr;
  kt::Button* btnNewTrick11 = nullptr;
  kt::Button* btnTabAir = nullptr;
  kt::Button* btnTabGrind = nullptr;
  kt::Image* imgTabAir = nullptr;
  kt::Image* imgTabGrind = nullptr;
  kt::GameObject* goListContentAir = nullptr;
  kt::GameObject* goListContentGrind = nullptr;
  kt::GameObject* goGachaList = nullptr;
  kt::GameObject* goExplain = nullptr;
  kt::Text* txExplainJa = nullptr;
  kt::Text* txExplainEn = nullptr;
  kt::Text* txGachaList = nullptr;
  std::vector<UITrickBar*> listUtbAir;

  // Once at scene start: the buttons, the hint's language, both lists and the odds list.
  void Init() override;
  // Rebuilds both lists from the player's counts.
  void MakeList();
  void AdjustScoreByActCnt();
  void ResetTxExplain();
  int32_t GetTrickNumAir() const { return static_cast<int32_t>(listUtbAir.size()); }
  void ShowTrick(bool isshow);
  bool IsActive() const;

  // EditTrickScreen.
  void Show(bool isShow) override { ShowTrick(isShow); }
  bool IsShown() const override { return IsActive(); }
  void ResetExplanation() override { ResetTxExplain(); }

  void Start() override;
  void Update() override;

 private:
  WideLayout wide_;  // the trick panel
  void toNewTrick(int32_t len);
  void showTab(bool air);
  // The row of catalogue index `index` under `content`, `place` rows down.
  UITrickBar& addRow(kt::GameObject& content, int place, int32_t index);
  void demonstrate(const TrickInfo& trick);
  void makeGachaList();
};
