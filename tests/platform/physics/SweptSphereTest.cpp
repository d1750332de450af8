/*
 * Checks sphere sweeps against balls, capsules, boxes and triangles in two independent ways. The
 * first test runs a table of sweeps whose outcome, distance and normal can be worked out by hand;
 * the second compares random sweeps with a slow walk along the same path that uses only
 * point-to-shape distances. Both wrap each sweep call in a function of the same signature, so one
 * loop serves all shapes and checks the returned Touch before it reads the contact.
 */
#include "platform/physics/SweptSphere.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace kt::physics {
namespace {

const glm::vec3 kDown(0.0f, -1.0f, 0.0f);

// The direction is normalized here, so length and contact distance are both in scene units and the
// table may pass any non-zero vector. A radius of 0 makes the sweep a ray.
SphereSweep Sweep(const glm::vec3& origin, const glm::vec3& dir, float length, float radius) {
  return {origin, glm::normalize(dir), length, radius};
}

// The distance is how far the sphere's centre travels before touching, and the normal points from
// the shape towards the sphere. Both are compared for Touch::Hit alone, so the other rows fill
// them with zeros.
struct Case {
  const char* what;
  std::function<Touch(const SphereSweep&, SweepContact&)> shape;
  SphereSweep sweep;
  Touch touch;
  float distance;
  glm::vec3 normal;
};

TEST(SweptSphereTest, TouchesPrimitivesWhereTheyAre) {
  // Contact comes when the centres are the two radii apart: from y = 5 a sphere of 0.5 stops at 1
  // + 0.5, after 3.5. A start at y = 1.2 is already nearer than 1.5, hence Inside.
  const auto ball = [](const SphereSweep& s, SweepContact& c) { return SweepBall(s, {0, 0, 0}, 1.0f, c); };
  // The end points are the centres of the caps, so the solid reaches x = 2.5. A sphere of 0.25
  // coming from x = 5 touches with its centre at 2.75, after 2.25.
  const auto capsule = [](const SphereSweep& s, SweepContact& c) {
    return SweepCapsule(s, {-2, 0, 0}, {2, 0, 0}, 0.5f, c);
  };
  // The vector holds half extents: the top face lies at y = 0.5, so a ray from y = 5 travels 4.5.
  // Past a corner the rounding counts in both directions: 0.4 beyond in x and in z is about 0.57
  // away, more than the radius of 0.5, so that sweep misses.
  const auto box = [](const SphereSweep& s, SweepContact& c) { return SweepBox(s, {1, 0.5f, 2}, c); };
  // A right triangle in the plane y = 0, solid from both sides; the normal faces whichever side
  // the sphere came from. Beside the edge x = 0 at x = -0.3, a radius of 0.5 touches at height
  // sqrt(0.25 - 0.09) = 0.4, so the drop from y = 3 is 2.6.
  const auto triangle = [](const SphereSweep& s, SweepContact& c) {
    return SweepTriangle(s, {0, 0, 0}, {4, 0, 0}, {0, 0, 4}, c);
  };
  const Case cases[] = {
      {"ray onto a ball", ball, Sweep({0, 5, 0}, kDown, 10, 0), Touch::Hit, 4.0f, {0, 1, 0}},
      {"sphere onto a ball", ball, Sweep({0, 5, 0}, kDown, 10, 0.5f), Touch::Hit, 3.5f, {0, 1, 0}},
      {"too short", ball, Sweep({0, 5, 0}, kDown, 3, 0.5f), Touch::Miss, 0, {}},
      {"passing by", ball, Sweep({1.6f, 5, 0}, kDown, 10, 0.5f), Touch::Miss, 0, {}},
      {"moving away", ball, Sweep({0, 5, 0}, -kDown, 10, 0.5f), Touch::Miss, 0, {}},
      {"starting in a ball", ball, Sweep({0, 1.2f, 0}, kDown, 10, 0.5f), Touch::Inside, 0, {}},
      {"onto a capsule's side", capsule, Sweep({1, 5, 0}, kDown, 10, 0.25f), Touch::Hit, 4.25f, {0, 1, 0}},
      {"onto a capsule's cap", capsule, Sweep({5, 0, 0}, {-1, 0, 0}, 10, 0.25f), Touch::Hit, 2.25f, {1, 0, 0}},
      {"along a capsule's axis, beside it", capsule, Sweep({5, 0.8f, 0}, {-1, 0, 0}, 10, 0.25f), Touch::Miss, 0, {}},
      {"starting in a capsule", capsule, Sweep({-1.5f, 0.6f, 0}, kDown, 10, 0.25f), Touch::Inside, 0, {}},
      {"ray onto a box face", box, Sweep({0.9f, 5, 1.9f}, kDown, 10, 0), Touch::Hit, 4.5f, {0, 1, 0}},
      {"ray beside a box", box, Sweep({1.05f, 5, 0}, kDown, 10, 0), Touch::Miss, 0, {}},
      {"ray starting in a box", box, Sweep({0, 0.2f, 0}, kDown, 10, 0), Touch::Inside, 0, {}},
      {"sphere onto a box face", box, Sweep({0, 0, 5}, {0, 0, -1}, 10, 0.5f), Touch::Hit, 2.5f, {0, 0, 1}},
      // Past the edge of the top face, the sphere meets the rounded edge: lower than the face's level.
      {"sphere onto a box edge", box, Sweep({1.3f, 5, 0}, kDown, 10, 0.5f), Touch::Hit, 4.1f, {0.6f, 0.8f, 0}},
      {"sphere past a box corner", box, Sweep({1.4f, 5, 2.4f}, kDown, 10, 0.5f), Touch::Miss, 0, {}},
      {"sphere onto a triangle", triangle, Sweep({1, 3, 1}, kDown, 10, 0.5f), Touch::Hit, 2.5f, {0, 1, 0}},
      {"from below too", triangle, Sweep({1, -3, 1}, -kDown, 10, 0.5f), Touch::Hit, 2.5f, {0, -1, 0}},
      {"onto a triangle's edge", triangle, Sweep({-0.3f, 3, 1}, kDown, 10, 0.5f), Touch::Hit, 2.6f, {-0.6f, 0.8f, 0}},
      {"ray beside a triangle", triangle, Sweep({3, 3, 3}, kDown, 10, 0), Touch::Miss, 0, {}},
      {"starting on a triangle", triangle, Sweep({1, 0.2f, 1}, kDown, 10, 0.5f), Touch::Inside, 0, {}},
      {"sliding past a triangle's plane", triangle, Sweep({1, 0.6f, -5}, {0, 0, 1}, 10, 0.5f), Touch::Miss, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SweepContact contact;
    // A wrong outcome ends the whole test, because distance and normal would mean nothing after
    // it.
    ASSERT_EQ(c.shape(c.sweep, contact), c.touch);
    if (c.touch != Touch::Hit) continue;
    EXPECT_NEAR(contact.distance, c.distance, 1e-4f);
    EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);
  }
}

// The closed forms against a plain walk along the path in millimetre steps, for many random sweeps: a touch
// lies where the walk first comes within a hair of the shape and never clearly inside before; a miss never
// goes clearly inside.
TEST(SweptSphereTest, AgreesWithWalkingThePath) {
  // Pairs a shape's distance function with the sweep under test. Both must describe the same
  // geometry, so a changed size has to be changed in both.
  struct Shape {
    const char* what;
    std::function<float(const glm::vec3&)> distance;  // from a point to the shape, below 0 inside a solid
    std::function<Touch(const SphereSweep&, SweepContact&)> sweep;
  };
  // The capsule runs from a to b and the triangle uses all three points, which is why those
  // lambdas capture by reference.
  const glm::vec3 a(-1, 0, 0), b(1.5f, 0.5f, 0), c(0, 0.3f, 2);
  // Projects p onto the line and clamps the fraction to 0..1, so points beyond an end measure to
  // that end. The end points must differ, since the squared length is a divisor.
  const auto toSegment = [](const glm::vec3& p, const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 along = to - from;
    return glm::length(p - (from + along * std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f)));
  };
  const Shape shapes[] = {
      {"ball", [](const glm::vec3& p) { return glm::length(p) - 1.0f; },
       [](const SphereSweep& s, SweepContact& k) { return SweepBall(s, glm::vec3(0), 1.0f, k); }},
      {"box",
       [](const glm::vec3& p) {
         // q is how far p lies beyond each pair of faces. Outside, the positive parts give the
         // distance: (1.3, 0.7, 0) gives 0.3 and 0.4, so 0.5. Inside, all are negative and the
         // largest is the nearest face: the centre gives -0.3.
         const glm::vec3 q = glm::abs(p) - glm::vec3(1, 0.3f, 2);
         return glm::length(glm::max(q, glm::vec3(0))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
       },
       [](const SphereSweep& s, SweepContact& k) { return SweepBox(s, {1, 0.3f, 2}, k); }},
      {"capsule", [&](const glm::vec3& p) { return toSegment(p, a, b) - 0.4f; },
       [&](const SphereSweep& s, SweepContact& k) { return SweepCapsule(s, a, b, 0.4f, k); }},
      {"triangle",
       [&](const glm::vec3& p) {
         // Straight down onto the plane where that lands within the triangle, else to the nearest edge.
         const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
         const glm::vec3 q = p - n * glm::dot(p - a, n);
         // The normal comes from the same winding as the edges, so a point within the triangle is
         // on the non-negative side of all three.
         const bool within = glm::dot(glm::cross(b - a, q - a), n) >= 0 && glm::dot(glm::cross(c - b, q - b), n) >= 0 &&
                             glm::dot(glm::cross(a - c, q - c), n) >= 0;
         if (within) return std::abs(glm::dot(p - a, n));
         return std::min({toSegment(p, a, b), toSegment(p, b, c), toSegment(p, c, a)});
       },
       [&](const SphereSweep& s, SweepContact& k) { return SweepTriangle(s, a, b, c, k); }},
  };
  // The fixed seed repeats the same sweeps on every run with the same library, so the n printed on
  // failure finds the case again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    int hits = 0;
    for (int n = 0; n < 300; ++n) {
      const glm::vec3 from(4 * unit(random), 4 * unit(random), 4 * unit(random));
      const glm::vec3 to = glm::vec3(unit(random), unit(random), unit(random)) * 1.5f;
      const float length = glm::length(to - from) * 1.2f;
      // The path overshoots its target by a fifth. Every third sweep is a ray; the others have
      // radii from 0.1 to 1.1.
      const SphereSweep s{from, glm::normalize(to - from), length, n % 3 == 0 ? 0.0f : 0.1f + 0.5f * (unit(random) + 1)};
      SweepContact contact;
      const Touch touch = shape.sweep(s, contact);
      const float hair = 1e-3f;
      // -1 marks an event the walk has not met, since 0 is a real answer: the very start.
      float touching = -1.0f, clearlyIn = -1.0f;
      for (float t = 0.0f; t <= length && clearlyIn < 0.0f; t += 1e-3f) {
        const float d = shape.distance(s.origin + s.dir * t) - s.radius;
        if (d <= hair && touching < 0.0f) touching = t;
        if (d <= -hair) clearlyIn = t;
      }
      if (touch == Touch::Miss) {
        EXPECT_LT(clearlyIn, 0.0f) << n;
        continue;
      }
      if (touch == Touch::Inside) {
        // The walk's first sample is at exactly 0, so an exact comparison is right here.
        EXPECT_EQ(touching, 0.0f) << n;
        continue;
      }
      EXPECT_NE(clearlyIn, 0.0f) << n << " starts inside";
      ASSERT_GE(touching, 0.0f) << n << " never comes near";
      // Only an upper bound: on a grazing approach the walk is within a hair of the shape well
      // before the true contact.
      EXPECT_LE(touching, contact.distance + 2e-3f) << n;
      // A sweep that merely grazes the shape may touch without ever going clearly inside.
      if (clearlyIn >= 0.0f) {
        EXPECT_GE(clearlyIn, contact.distance - 2e-3f) << n;
      }
      EXPECT_NEAR(shape.distance(s.origin + s.dir * contact.distance), s.radius, 1e-3f) << n;
      ++hits;
    }
    // Without this the loop could pass on misses alone and prove little about distances.
    EXPECT_GT(hits, 30) << "the random sweeps should meet the shape often";
  }
}

}  // namespace
}  // namespace kt::physics
