/*
 * Builds the solids that jibs are made of and writes them into a JibShape. A JibProfile is drawn
 * as a chain of (z, y) points, which AddExtrusion sweeps across x and AddRevolution turns about a
 * vertical axis, both closing the open ends with side faces down to the base. Blocks, bars,
 * copings and rails are put together from beams and round bars, and the grindable ones also record
 * their grind line. Drawing and collision are separate choices throughout: a round bar is only
 * drawn, so the rails add solid posts and feet beside it.
 */
#include "content/JibSolids.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

constexpr float kArcStepDegrees = 2.5f;  // transitions: at most this much bend per segment
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// A flat quad whose winding is chosen so that it faces `outward`.
void AddFacingQuad(JibShape& shape, JibSlot slot, const JibExtrudeOptions& o, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                   glm::vec3 d, const glm::vec3& outward) {
  // Swapping b and d walks the same outline the other way round, so callers need only list the
  // corners in order, in either direction.
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, d);
  if (o.draw) shape.AddFlatQuad(slot, a, b, c, d);
  if (o.solid) shape.AddSolidQuad(a, b, c, d);
}

// Unit normals of a profile's segments in (z, y): the side the open air is on.
std::vector<glm::vec2> SegmentNormals(const JibProfile& p) {
  std::vector<glm::vec2> normals;
  for (size_t i = 0; i + 1 < p.points.size(); ++i) {
    const glm::vec2 t = p.points[i + 1] - p.points[i];
    const float len = glm::length(t);
    // The direction (dz, dy) is turned a quarter to the left: a flat run towards +z gets (0, 1),
    // straight up, and a riser gets (-1, 0), facing the run-up. A segment too short to have a
    // direction gets a zero normal instead of being left out, so that indices still match the
    // segments.
    normals.push_back(len > 1e-6f ? glm::vec2(-t.y, t.x) / len : glm::vec2(0.0f));
  }
  return normals;
}

// The shading normal at one end of segment k: shared with the neighbour across a gentle joint.
glm::vec2 JointNormal(const std::vector<glm::vec2>& n, size_t k, bool atEnd, float cosSmooth) {
  // For k = 0 at the start this wraps round, but the next line returns before it is used as an
  // index.
  const size_t other = atEnd ? k + 1 : k - 1;
  if ((atEnd && k + 1 >= n.size()) || (!atEnd && k == 0)) return n[k];
  if (glm::dot(n[k], n[other]) < cosSmooth || n[other] == glm::vec2(0.0f)) return n[k];
  // The sum is the same seen from either segment, so both give their shared joint one normal and
  // the crease disappears.
  return glm::normalize(n[k] + n[other]);
}

// Gives two unit vectors square to the unit vector d, with cross(u, v) = d; AddBar's windings rely
// on that handedness. The helper axis changes for steep d because the cross product with up would
// shrink to nothing.
void Basis(const glm::vec3& d, glm::vec3& u, glm::vec3& v) {
  const glm::vec3 helper = std::abs(d.y) < 0.9f ? kUp : glm::vec3(1, 0, 0);
  u = glm::normalize(glm::cross(helper, d));
  v = glm::cross(d, u);
}

// A box from a to b with cross-section size.x across (horizontal) and size.y along `up`, centred on the line.
void AddBeam(JibShape& shape, const glm::vec3& a, const glm::vec3& b, const glm::vec2& size, JibSlot slot,
             bool draw, bool solid) {
  // The ends must differ, or there is no direction to normalise.
  const glm::vec3 d = glm::normalize(b - a);
  glm::vec3 across = glm::cross(kUp, d);
  // A vertical beam has no horizontal side direction of its own, so x is used; size.x then lies
  // along x and size.y along z.
  across = glm::dot(across, across) < 1e-6f ? glm::vec3(1, 0, 0) : glm::normalize(across);
  const glm::vec3 up = glm::cross(d, across);
  const glm::vec3 hx = across * (size.x * 0.5f), hy = up * (size.y * 0.5f);
  auto corner = [&](const glm::vec3& end, float sx, float sy) { return end + hx * sx + hy * sy; };
  const glm::vec3 a00 = corner(a, -1, -1), a10 = corner(a, 1, -1), a11 = corner(a, 1, 1), a01 = corner(a, -1, 1);
  const glm::vec3 b00 = corner(b, -1, -1), b10 = corner(b, 1, -1), b11 = corner(b, 1, 1), b01 = corner(b, -1, 1);
  JibExtrudeOptions o;
  o.draw = draw;
  o.solid = solid;
  AddFacingQuad(shape, slot, o, a01, a11, b11, b01, up);
  AddFacingQuad(shape, slot, o, a00, b00, b10, a10, -up);
  AddFacingQuad(shape, slot, o, a10, b10, b11, a11, across);
  AddFacingQuad(shape, slot, o, a00, a01, b01, b00, -across);
  AddFacingQuad(shape, slot, o, b00, b01, b11, b10, d);
  AddFacingQuad(shape, slot, o, a00, a10, a11, a01, -d);
}

}  // namespace

JibProfile& JibProfile::MoveTo(float z, float y) {
  // Discards earlier points, so a profile can be started afresh.
  points.assign(1, glm::vec2(z, y));
  return *this;
}

JibProfile& JibProfile::LineTo(float z, float y) {
  points.emplace_back(z, y);
  return *this;
}

JibProfile& JibProfile::TransitionUp(float run, float height) {
  const glm::vec2 start = last();
  // A run shorter than the height cannot be one arc: a quarter circle of radius `run`, then a wall.
  const bool vert = run < height;
  // The arc leaves the start level and passes through (run, height), which fixes its radius. With
  // run 2 and height 1 the radius is 2.5 and the sweep asin(0.8), about 53.1 degrees, drawn in 22
  // segments. `height` must be above zero, as it is the divisor.
  const float radius = vert ? run : (run * run + height * height) / (2.0f * height);
  // The clamp keeps rounding from pushing the ratio past 1, where asin has no answer.
  const float sweep = vert ? glm::half_pi<float>() : std::asin(std::clamp(run / radius, 0.0f, 1.0f));
  const int n = std::max(2, static_cast<int>(std::ceil(glm::degrees(sweep) / kArcStepDegrees)));
  for (int i = 1; i <= n; ++i) {
    const float phi = sweep * static_cast<float>(i) / static_cast<float>(n);
    LineTo(start.x + radius * std::sin(phi), start.y + radius * (1.0f - std::cos(phi)));
  }
  if (vert) LineTo(start.x + run, start.y + height);
  points.back() = start + glm::vec2(run, height);  // exact end despite rounding
  return *this;
}

JibProfile& JibProfile::TransitionDown(float run, float height) {
  const glm::vec2 start = last();
  JibProfile up;
  up.MoveTo(0.0f, 0.0f).TransitionUp(run, height);
  // Walks the rising curve backwards and mirrors it, so a steep drop starts with the wall and ends
  // level. The curve's last point is skipped because it falls on `start`, which is already in the
  // profile.
  for (size_t k = up.points.size() - 1; k-- > 0;) {
    const glm::vec2& q = up.points[k];
    LineTo(start.x + run - q.x, start.y + q.y - height);
  }
  return *this;
}

JibProfile& JibProfile::StepsUp(int count, float run, float height) {
  const glm::vec2 start = last();
  for (int i = 1; i <= count; ++i) {
    const float x = start.x + run * static_cast<float>(i) / static_cast<float>(count);
    // Each step is a tread at the old height, then a riser. Four steps over run 1.2 and height 0.6
    // begin (0.3, 0), (0.3, 0.15) and end on the top riser at (1.2, 0.6), so a landing has to be
    // added by the caller.
    LineTo(x, start.y + height * static_cast<float>(i - 1) / static_cast<float>(count));
    LineTo(x, start.y + height * static_cast<float>(i) / static_cast<float>(count));
  }
  return *this;
}

JibProfile& JibProfile::Bump(float run, float height) {
  const glm::vec2 start = last();
  constexpr int n = 24;
  for (int i = 1; i <= n; ++i) {
    const float s = static_cast<float>(i) / n;
    // A raised cosine: level at both ends, half the height a quarter of the way along, and the
    // full height at the middle, which point 12 of 24 hits.
    LineTo(start.x + run * s, start.y + height * 0.5f * (1.0f - std::cos(glm::two_pi<float>() * s)));
  }
  return *this;
}

void AddExtrusion(JibShape& shape, const JibProfile& profile, JibSpan low, JibSpan high,
                  const JibExtrudeOptions& o) {
  const auto& pts = profile.points;
  const std::vector<glm::vec2> normals = SegmentNormals(profile);
  const float cosSmooth = std::cos(glm::radians(o.smoothDegrees));
  // Length travelled along the drawn profile, used as the second texture coordinate so that the
  // pattern does not stretch on slopes. Skipped ground segments do not advance it.
  float arc = 0.0f;
  for (size_t k = 0; k + 1 < pts.size(); ++k) {
    const glm::vec2 p = pts[k], q = pts[k + 1];
    const float len = glm::length(q - p);
    if (len < 1e-6f) continue;
    if (p.y <= 1e-4f && q.y <= 1e-4f) continue;  // on the ground: the ground itself is the surface
    const float x0p = low.At(p.x), x1p = high.At(p.x), x0q = low.At(q.x), x1q = high.At(q.x);
    const glm::vec3 A0(x0p, p.y, p.x), A1(x1p, p.y, p.x), B0(x0q, q.y, q.x), B1(x1q, q.y, q.x);
    if (o.draw) {
      const glm::vec2 na = JointNormal(normals, k, false, cosSmooth), nb = JointNormal(normals, k, true, cosSmooth);
      const glm::vec3 nA(0.0f, na.y, na.x), nB(0.0f, nb.y, nb.x);
      const uint32_t a0 = shape.AddVertex(o.top, A0, nA, {A0.x, arc});
      const uint32_t a1 = shape.AddVertex(o.top, A1, nA, {A1.x, arc});
      const uint32_t b1 = shape.AddVertex(o.top, B1, nB, {B1.x, arc + len});
      const uint32_t b0 = shape.AddVertex(o.top, B0, nB, {B0.x, arc + len});
      // Where the two sides meet in a point, one of the two triangles has no area and is left out;
      // the other still closes the surface.
      if (glm::length(B0 - B1) > 1e-6f) shape.AddTriangle(o.top, a0, b0, b1);
      if (glm::length(A0 - A1) > 1e-6f) shape.AddTriangle(o.top, a0, b1, a1);
    }
    if (o.solid) shape.AddSolidQuad(A0, B0, B1, A1);
    arc += len;
    // Side faces under the segment, down to the ground.
    if (q.x - p.x > 1e-6f && (p.y > 0.0f || q.y > 0.0f)) {
      if (o.capHigh)
        AddFacingQuad(shape, o.side, o, glm::vec3(x1p, 0, p.x), glm::vec3(x1q, 0, q.x), B1, A1, {1, 0, 0});
      if (o.capLow)
        AddFacingQuad(shape, o.side, o, glm::vec3(x0p, 0, p.x), glm::vec3(x0q, 0, q.x), B0, A0, {-1, 0, 0});
    }
  }
}

// Here a profile point is (radius, height) about `center`, and angles are radians from +x towards
// +z. a1 must be greater than a0: the windings and the end faces both count on the angle growing.
void AddRevolution(JibShape& shape, const JibProfile& profile, const glm::vec3& center, float a0, float a1,
                   int segments, const JibExtrudeOptions& o) {
  const auto& pts = profile.points;
  const std::vector<glm::vec2> normals = SegmentNormals(profile);
  const float cosSmooth = std::cos(glm::radians(o.smoothDegrees));
  auto radial = [&](float a) { return glm::vec3(std::cos(a), 0.0f, std::sin(a)); };
  auto at = [&](const glm::vec2& rp, float a) { return center + radial(a) * rp.x + glm::vec3(0, rp.y, 0); };
  for (size_t k = 0; k + 1 < pts.size(); ++k) {
    const glm::vec2 p = pts[k], q = pts[k + 1];
    if (glm::length(q - p) < 1e-6f) continue;
    const glm::vec2 na = JointNormal(normals, k, false, cosSmooth), nb = JointNormal(normals, k, true, cosSmooth);
    for (int j = 0; j < segments; ++j) {
      const float t0 = glm::mix(a0, a1, static_cast<float>(j) / segments);
      const float t1 = glm::mix(a0, a1, static_cast<float>(j + 1) / segments);
      const glm::vec3 A = at(p, t0), B = at(q, t0), C = at(q, t1), D = at(p, t1);
      if (o.draw) {
        // Profile normals are (radial, up) pairs.
        auto normal = [&](const glm::vec2& n, float t) { return radial(t) * n.x + kUp * n.y; };
        const uint32_t ia = shape.AddVertex(o.top, A, normal(na, t0), {A.x, A.z});
        const uint32_t ib = shape.AddVertex(o.top, B, normal(nb, t0), {B.x, B.z});
        const uint32_t ic = shape.AddVertex(o.top, C, normal(nb, t1), {C.x, C.z});
        const uint32_t id = shape.AddVertex(o.top, D, normal(na, t1), {D.x, D.z});
        // On the axis the radius is zero and both corners of that edge coincide, so the quad
        // shrinks to a single triangle.
        if (glm::length(D - A) > 1e-6f) shape.AddTriangle(o.top, ia, id, ic);
        if (glm::length(C - B) > 1e-6f) shape.AddTriangle(o.top, ia, ic, ib);
      }
      if (o.solid) shape.AddSolidQuad(A, D, C, B);
    }
    // A full circle closes on itself and has no ends to cover.
    const bool fullTurn = std::abs(a1 - a0) >= glm::two_pi<float>() - 1e-4f;
    if (!fullTurn && q.x - p.x > 1e-6f && (p.y > 0.0f || q.y > 0.0f)) {
      const glm::vec3 tangent0(-std::sin(a0), 0, std::cos(a0)), tangent1(-std::sin(a1), 0, std::cos(a1));
      // The tangents point towards growing angles, so the first end faces against its tangent and
      // the last end along it.
      if (o.capLow)
        AddFacingQuad(shape, o.side, o, at({p.x, 0}, a0), at({q.x, 0}, a0), at(q, a0), at(p, a0), -tangent0);
      if (o.capHigh)
        AddFacingQuad(shape, o.side, o, at({p.x, 0}, a1), at({q.x, 0}, a1), at(q, a1), at(p, a1), tangent1);
    }
  }
}

void AddBlock(JibShape& shape, const glm::vec3& center, const glm::vec3& size, JibSlot slot, bool solid) {
  const float hz = size.z * 0.5f;
  // Along z a beam's cross-section falls on x and y, so `size` maps straight onto the three axes.
  // size.z must not be zero.
  AddBeam(shape, center - glm::vec3(0, 0, hz), center + glm::vec3(0, 0, hz), {size.x, size.y}, slot, true, solid);
}

void AddBar(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float radius, JibSlot slot, int sides) {
  const float length = glm::length(b - a);
  if (length < 1e-6f) return;
  const glm::vec3 d = (b - a) / length;
  glm::vec3 u, v;
  Basis(d, u, v);
  const float circumference = glm::two_pi<float>() * radius;
  for (int k = 0; k < sides; ++k) {
    const float f0 = static_cast<float>(k) / sides, f1 = static_cast<float>(k + 1) / sides;
    const glm::vec3 r0 = u * std::cos(glm::two_pi<float>() * f0) + v * std::sin(glm::two_pi<float>() * f0);
    const glm::vec3 r1 = u * std::cos(glm::two_pi<float>() * f1) + v * std::sin(glm::two_pi<float>() * f1);
    // Normals point away from the axis rather than square to each flat side, so neighbouring sides
    // agree at their shared edge and the bar looks round.
    const uint32_t a0 = shape.AddVertex(slot, a + r0 * radius, r0, {f0 * circumference, 0});
    const uint32_t a1 = shape.AddVertex(slot, a + r1 * radius, r1, {f1 * circumference, 0});
    const uint32_t b1 = shape.AddVertex(slot, b + r1 * radius, r1, {f1 * circumference, length});
    const uint32_t b0 = shape.AddVertex(slot, b + r0 * radius, r0, {f0 * circumference, length});
    shape.AddTriangle(slot, a0, a1, b1);
    shape.AddTriangle(slot, a0, b1, b0);
    // The end discs need vertices of their own, since their normals run along the bar.
    const uint32_t cb = shape.AddVertex(slot, b, d, {0, 0});
    const uint32_t cb0 = shape.AddVertex(slot, b + r0 * radius, d, {0, 0});
    const uint32_t cb1 = shape.AddVertex(slot, b + r1 * radius, d, {0, 0});
    shape.AddTriangle(slot, cb, cb0, cb1);
    const uint32_t ca = shape.AddVertex(slot, a, -d, {0, 0});
    const uint32_t ca0 = shape.AddVertex(slot, a + r0 * radius, -d, {0, 0});
    const uint32_t ca1 = shape.AddVertex(slot, a + r1 * radius, -d, {0, 0});
    // The order is reversed compared with the other end, because this disc faces back along -d.
    shape.AddTriangle(slot, ca, ca1, ca0);
  }
}

void AddSolidBeam(JibShape& shape, const glm::vec3& a, const glm::vec3& b, const glm::vec2& size) {
  // Nothing is drawn here, so the slot passed has no effect.
  AddBeam(shape, a, b, size, JibSlot::Body, false, true);
}

void AddPipeCoping(JibShape& shape, const glm::vec3& a, const glm::vec3& b, JibGrind kind) {
  constexpr float r = 0.045f;
  // The bar hangs one radius below the line, which puts its top exactly at the height where the
  // board slides.
  const glm::vec3 down(0.0f, -r, 0.0f);
  AddBar(shape, a + down, b + down, r, JibSlot::Coping, 12);
  shape.AddGrind({a, b, kind, {2 * r, 2 * r}});
}

void AddEdgeCoping(JibShape& shape, const glm::vec3& a, const glm::vec3& b, const glm::vec3& outward,
                   JibGrind kind) {
  // An angle iron sitting just proud of the top face and the side face of the edge.
  constexpr float leg = 0.09f, thick = 0.008f;
  const glm::vec3 o = glm::normalize(outward);
  // The top strip reaches from 0.082 inside the edge to 0.008 outside it, far enough to cover the
  // top of the side strip; the side strip likewise runs from 0.008 above the edge to 0.082 below.
  const glm::vec3 topShift = -o * (leg * 0.5f - thick) + kUp * (thick * 0.5f);
  const glm::vec3 sideShift = o * (thick * 0.5f) - kUp * (leg * 0.5f - thick);
  AddBeam(shape, a + topShift, b + topShift, {leg, thick}, JibSlot::Coping, true, false);
  AddBeam(shape, a + sideShift, b + sideShift, {thick, leg}, JibSlot::Coping, true, false);
  // The grind line is raised by the strip's thickness to lie on the metal, not on the block
  // beneath it.
  shape.AddGrind({a + kUp * thick, b + kUp * thick, kind, {leg, leg}});
}

namespace {

// The posts under a rail from a to b: about every 2.5 m, 0.3 m in from each end, at least two. Each post
// stands on the ground below the rail's line lowered by `drop`.
template <class Post>
void ForEachPost(const glm::vec3& a, const glm::vec3& b, const glm::vec3& drop, Post post) {
  const float length = glm::length(b - a);
  // A 6 m rail gives ceil(5.4 / 2.5) + 1 = 4 posts, 1.8 m apart. The minimum of two also keeps the
  // division by posts - 1 below from being by zero.
  const int posts = std::max(2, static_cast<int>(std::ceil((length - 0.6f) / 2.5f)) + 1);
  for (int i = 0; i < posts; ++i) {
    const float t = glm::mix(0.3f, length - 0.3f, static_cast<float>(i) / (posts - 1)) / length;
    const glm::vec3 top = glm::mix(a, b, t) + drop;
    post(glm::vec3(top.x, 0.0f, top.z), top);
  }
}

}  // namespace

void AddPostRail(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float barRadius, JibGrind kind,
                 JibSlot barSlot) {
  const glm::vec3 down(0.0f, -barRadius, 0.0f);
  AddBar(shape, a + down, b + down, barRadius, barSlot, 14);
  shape.AddGrind({a, b, kind, {2 * barRadius, 2 * barRadius}});
  // Twice the radius is the whole thickness of the bar, so on a level rail the posts end at its
  // underside.
  ForEachPost(a, b, down * 2.0f, [&](const glm::vec3& foot, const glm::vec3& top) {
    AddBar(shape, foot, top, 0.035f, JibSlot::Steel, 10);
    // AddBar leaves no collision behind; this square beam is as wide as the post's diameter.
    AddSolidBeam(shape, foot, top, {0.07f, 0.07f});
    // Raised by half its thickness, the foot plate rests on the ground instead of sinking into it.
    AddBlock(shape, foot + glm::vec3(0, 0.01f, 0), {0.22f, 0.02f, 0.22f}, JibSlot::Dark, true);
  });
}

void AddFlatBar(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float width, JibGrind kind) {
  const glm::vec3 down(0.0f, -width * 0.5f, 0.0f);
  AddBeam(shape, a + down, b + down, {width, width}, JibSlot::Steel, true, false);
  shape.AddGrind({a, b, kind, {width, width}});
  ForEachPost(a, b, down * 2.0f, [&](const glm::vec3& foot, const glm::vec3& top) {
    // The foot is at height zero, so top.y is the post's full height and the midpoint its centre.
    AddBlock(shape, (foot + top) * 0.5f, {0.06f, top.y, 0.06f}, JibSlot::Steel, true);
    AddBlock(shape, foot + glm::vec3(0, 0.01f, 0), {0.24f, 0.02f, 0.24f}, JibSlot::Dark, true);
  });
}

// `away` must be a unit vector along x or z, in either direction, because the plates are boxes
// lined up with the axes.
void AddStepPlates(JibShape& shape, const glm::vec3& top, const glm::vec3& away, float width) {
  constexpr float kRise = 0.3f, kTread = 0.4f;
  const int steps = std::max(1, static_cast<int>(std::ceil(top.y / kRise)));
  const float rise = top.y / steps;
  const glm::vec3 a = glm::abs(away);
  const glm::vec3 across = glm::vec3(1.0f) - a - kUp;  // the horizontal axis the steps are wide along
  // Starts one rise below `top` and stops one rise above the ground. At top.y = 1 there are 4
  // rises of 0.25, giving plates 0.75, 0.5 and 0.25 high, centred 0.2, 0.6 and 1.0 m out. A top of
  // 0.3 or less gets none.
  for (int k = 1; k < steps; ++k) {
    const float h = top.y - k * rise;
    // Half of h as the centre's height makes each plate reach down to the ground, leaving no gap
    // beneath.
    const glm::vec3 center = glm::vec3(top.x, 0.0f, top.z) + away * (kTread * (k - 0.5f)) + kUp * (h * 0.5f);
    shape.AddStepPlate({center, a * kTread + across * width + kUp * h});
  }
}
