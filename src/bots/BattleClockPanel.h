#pragma once
#include "core/BattleClockView.h"
#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class Text;
}  // namespace kt

// The battle clock as the battle overlay shows it: the remaining seconds in a panel at the top ("goTimer",
// "txLastSec") and the big count-down in the middle of the screen ("txCountDown").
class BattleClockPanel : public kt::Behaviour<BattleClockPanel>, public BattleClockView {
 public:
  kt::GameObject* goTimer = nullptr;
  kt::Text* txLastSec = nullptr;
  kt::Text* txCountDown = nullptr;

  void SetLastSec(int seconds) override;
  void SetCountDown(std::string_view text) override;
  void SetCountDownColour(const glm::vec4& colour) override;
  void ShowCountDown(bool visible) override;
  bool IsCountDownShown() const override;
  void ShowPanel(bool visible) override;
  void MovePanelRight(float margin) override;
};
