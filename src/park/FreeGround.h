#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <span>

// Where the park editor puts a new jib: on the nearest free ground to where the design camera looks, in
// front of the camera, never overlapping another jib. Rectangles are on the ground plane (x, z), metres.
namespace free_ground {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Room kept between two jibs, and how far from the aim the search goes, in steps of kStep.
inline constexpr float kGap = 0.5f;
inline constexpr float kStep = 2.0f;
inline constexpr float kFarthest = 80.0f;

// The position (x, z) nearest to `aim` at which a jib whose ground footprint is `footprint` (relative to
// its position) lies inside `ground`, clear of every rectangle of `taken` by kGap, and in front of a camera
// at `eye` looking along `ahead`; none within kFarthest.
std::optional<glm::vec2> NearestFreeSpot(const glm::vec2& aim, const Rect& footprint, std::span<const Rect> taken,
                                         const Rect& ground, const glm::vec2& eye, const glm::vec2& ahead);

}  // namespace free_ground
