#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/ui/Button.h"

// A button that reports its press and its release separately (the ollie button: the charge starts on the
// press, the jump goes on the release), and how far the pointer travelled between the two.
class ButtonUD : public kt::Behaviour<ButtonUD, kt::Button> {
 public:
  std::function<void()> ActBtnDown;
  std::function<void()> ActBtnUp;
  glm::vec2 DistanceDrag{0.0f};  // release position minus press position, canvas units
  glm::vec2 posDown{0.0f};       // where the press began, canvas units

  // A release is reported for every press, also one cut short because the button was hidden, so a
  // charged ollie never stays charged.
  void OnPointerDown(const kt::PointerEventData& e) override;
  void OnPointerUp(const kt::PointerEventData& e) override;
};
