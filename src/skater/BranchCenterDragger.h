#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"

// A knob dragged out from its place and let go: a throw of a fair length (strictly between 90 and 270
// canvas units) chooses one of five actions by its direction, from straight up (return) through the
// sides to straight down (coffin). It always springs back.
class BranchCenterDragger : public kt::Behaviour<BranchCenterDragger, kt::UiElement> {
 public:
  static constexpr float kMinThrow = 90.0f;
  static constexpr float kMaxThrow = 270.0f;

  glm::vec2 defaultPosition{0.0f};  // the anchored position it springs back to
  kt::Link<kt::RectTransform> rect{this, "rect"};
  std::function<void()> ActDragUpReturn;  // thrown up to 22.5° from straight up
  std::function<void()> ActDragUpNose;    // up to 67.5°
  std::function<void()> ActDragUpRun;     // up to 112.5° (sideways)
  std::function<void()> ActDragUpManual;  // up to 157.5°
  std::function<void()> ActDragUpCoffin;  // up to 180° (straight down)

  void Awake() override;
  bool HandlesPointer() const override { return true; }
  bool WantsDrag() const override { return true; }
  void OnDrag(const kt::PointerEventData& e) override;
  void OnPointerUp(const kt::PointerEventData& e) override;

  // The action a throw to `offset` (from the knob's place) chooses, or null for none.
  const std::function<void()>* ActionFor(const glm::vec2& offset) const;
};
