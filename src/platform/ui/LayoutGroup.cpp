/*
 * Counts the active children that have a RectTransform, sizes the group to hold their lines, then
 * writes anchors, position and size into each one. `along` and `across` index the vectors, so the
 * same formulas serve both axes.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace kt {

void LayoutGroup::OnLayout() {
  RectTransform& own = rectTransform();
  const GameObject& self = gameObject();
  int count = 0;
  for (const auto& child : self.children())
    if (child->activeSelf() && child->GetComponent<RectTransform>()) ++count;
  const int perLine = std::max(cellsPerLine, 1);
  // Rounds up: 7 children at 3 per line need 3 lines.
  const int lines = (count + perLine - 1) / perLine;
  const bool vertical = axis == Axis::Vertical;
  const int along = vertical ? 1 : 0, across = vertical ? 0 : 1;
  const glm::vec2 pad0(padding.x, padding.z), pad1(padding.y, padding.w);  // left/top, right/bottom

  if (fitContent) {
    const float needed = pad0[along] + pad1[along] + static_cast<float>(lines) * cellSize[along] +
                         static_cast<float>(std::max(lines - 1, 0)) * spacing[along];
    vertical ? own.SetHeight(needed) : own.SetWidth(needed);
    // SetHeight and SetWidth change only sizeDelta; rect(), read below, follows after this.
    own.Refresh();
  }
  glm::vec2 cell = cellSize;
  if (cell[across] <= 0.0f) {
    const float room = own.rect().size()[across] - pad0[across] - pad1[across];
    // Three cells sharing 632 units with a spacing of 16 get 200 each; too little room gives 0,
    // not a negative size.
    cell[across] = std::max((room - static_cast<float>(perLine - 1) * spacing[across]) / static_cast<float>(perLine), 0.0f);
  }
  int index = 0;
  for (const auto& child : self.children()) {
    RectTransform* r = child->GetComponent<RectTransform>();
    if (!child->activeSelf() || !r) continue;
    const int line = index / perLine, slot = index % perLine;
    glm::vec2 step;
    step[along] = static_cast<float>(line);
    step[across] = static_cast<float>(slot);
    const glm::vec2 offset = pad0 + step * (cell + spacing);
    // Cells hang from the group's top-left corner.
    r->anchorMin = r->anchorMax = r->pivot = glm::vec2(0.0f, 1.0f);
    // Offsets grow downwards but y points up, hence the minus.
    r->anchoredPosition = glm::vec2(offset.x, -offset.y);
    r->sizeDelta = cell;
    ++index;
  }
}

}  // namespace kt
