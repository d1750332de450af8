#pragma once
#include <string_view>

#include <glm/vec4.hpp>

// The battle clock's texts and panel as the HUD shows them: the remaining seconds on the clock panel and
// the big count-down text ("3", "GO!", "FINISH!").
class BattleClockView {
 public:
  static constexpr glm::vec4 kBlack{0, 0, 0, 1};
  static constexpr glm::vec4 kRed{1, 0, 0, 1};
  static constexpr glm::vec4 kWhite{1, 1, 1, 1};

  virtual ~BattleClockView() = default;
  virtual void SetLastSec(int seconds) = 0;
  virtual void SetCountDown(std::string_view text) = 0;
  virtual void SetCountDownColour(const glm::vec4& colour) = 0;
  virtual void ShowCountDown(bool visible) = 0;
  virtual bool IsCountDownShown() const = 0;
  virtual void ShowPanel(bool visible) = 0;
  // Moves the clock panel right by `margin` UI units.
  virtual void MovePanelRight(float margin) = 0;
};
