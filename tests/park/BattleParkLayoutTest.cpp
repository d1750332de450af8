// The battle park's ground plan, worked out from the jib catalogue: no two jibs standing on the ground cut
// into each other, and no launch kicker walls in a pit against a deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/JibCatalogueTable.h"
#include "core/BattlePark.h"
#include "park/ParkDocument.h"
#include "park/VectorText.h"

namespace {

constexpr int kBaseBlock = 2;
constexpr float kTolerance = 0.01f;  // metres: pieces that only touch do not overlap

// A rectangle on the ground, its corners in the park's frame (x, z), in order round it.
using Quad = std::array<glm::vec2, 4>;

// A jib standing on the ground: where, turned how far (degrees about the vertical) and scaled how much.
struct Pose {
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
  glm::vec2 scale{1.0f};  // across x and along z
};

glm::vec2 ToPark(const Pose& pose, glm::vec2 local) {
  const float r = glm::radians(pose.yaw), c = std::cos(r), s = std::sin(r);
  const glm::vec2 p = local * pose.scale;
  return pose.at + glm::vec2(p.x * c + p.y * s, -p.x * s + p.y * c);
}

// The rectangle x0..x1, z0..z1 of a jib's own frame, placed as the jib is.
Quad Place(const Pose& pose, float x0, float z0, float x1, float z1) {
  return {ToPark(pose, {x0, z0}), ToPark(pose, {x1, z0}), ToPark(pose, {x1, z1}), ToPark(pose, {x0, z1})};
}

// Whether two rectangles share more than a sliver of ground (separating axes).
bool Overlap(const Quad& a, const Quad& b) {
  for (const Quad* q : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 edge = (*q)[(i + 1) % 4] - (*q)[i];
      const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
      float amin = 1e9f, amax = -1e9f, bmin = 1e9f, bmax = -1e9f;
      for (const glm::vec2& p : a) amin = std::min(amin, glm::dot(p, axis)), amax = std::max(amax, glm::dot(p, axis));
      for (const glm::vec2& p : b) bmin = std::min(bmin, glm::dot(p, axis)), bmax = std::max(bmax, glm::dot(p, axis));
      if (std::min(amax, bmax) - std::max(amin, bmin) <= kTolerance) return false;
    }
  return true;
}

bool Inside(const Quad& inner, const Quad& outer) {
  for (const glm::vec2& p : inner)
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 edge = outer[(i + 1) % 4] - outer[i], to = p - outer[i];
      if (edge.x * to.y - edge.y * to.x < -kTolerance * glm::length(edge)) return false;  // corners run anticlockwise
    }
  return true;
}

// The rectangle grown by `by` on every side.
Quad Grown(Quad q, float by) {
  const Quad at = q;
  for (int i = 0; i < 4; ++i)
    q[i] += (glm::normalize(at[i] - at[(i + 1) % 4]) + glm::normalize(at[i] - at[(i + 3) % 4])) * by;
  return q;
}

// A launch kicker has nothing under the stretch behind its lip; its hip lacks the corner square where the
// stretches of its two halves meet, at the base block's corner.
bool EmptyBehind(const JibType& t) {
  const bool kickerHip = t.family == JibFamily::Corner && t.of == JibFamily::Kicker;
  return t.behind > 0.0f && (t.family == JibFamily::Kicker || kickerHip);
}

struct Plan {
  int deployId = 0;
  int type = 0;
  std::vector<Quad> solid;
  std::vector<Quad> empty;  // ground the jib's back walls in: the stretch behind a launch kicker's lip
};

void AddPlan(int id, const Pose& pose, Plan& plan) {
  const JibType* t = FindJibType(id);
  ASSERT_NE(t, nullptr) << id;
  if (t->family == JibFamily::Section) {
    for (const JibSectionPart& part : JibSectionLayout(id)) {
      if (part.position.y != 0.0f) continue;  // on top of another piece
      Pose piece;
      piece.at = ToPark(pose, {part.position.x, part.position.z});
      piece.yaw = pose.yaw + part.yaw;
      piece.scale = pose.scale * glm::vec2(part.scale.x, part.scale.z);
      AddPlan(part.id, piece, plan);
    }
    return;
  }
  const float hx = t->dims.x * 0.5f, hz = t->dims.z * 0.5f, lip = hz - t->behind;
  if (!EmptyBehind(*t)) {
    plan.solid.push_back(Place(pose, -hx, -hz, hx, hz));
  } else if (t->family == JibFamily::Kicker) {
    plan.solid.push_back(Place(pose, -hx, -hz, hx, lip));
    plan.empty.push_back(Place(pose, -hx, lip, hx, hz));
  } else {  // the base block's corner at +z and +x (-x when mirrored)
    const float side = t->mirrored ? -1.0f : 1.0f, inner = side * (hx - t->behind);
    plan.solid.push_back(Place(pose, std::min(inner, -side * hx), -hz, std::max(inner, -side * hx), hz));
    plan.solid.push_back(Place(pose, std::min(inner, side * hx), -hz, std::max(inner, side * hx), lip));
    plan.empty.push_back(Place(pose, std::min(inner, side * hx), lip, std::max(inner, side * hx), hz));
  }
}

// Every jib standing level on the ground; rails on the decks and ledges laid down the banks rest on others.
std::vector<Plan> GroundPlans() {
  const ParkDocumentReading reading = ReadParkDocument(BattleParkDocument());
  EXPECT_TRUE(reading.ok()) << reading.error;
  std::vector<Plan> plans;
  for (const JJ& e : reading.document.parkInfo) {
    const glm::vec3 p = *strToVec(e.c), r = *strToVec(e.d), s = *strToVec(e.e);
    if (p.y != 0.0f || r.x != 0.0f) continue;
    Plan plan{e.b, e.a, {}, {}};
    AddPlan(e.a, Pose{{p.x, p.z}, r.y, {s.x, s.z}}, plan);
    plans.push_back(plan);
  }
  return plans;
}

TEST(BattleParkLayout, NoTwoJibsOnTheGroundCutIntoEachOther) {
  const std::vector<Plan> plans = GroundPlans();
  ASSERT_GT(plans.size(), 40u);
  for (size_t i = 0; i < plans.size(); ++i)
    for (size_t j = i + 1; j < plans.size(); ++j)
      for (const Quad& a : plans[i].solid)
        for (const Quad& b : plans[j].solid)
          EXPECT_FALSE(Overlap(a, b)) << "jib " << plans[i].deployId << " (type " << plans[i].type << ") and jib "
                                      << plans[j].deployId << " (type " << plans[j].type << ")";
}

// The stretch behind a launch kicker's lip is either the top of a deck (the lip on the deck's edge) or open
// ground no other jib comes near: set against a wall, it is a pit a rider cannot ride out of.
TEST(BattleParkLayout, NoKickerWallsInAPit) {
  const std::vector<Plan> plans = GroundPlans();
  std::set<int> overDecks;
  for (const Plan& kicker : plans)
    for (const Quad& gap : kicker.empty) {
      SCOPED_TRACE("jib " + std::to_string(kicker.deployId));
      const auto onDeck = std::any_of(plans.begin(), plans.end(), [&](const Plan& p) {
        return p.type == kBaseBlock && Inside(gap, p.solid.front());
      });
      if (onDeck) {
        overDecks.insert(kicker.deployId);
        continue;
      }
      for (const Plan& other : plans)
        for (const Quad& q : other.solid)
          EXPECT_FALSE(&other != &kicker && Overlap(Grown(gap, 0.5f), q)) << "walled in by jib " << other.deployId;
    }
  // The east deck's two kickers and three hips stand against it.
  EXPECT_EQ(overDecks, (std::set<int>{23, 26, 29, 30, 31}));
}

}  // namespace
