#pragma once
#include <string>

#include "platform/ui/TextLayout.h"
#include "platform/ui/UiElement.h"

namespace kt {

enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// A text in the game's font, aligned inside its rectangle, white with a thin dark outline unless told
// otherwise. Set the fields directly; the layout follows on the next measurement or frame.
class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 40.0f;  // canvas units
  TextAlign alignment = TextAlign::MiddleCenter;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
  float outlineWidth = 2.0f;  // canvas units; 0 for none
  bool wrap = false;          // break lines to fit the rectangle's width
  float lineSpacing = 1.0f;

  // The size the text needs on one line per "\n" (no wrapping), in canvas units.
  float preferredWidth();
  // The height the text needs at the rectangle's width (wrapped if `wrap`).
  float preferredHeight();
  // Where a caret before byte offset `at` stands: the bottom of its line (canvas units) and the line height.
  glm::vec3 CaretAt(size_t at);

  void OnLayout() override { Layout(); }
  void Draw(UiBatch& batch) override;

 private:
  const TextLayout& Layout();
  glm::vec2 LineOrigin(const TextLayout& layout, uint32_t line);

  TextLayout layout_;
  std::string laidOutText_;
  float laidOutSize_ = -1.0f, laidOutSpacing_ = -1.0f, laidOutWrapWidth_ = -1.0f;
  float unwrappedWidth_ = 0.0f;
};

}  // namespace kt
