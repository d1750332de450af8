#pragma once
#include "platform/ui/UiElement.h"
#include "platform/scene/Event.h"

// Relays a pointer's press, release and arrival over it to events the scene configures.
class GameButton : public kt::Behaviour<GameButton, kt::UiElement> {
 public:
  kt::Event<> onPointerDown;
  kt::Event<> onPointerUp;
  kt::Event<> onPointerEnter;

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const kt::PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const kt::PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerEnter(const kt::PointerEventData&) override { onPointerEnter.Invoke(); }
};
