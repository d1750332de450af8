#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {

// The root of one UI tree. Screens are laid out on a reference canvas of 1920 x 1080 units that is scaled to
// the window: with `Expand` (the default) the whole reference area always fits and the canvas grows along
// the window's longer side (2520 x 1080 units on a 21:9 phone, 1920 x 1440 on a 4:3 tablet); with
// `WidthOrHeight` the scale follows the window's width (0), its height (1) or a blend between them.
// Canvases draw in ascending `sortOrder`; a dialog canvas with a higher order covers the screens below.
class Canvas : public Behaviour<Canvas> {
 public:
  enum class Match { Expand, WidthOrHeight };

  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  Match match = Match::Expand;
  float matchWidthOrHeight = 1.0f;
  int sortOrder = 0;

  // Pixels per canvas unit for the current window.
  float scaleFactor() const { return scale_; }
  // The canvas in canvas units, and the window in pixels.
  const glm::vec2& size() const { return size_; }
  const glm::vec2& screenSize() const { return screen_; }
  // Window width over height.
  float aspect() const { return screen_.y > 0.0f ? screen_.x / screen_.y : 1.0f; }
  glm::vec2 ScreenToCanvas(const glm::vec2& pixels) const { return pixels / scale_; }
  glm::vec2 CanvasToScreen(const glm::vec2& units) const { return units * scale_; }

  // Fits the canvas to a window of `pixels` (done by the UI system every frame).
  void Resize(const glm::vec2& pixels);
  static float ScaleFor(const glm::vec2& screen, const glm::vec2& reference, Match match, float widthOrHeight);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1.0f;
  glm::vec2 size_{1920.0f, 1080.0f};
  glm::vec2 screen_{1920.0f, 1080.0f};
};

}  // namespace kt
