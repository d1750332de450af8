#pragma once
#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"
#include "platform/scene/Event.h"

namespace kt {

// A horizontal slider: pressing or dragging along its rectangle sets the value.
class Slider : public Behaviour<Slider, UiElement> {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;
  // Parts the widget does without when they are left unset.
  Link<GameObject> fill{this, "fill", kOptionalLink};  // stretched from the left end to the value
  Link<GameObject> handle{this, "handle", kOptionalLink};  // centred on the value

  float value() const { return value_; }
  float normalizedValue() const;
  // Sets the value (clamped, rounded for whole numbers); listeners hear of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  bool HandlesPointer() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override { FollowPointer(e); }
  void OnDrag(const PointerEventData& e) override { FollowPointer(e); }
  void OnLayout() override;

 private:
  void FollowPointer(const PointerEventData& e);
  float Clean(float value) const;
  float value_ = 0.0f;
};

}  // namespace kt
