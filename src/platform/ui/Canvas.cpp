/*
 * Works out how many window pixels make one canvas unit and derives the canvas size from it;
 * enabling and disabling enter the canvas in the scene's UiSystem and take it out.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace kt {

float Canvas::ScaleFor(const glm::vec2& screen, const glm::vec2& reference, Match match, float widthOrHeight) {
  // A window of zero pixels counts as one, so the logarithms below stay finite.
  const glm::vec2 ratio = glm::max(screen, glm::vec2(1.0f)) / reference;
  if (match == Match::Expand) return std::min(ratio.x, ratio.y);
  // Blend in log space so that a half-way match treats doubling and halving alike.
  const float t = glm::clamp(widthOrHeight, 0.0f, 1.0f);
  return std::exp(std::log(ratio.x) * (1.0f - t) + std::log(ratio.y) * t);
}

void Canvas::Resize(const glm::vec2& pixels) {
  screen_ = pixels;
  scale_ = ScaleFor(pixels, referenceResolution, match, matchWidthOrHeight);
  size_ = glm::max(pixels, glm::vec2(1.0f)) / scale_;
}

void Canvas::OnEnable() { scene().System<UiSystem>().AddCanvas(*this); }

void Canvas::OnDisable() { scene().System<UiSystem>().RemoveCanvas(*this); }

}  // namespace kt
