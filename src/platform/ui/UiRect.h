/*
 * Holds the rectangle arithmetic shared by layout, hit tests and clipping.
 */
#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace kt {

// An axis-aligned rectangle, y up: in canvas units for layout, in pixels for drawing.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside here but not in Overlaps: rectangles that merely touch share border
  // points without overlapping.
  bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const UiRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  UiRect Intersect(const UiRect& o) const {
    UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
    // Without this, rectangles that do not meet would end up inverted: 0..10 with 20..30 gives
    // 20..20 instead of 20..10.
    r.max = glm::max(r.max, r.min);
    return r;
  }
  UiRect Scaled(float s) const { return {min * s, max * s}; }
  UiRect Translated(const glm::vec2& d) const { return {min + d, max + d}; }
  bool operator==(const UiRect&) const = default;
};

}  // namespace kt
