// Where a new jib goes: the nearest free ground to where the design camera looks, in front of it.
#include "park/FreeGround.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using free_ground::Rect;

TEST(FreeGround, ANewJibGoesOnTheNearestFreeGroundInFrontOfTheCamera) {
  const Rect ground{{-100.0f, -100.0f}, {100.0f, 100.0f}};
  const Rect kicker{{-1.0f, -1.5f}, {1.0f, 1.5f}};  // around its position
  const Rect platform{{-6.0f, -6.0f}, {6.0f, 6.0f}};  // the centre block the camera looks at
  const glm::vec2 eye{0.0f, -40.0f}, ahead{0.0f, 1.0f};
  struct Case {
    const char* what;
    glm::vec2 aim;
    std::vector<Rect> taken;
    bool found;
  };
  const Case cases[] = {
      {"open ground: where the camera looks", {10.0f, 10.0f}, {}, true},
      {"the centre platform: next to it", {0.0f, 0.0f}, {platform}, true},
      {"beside two jibs", {0.0f, 0.0f}, {platform, {{6.0f, -6.0f}, {20.0f, 6.0f}}}, true},
      {"a park full of jibs", {0.0f, 0.0f}, {ground}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto spot = free_ground::NearestFreeSpot(c.aim, kicker, c.taken, ground, eye, ahead);
    ASSERT_EQ(spot.has_value(), c.found);
    if (!spot) continue;
    const Rect placed{kicker.min + *spot, kicker.max + *spot};
    for (const Rect& other : c.taken) EXPECT_FALSE(placed.Overlaps(other));
    EXPECT_GT(spot->y, eye.y);  // in front of the camera
    if (c.taken.empty()) {
      EXPECT_EQ(*spot, c.aim);
    }
    // Nearest: no free spot a whole step closer to the aim.
    EXPECT_LE(glm::distance(*spot, c.aim), 6.0f + 1.5f + free_ground::kGap + free_ground::kStep);
  }
  // The park's edge counts as taken: a jib aimed past it stays inside.
  const auto edge = free_ground::NearestFreeSpot({99.5f, 0.0f}, kicker, {}, ground, eye, ahead);
  ASSERT_TRUE(edge);
  EXPECT_LE(edge->x + kicker.max.x, ground.max.x);
}

}  // namespace
