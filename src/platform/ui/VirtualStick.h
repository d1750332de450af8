#pragma once
#include "platform/input/Input.h"
#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"

namespace kt {

// A floating on-screen stick. Its rectangle is the area that listens (half the screen, say); where the
// thumb lands the base appears, the knob follows the thumb, and a thumb that drifts past the rim drags the
// base along so the stick never goes dead. The deflection, shaped by a small dead zone and a smooth curve,
// feeds its stick's named axes in Input the moment the pointer moves. Released, it reads (0, 0) and the
// base returns to its resting place.
class VirtualStick : public Behaviour<VirtualStick, UiElement> {
 public:
  Stick stick = Stick::Push;
  float radius = 110.0f;   // knob travel from the centre to the rim, canvas units
  float deadZone = 0.08f;  // share of the radius that reads as zero
  float curve = 0.5f;      // 0: linear; up to 1: finer near the centre (the rim still reads 1)
  float sensitivity = 1.0f;  // the shaped deflection times this, up to full
  glm::vec2 restPosition{0.0f};  // the base's centre while untouched, from the area's bottom left
  // Parts the widget does without when they are left unset.
  Link<GameObject> base{this, "base", kOptionalLink};  // child drawn at the base (anchored at the area's bottom left)
  Link<GameObject> knob{this, "knob", kOptionalLink};  // child drawn under the thumb
  glm::vec4 idleTint{1.0f, 1.0f, 1.0f, 0.45f};

  const glm::vec2& value() const { return value_; }
  bool held() const { return pointer_ >= 0; }
  // The response for a deflection measured in radii.
  static glm::vec2 Shape(const glm::vec2& deflection, float deadZone, float curve);

  bool HandlesPointer() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { Release(); }
  void OnLayout() override;

 private:
  void Follow(const glm::vec2& areaPoint);
  void Release();
  int pointer_ = -1;
  glm::vec2 center_{0.0f};  // area coordinates
  glm::vec2 thumb_{0.0f};
  glm::vec2 value_{0.0f};
};

}  // namespace kt
