#include "park/FreeGround.h"

#include <cmath>

namespace free_ground {

namespace {

bool Fits(const glm::vec2& at, const Rect& footprint, std::span<const Rect> taken, const Rect& ground) {
  const Rect placed{footprint.min + at - kGap, footprint.max + at + kGap};
  if (placed.min.x < ground.min.x || placed.min.y < ground.min.y || placed.max.x > ground.max.x ||
      placed.max.y > ground.max.y)
    return false;
  for (const Rect& other : taken)
    if (placed.Overlaps(other)) return false;
  return true;
}

}  // namespace

std::optional<glm::vec2> NearestFreeSpot(const glm::vec2& aim, const Rect& footprint, std::span<const Rect> taken,
                                         const Rect& ground, const glm::vec2& eye, const glm::vec2& ahead) {
  // Rings of candidates around the aim, nearest first; each ring's candidates a step apart along it.
  for (float radius = 0.0f; radius <= kFarthest; radius += kStep) {
    const int count = radius == 0.0f ? 1 : static_cast<int>(std::ceil(2.0f * 3.14159265f * radius / kStep));
    std::optional<glm::vec2> best;
    float bestOffLine = 0.0f;
    for (int i = 0; i < count; ++i) {
      const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
      const glm::vec2 at = aim + radius * glm::vec2(std::cos(a), std::sin(a));
      const glm::vec2 seen = at - eye;
      if (glm::dot(seen, ahead) <= 0.0f || !Fits(at, footprint, taken, ground)) continue;
      // Of a ring's free spots, the one nearest the middle of the view.
      const float offLine = std::abs(seen.x * ahead.y - seen.y * ahead.x);
      if (!best || offLine < bestOffLine) {
        best = at;
        bestOffLine = offLine;
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace free_ground
