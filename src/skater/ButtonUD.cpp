#include "skater/ButtonUD.h"

void ButtonUD::OnPointerDown(const kt::PointerEventData& e) {
  if (isPressed()) return;  // a second finger on a held button is not a new press
  kt::Button::OnPointerDown(e);
  posDown = e.position;
  if (ActBtnDown) ActBtnDown();
}

void ButtonUD::OnPointerUp(const kt::PointerEventData& e) {
  if (!isPressed()) return;
  kt::Button::OnPointerUp(e);
  if (isPressed()) return;  // another finger's release; the press goes on
  DistanceDrag = e.position - posDown;
  if (ActBtnUp) ActBtnUp();
}
