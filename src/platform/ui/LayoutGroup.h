#pragma once
#include "platform/ui/UiElement.h"

namespace kt {

// Places its active children in cells: rows from the top (vertical) or columns from the left (horizontal),
// `cellsPerLine` to a line, and sizes itself along that direction to hold them (the content of a scroll
// list). Inactive children take no cell.
class LayoutGroup : public Behaviour<LayoutGroup, UiElement> {
 public:
  enum class Axis { Vertical, Horizontal };
  Axis axis = Axis::Vertical;
  // 0 across the direction: the cells share the group's width (vertical) or height (horizontal).
  glm::vec2 cellSize{0.0f, 120.0f};
  glm::vec2 spacing{16.0f, 16.0f};
  glm::vec4 padding{0.0f};  // left, right, top, bottom
  int cellsPerLine = 1;
  bool fitContent = true;

  void OnLayout() override;
};

}  // namespace kt
