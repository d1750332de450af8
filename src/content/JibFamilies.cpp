// One generator per family of jib shapes; the catalogue's rows give their dimensions.
#include "content/JibFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/JibModelObject.h"
#include "content/JibSolids.h"
#include "platform/physics/BoxCollider.h"

namespace {

using F = JibFamily;
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kCopingRise = 0.03f;  // pipe coping stands this far proud of a deck
constexpr float kStairSlab = 0.02f;   // a flight of steps stands on a slab this thick

glm::mat3 Yaw(float degrees) { return glm::mat3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), kUp)); }
// Swaps x and z. This is a reflection in the plane x = z and not a turn, so it reverses the
// winding of triangles. BuildCorner uses it to make the second half of a hip from the first.
const glm::mat3 kSwapXZ(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0));
const glm::mat3 kMirrorX(glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));

struct Ramp {
  float front, lip, back, height;  // z of the front foot, the lip and the back; the lip's height
};
// Jib 8, 5 deep with a deck of 1, gives front -2.5, lip 1.5 and back 2.5. With no `behind` the lip
// and the back coincide. LipOf works out the same lip and must stay in step.
Ramp RampOf(const JibType& s) {
  return {-s.dims.z * 0.5f, s.dims.z * 0.5f - s.behind, s.dims.z * 0.5f, s.dims.y};
}

// The cross-section of a side piece (kicker, bank, quarter pipe, stairs), its run-up along +z.
JibProfile SideProfile(const JibType& s) {
  // The outline goes from the front foot over the riding surface down to the ground at the back;
  // the underside is left open.
  const Ramp r = RampOf(s);
  JibProfile p;
  p.MoveTo(r.front, 0.0f);
  switch (s.family) {
    case F::Kicker:
      // A kicker drops straight down at its lip, so `behind` stays empty ground: jib 17 is 8 deep
      // with its lip at z = 2, and the last 2 m hold nothing.
      return p.TransitionUp(r.lip - r.front, r.height).LineTo(r.lip, 0.0f);
    case F::Bank:
      p.LineTo(r.lip, r.height);
      break;
    case F::Stairs:  // on a low slab, so that the first tread is seen
      // The slab's thickness comes off the rise, so that slab and steps together reach the row's
      // height: 0.02 + 1.48 for jib 30.
      p.LineTo(r.front, kStairSlab).StepsUp(s.count, r.lip - r.front, r.height - kStairSlab);
      break;
    default:
      p.TransitionUp(r.lip - r.front, r.height);
      break;
  }
  if (r.back > r.lip) p.LineTo(r.back, r.height);
  return p.LineTo(r.back, 0.0f);
}

// What wheels feel on a flight of steps: a slope over the step noses, from the foot of the flight to its
// top, as on a bank. Rails laid down a flight stand above the noses as they do above a bank.
JibProfile StairSlope(const JibType& s) {
  const Ramp r = RampOf(s);
  JibProfile p;
  p.MoveTo(r.front, 0.0f).LineTo(r.lip, r.height);
  if (r.back > r.lip) p.LineTo(r.back, r.height);
  return p.LineTo(r.back, 0.0f);
}

// Centres the piece on x = 0. The side slot is set here whatever the caller's options say; the
// other options pass through.
void Extrude(JibShape& shape, const JibProfile& p, float width, const JibExtrudeOptions& o = {}) {
  JibExtrudeOptions opts = o;
  opts.side = JibSlot::Side;
  AddExtrusion(shape, p, -width * 0.5f, width * 0.5f, opts);
}

void LipCoping(JibShape& shape, float x0, float x1, float z, float height, JibGrind kind) {
  AddPipeCoping(shape, {x0, height + kCopingRise, z}, {x1, height + kCopingRise, z}, kind);
}

// Steps for riders on foot up the back of a deck high enough to need them, as wide as a stairway.
void DeckSteps(JibShape& shape, float height, float back, float away, float width) {
  // A height of exactly 1.2 still gets steps, as on jib 92; jib 72, 1 m high, gets none.
  if (height < 1.2f) return;
  AddStepPlates(shape, {0.0f, height, back}, {0.0f, 0.0f, away}, std::min(width, 1.2f));
}

void BuildKicker(JibShape& shape, const JibType& s) { Extrude(shape, SideProfile(s), s.dims.x); }

void BuildBank(JibShape& shape, const JibType& s) {
  Extrude(shape, SideProfile(s), s.dims.x);
  const Ramp r = RampOf(s);
  if (s.grind != JibGrind::None) LipCoping(shape, -s.dims.x * 0.5f, s.dims.x * 0.5f, r.lip, r.height, s.grind);
}

void BuildQuarterPipe(JibShape& shape, const JibType& s) {
  Extrude(shape, SideProfile(s), s.dims.x);
  const Ramp r = RampOf(s);
  LipCoping(shape, -s.dims.x * 0.5f, s.dims.x * 0.5f, r.lip, r.height, s.grind);
  // Jib 10 is 2.5 high but has no deck, so steps would have nothing to lead to.
  if (s.behind > 0.0f) DeckSteps(shape, r.height, r.back, 1.0f, s.dims.x);
}

// Builds the flight twice: the steps are drawn but not solid, and an undrawn slope over them
// carries the wheels. Both extrusions are needed, since the steps alone could be ridden through
// and the slope alone would not be seen.
void BuildStairs(JibShape& shape, const JibType& s) {
  JibExtrudeOptions drawn;
  drawn.solid = false;
  drawn.smoothDegrees = 1.0f;
  Extrude(shape, SideProfile(s), s.dims.x, drawn);
  JibExtrudeOptions slope;
  slope.draw = false;
  Extrude(shape, StairSlope(s), s.dims.x, slope);
  if (s.grind == JibGrind::None) return;
  const Ramp r = RampOf(s);
  // Jib 34 climbs 2.4 over a run of 8 in eight steps: tread 1, rise 0.3. Its rail goes from z =
  // -5, height 1.15, to z = 2, height 3.25, parallel to the slope. `count` is a divisor, so a row
  // with a handrail must set it.
  const float tread = (r.lip - r.front) / s.count, rise = r.height / s.count;
  constexpr float railHeight = 0.85f;
  // From the first step's nose to the top one.
  AddPostRail(shape, {0, rise + railHeight, r.front + tread}, {0, r.height + railHeight, r.lip}, 0.04f, s.grind);
}

// Corners: two halves of the side profile meeting on the diagonal (a hip), or the profile turned about
// the base block's corner (round). Canonically the base corner is at (+x, +z); mirrored corners meet the
// base on their -x side.
void BuildCorner(JibShape& shape, const JibType& s) {
  // The copy stands in for the side piece, so SideProfile and StairSlope give the corner the same
  // cross-section as its neighbours.
  JibType side = s;
  side.family = s.of;
  const Ramp r = RampOf(side);
  // Used for both directions: dims.x is not read, so a corner covers a square and its row has to
  // give equal width and depth.
  const float half = s.dims.z * 0.5f;
  const glm::mat3 base = s.mirrored ? kMirrorX : glm::mat3(1.0f);
  const bool coped = s.grind != JibGrind::None;
  if (s.corner == JibCornerShape::Hip) {
    // The first pass covers the half between the diagonal x = z and the edge x = `half`; the
    // second is its reflection across that diagonal. The pose multiplies from the right, so a half
    // is placed first and the mirroring comes after.
    for (const glm::mat3& halfPose : {glm::mat3(1.0f), kSwapXZ}) {
      shape.SetPose(base * halfPose, glm::vec3(0.0f));
      JibExtrudeOptions o;
      o.side = JibSlot::Side;
      o.capLow = false;  // the diagonal, where the two halves meet
      if (s.of == F::Stairs) {
        o.solid = false;
        o.smoothDegrees = 1.0f;
        AddExtrusion(shape, SideProfile(side), JibSpan{0, 1}, JibSpan{half, 0}, o);
        JibExtrudeOptions slope = o;
        slope.draw = false;
        slope.solid = true;
        AddExtrusion(shape, StairSlope(side), JibSpan{0, 1}, JibSpan{half, 0}, slope);
      } else {
        AddExtrusion(shape, SideProfile(side), JibSpan{0, 1}, JibSpan{half, 0}, o);
      }
      // Without a deck the two lips meet in the corner's top point: nothing to grind along.
      if (coped && half - r.lip > 0.2f) LipCoping(shape, r.lip, half, r.lip, r.height, s.grind);
    }
  } else {
    shape.SetPose(base, glm::vec3(0.0f));
    // Jib 12 has deck 1 and run 4. The profile below is measured outwards from the pivot: flat to
    // radius 1, then down to the ground at radius 5, the full width of the piece.
    const float deck = r.back - r.lip, run = r.lip - r.front;
    JibProfile p;
    p.MoveTo(0.0f, r.height).LineTo(deck, r.height);
    // Just the quarter pipe gets a curve here; another side family would come out as a straight
    // slope.
    if (s.of == F::QuarterPipe)
      p.TransitionDown(run, r.height);
    else
      p.LineTo(deck + run, 0.0f);
    JibExtrudeOptions o;
    o.side = JibSlot::Side;
    const glm::vec3 pivot(half, 0.0f, half);
    // From the -x direction to the -z direction as seen from the pivot, the quarter that lies
    // inside the piece's square.
    const float a0 = glm::pi<float>(), a1 = 1.5f * glm::pi<float>();
    AddRevolution(shape, p, pivot, a0, a1, 28, o);
    if (coped) {
      // Keeps the chords to about half a metre at most: a deck radius of 1 has an arc of 1.57, and
      // 1.57 / 0.5 = 3.14 rounds up to 4 chords.
      const int chords = std::max(2, static_cast<int>(std::ceil(glm::half_pi<float>() * deck / 0.5f)));
      for (int i = 0; i < chords; ++i) {
        const float t0 = glm::mix(a0, a1, float(i) / chords), t1 = glm::mix(a0, a1, float(i + 1) / chords);
        const glm::vec3 y(0.0f, r.height + kCopingRise, 0.0f);
        AddPipeCoping(shape, pivot + y + glm::vec3(std::cos(t0), 0, std::sin(t0)) * deck,
                      pivot + y + glm::vec3(std::cos(t1), 0, std::sin(t1)) * deck, s.grind);
      }
    }
  }
  // The pose stays on the shape until it is reset and would carry over to whatever is added next.
  shape.ResetPose();
}

void BuildPlatform(JibShape& shape, const JibType& s) {
  const float hw = s.dims.x * 0.5f, hd = s.dims.z * 0.5f, h = s.dims.y;
  const float low = s.low > 0.0f ? s.low : h;  // a hubba's top slopes up from `low` at the front
  JibProfile p;
  p.MoveTo(-hd, 0.0f).LineTo(-hd, low).LineTo(hd, h).LineTo(hd, 0.0f);
  Extrude(shape, p, s.dims.x);
  if (s.grind == JibGrind::None) return;
  AddEdgeCoping(shape, {hw, low, -hd}, {hw, h, hd}, {1, 0, 0}, s.grind);
  AddEdgeCoping(shape, {-hw, low, -hd}, {-hw, h, hd}, {-1, 0, 0}, s.grind);
  // A count below 4 copes just the two long sides. The back edge runs at `h` and the front one at
  // `low`, which differ on a sloped ledge such as jib 95.
  if (s.count >= 4) {
    AddEdgeCoping(shape, {-hw, h, hd}, {hw, h, hd}, {0, 0, 1}, s.grind);
    AddEdgeCoping(shape, {-hw, low, -hd}, {hw, low, -hd}, {0, 0, -1}, s.grind);
  }
}

void BuildRail(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y;
  const float radius = s.dims.x * 0.5f;
  const JibSlot bar = s.grind == JibGrind::Boost ? JibSlot::Coping : JibSlot::Steel;
  if (s.count == 2) {  // kinked: level, then down
    // Jib 93 stays at height 1 to the middle and then falls to 0.5 at the +z end. There is no
    // fallback to `h` as for a plain rail, so a kinked row without `low` would end on the ground.
    AddPostRail(shape, {0, h, -hd}, {0, h, 0}, radius, s.grind, bar);
    AddPostRail(shape, {0, h, 0}, {0, s.low, hd}, radius, s.grind, bar);
  } else {
    AddPostRail(shape, {0, s.low > 0.0f ? s.low : h, -hd}, {0, h, hd}, radius, s.grind, bar);
  }
}

void BuildFlatBar(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f;
  AddFlatBar(shape, {0, s.dims.y, -hd}, {0, s.dims.y, hd}, s.dims.x, s.grind);
}

void BuildPyramid(JibShape& shape, const JibType& s) {
  // Half of the depth and half of the flat top: 4 and 1.5 for jib 61. `half` must be larger than
  // `top`, or the banks have no run and the division for `foot` breaks down.
  const float h = s.dims.y, half = s.dims.z * 0.5f, top = s.behind * 0.5f;
  if (s.count == 2) {  // an A-frame: two banks back to back round a narrow top
    JibProfile p;
    p.MoveTo(-half, 0).LineTo(-top, h).LineTo(top, h).LineTo(half, 0);
    Extrude(shape, p, s.dims.x);
    return;
  }
  // Four banks, each cut along the diagonals, round a flat top.
  JibProfile side;
  side.MoveTo(-half, 0).LineTo(-top, h);
  JibExtrudeOptions o;
  o.capLow = o.capHigh = false;
  for (int k = 0; k < 4; ++k) {
    shape.SetPose(Yaw(90.0f * k), glm::vec3(0.0f));
    AddExtrusion(shape, side, JibSpan{0, 1}, JibSpan{0, -1}, o);
    if (s.grind == JibGrind::Edge) AddEdgeCoping(shape, {top, h, -top}, {-top, h, -top}, {0, 0, -1}, s.grind);
  }
  shape.ResetPose();
  const glm::vec3 a(-top, h, -top), b(-top, h, top), c(top, h, top), d(top, h, -top);
  // The four banks stop at the rim, so the top needs a face to draw and, separately, one to
  // collide with.
  shape.AddFlatQuad(JibSlot::Body, a, b, c, d);
  shape.AddSolidQuad(a, b, c, d);
  if (s.grind == JibGrind::Rail) {  // a rail up one bank, over the top and down the other
    constexpr float above = 0.45f, inset = 0.6f;
    // The bank's height 0.6 in from its foot, plus the clearance: for jib 61, 1.2 * 0.6 / 2.5 +
    // 0.45 = 0.738. This keeps the rail parallel to the bank.
    const float foot = h * inset / (half - top) + above;
    const glm::vec3 p0(0, foot, -half + inset), p1(0, h + above, -top), p2(0, h + above, top),
        p3(0, foot, half - inset);
    AddPostRail(shape, p0, p1, 0.04f, s.grind);
    AddPostRail(shape, p1, p2, 0.04f, s.grind);
    AddPostRail(shape, p2, p3, 0.04f, s.grind);
  }
}

void BuildHalfPipe(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y, deck = s.behind;
  // What both decks and the flat leave over, shared by the two transitions: jib 14 gives (9 - 2 -
  // 2) / 2 = 2.5. Decks and flat must add up to less than the depth, or the run turns negative.
  const float run = (s.dims.z - 2.0f * deck - s.flat) * 0.5f;
  JibProfile p;
  p.MoveTo(-hd, 0).LineTo(-hd, h).LineTo(-hd + deck, h).TransitionDown(run, h);
  p.LineTo(hd - deck - run, 0).TransitionUp(run, h).LineTo(hd, h).LineTo(hd, 0);
  Extrude(shape, p, s.dims.x);
  const float hw = s.dims.x * 0.5f;
  LipCoping(shape, -hw, hw, -hd + deck, h, s.grind);
  LipCoping(shape, -hw, hw, hd - deck, h, s.grind);
  DeckSteps(shape, h, hd, 1.0f, s.dims.x);
}

void BuildSpine(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y;
  // Half the width of the flat strip on top. The transitions stop 0.08 short of the middle on both
  // sides, and the one coping sits over the strip at z = 0.
  constexpr float ridge = 0.08f;
  JibProfile p;
  p.MoveTo(-hd, 0).TransitionUp(hd - ridge, h).LineTo(ridge, h).TransitionDown(hd - ridge, h);
  Extrude(shape, p, s.dims.x);
  LipCoping(shape, -s.dims.x * 0.5f, s.dims.x * 0.5f, 0.0f, h, s.grind);
}

void BuildWall(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y;
  constexpr float thickness = 0.5f;
  // The wall's thickness comes out of the depth: jib 19 keeps 1.4 - 0.5 = 0.9 for the curve.
  const float kick = s.dims.z - thickness;
  JibProfile p;
  p.MoveTo(-hd, 0).TransitionUp(kick, h).LineTo(hd, h).LineTo(hd, 0);
  Extrude(shape, p, s.dims.x);
  const float hw = s.dims.x * 0.5f;
  AddEdgeCoping(shape, {-hw, h, hd - thickness}, {hw, h, hd - thickness}, {0, 0, -1}, JibGrind::Edge);
}

void BuildHump(JibShape& shape, const JibType& s) {
  // A row without a count makes one bump; jib 97 splits its 4 m into two of 2 m.
  const int bumps = std::max(1, s.count);
  JibProfile p;
  p.MoveTo(-s.dims.z * 0.5f, 0);
  for (int i = 0; i < bumps; ++i) p.Bump(s.dims.z / bumps, s.dims.y);
  Extrude(shape, p, s.dims.x);
}

void BuildGap(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y;
  // For jib 42, 8 long, the kicker ends at z = -1, the gap at 0.5 and the landing's deck at 1, and
  // the slope runs down to 4. Kicker and landing are separate extrusions, which leaves the gap
  // open to the ground.
  const float kick = s.dims.z * 0.375f, gap = s.dims.z * 0.1875f, deck = 0.5f;
  JibProfile kicker;
  kicker.MoveTo(-hd, 0).TransitionUp(kick, h).LineTo(-hd + kick, 0);
  Extrude(shape, kicker, s.dims.x);
  const float landing = -hd + kick + gap;
  JibProfile down;
  down.MoveTo(landing, 0).LineTo(landing, h).LineTo(landing + deck, h).LineTo(hd, 0);
  Extrude(shape, down, s.dims.x);
  const float hw = s.dims.x * 0.5f;
  AddEdgeCoping(shape, {-hw, h, landing}, {hw, h, landing}, {0, 0, -1}, JibGrind::Edge);
}

// Roll-in tower, kicker, gap, landing and a quarter pipe to turn round in, along +z.
void BuildMegaRamp(JibShape& shape, const JibType& s) {
  // Lengths along z are written for 48 m and scaled by `u`, which is 1 for jib 56. The tower's
  // height comes straight from the row, while those of the kicker, landing and pipe scale with the
  // length.
  const float u = s.dims.z / 48.0f, hd = s.dims.z * 0.5f, h = s.dims.y, hw = s.dims.x * 0.5f;
  const float kickerHeight = 2.5f * u, landingHeight = 3.0f * u, pipeHeight = 3.0f * u;
  JibProfile launch;
  launch.MoveTo(-hd, 0).LineTo(-hd, h).LineTo(-hd + 3 * u, h).TransitionDown(11 * u, h);
  launch.LineTo(-hd + 20 * u, 0).TransitionUp(5 * u, kickerHeight).LineTo(-hd + 25 * u, 0);
  Extrude(shape, launch, s.dims.x);
  JibProfile land;
  // For jib 56 the landing starts at z = 8, 7 m after the kicker's lip at 1. Its slope ends at 18,
  // and the quarter pipe climbs from 21 to 24.
  land.MoveTo(-hd + 32 * u, 0).LineTo(-hd + 32 * u, landingHeight).LineTo(-hd + 34 * u, landingHeight);
  land.LineTo(-hd + 42 * u, 0).LineTo(-hd + 45 * u, 0).TransitionUp(3 * u, pipeHeight).LineTo(hd, 0);
  Extrude(shape, land, s.dims.x);
  LipCoping(shape, -hw, hw, -hd + 3 * u, h, JibGrind::Pipe);
  AddEdgeCoping(shape, {-hw, landingHeight, -hd + 32 * u}, {hw, landingHeight, -hd + 32 * u}, {0, 0, -1},
                JibGrind::Edge);
  LipCoping(shape, -hw, hw, hd, pipeHeight, JibGrind::Pipe);
  DeckSteps(shape, h, -hd, -1.0f, s.dims.x);
}

void BuildGate(JibShape& shape, const JibType& s) {
  shape.SetGroundShading(false);  // it glows all the way down
  const float radius = s.dims.x * 0.5f, h = s.dims.y;
  // Pad and rings share these options and take no collision, so a rider can roll in.
  JibExtrudeOptions drawn;
  drawn.solid = false;
  JibProfile pad;
  pad.MoveTo(0, 0.012f).LineTo(radius * 0.85f, 0.012f);
  AddRevolution(shape, pad, glm::vec3(0.0f), 0.0f, glm::two_pi<float>(), 40, drawn);
  // Glowing rings on the ground and overhead, and the column of light between them.
  auto ring = [&](float y0, float y1, float r0, float r1) {
    JibProfile p;
    // Returns to its start, so the ring has an underside as well, which shows on the one overhead.
    p.MoveTo(r0, y0).LineTo(r0, y1).LineTo(r1, y1).LineTo(r1, y0).LineTo(r0, y0);
    JibExtrudeOptions o = drawn;
    o.top = JibSlot::Coping;
    AddRevolution(shape, p, glm::vec3(0.0f), 0.0f, glm::two_pi<float>(), 40, o);
  };
  ring(0.0f, 0.03f, radius * 0.85f, radius);
  ring(h - 0.12f, h, radius * 0.85f, radius);
  AddBar(shape, {0, 0.03f, 0}, {0, h - 0.12f, 0}, radius * 0.8f, JibSlot::Light, 32);
}

// Writes a smooth band between two rows of points, its faces turned towards `inside` of each row pair.
void AddBand(JibShape& shape, JibSlot slot, const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b,
             const std::vector<glm::vec3>& normals) {
  // Needs `b` and `normals` to be at least as long as `a`. Fewer than two points add nothing, and
  // testing i + 1 avoids the wrap that size() - 1 would give on an empty row.
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    const uint32_t a0 = shape.AddVertex(slot, a[i], normals[i], {a[i].x, a[i].y + a[i].z});
    const uint32_t a1 = shape.AddVertex(slot, a[i + 1], normals[i + 1], {a[i + 1].x, a[i + 1].y + a[i + 1].z});
    const uint32_t b1 = shape.AddVertex(slot, b[i + 1], normals[i + 1], {b[i + 1].x, b[i + 1].y + b[i + 1].z});
    const uint32_t b0 = shape.AddVertex(slot, b[i], normals[i], {b[i].x, b[i].y + b[i].z});
    // Compares the quad's own facing with the wanted normals and picks the winding to match, so
    // callers may give the two rows in either order.
    const bool forward = glm::dot(glm::cross(a[i + 1] - a[i], b[i] - a[i]), normals[i] + normals[i + 1]) > 0.0f;
    if (forward) {
      shape.AddTriangle(slot, a0, a1, b1);
      shape.AddTriangle(slot, a0, b1, b0);
    } else {
      shape.AddTriangle(slot, a0, b1, a1);
      shape.AddTriangle(slot, a0, b0, b1);
    }
    shape.AddSolidQuad(a[i], a[i + 1], b[i + 1], b[i]);
  }
}

// A tube along z, its floor open in a narrow strip where it meets the ground.
void BuildFullPipe(JibShape& shape, const JibType& s) {
  const float r = s.dims.y * 0.5f - 0.2f, outer = r + 0.2f, hd = s.dims.z * 0.5f;
  // The angle left out on either side of the bottom. At jib 63's inner radius of 2.5 the strip is
  // about 0.52 wide, and its edges lie about 1.4 cm above the ground.
  const float gap = glm::radians(6.0f);
  constexpr int n = 72;
  std::vector<glm::vec3> inFront, inBack, outFront, outBack, inNormals, outNormals;
  for (int i = 0; i <= n; ++i) {
    const float phi = glm::mix(gap, glm::two_pi<float>() - gap, float(i) / n);
    const glm::vec3 dir(std::sin(phi), -std::cos(phi), 0.0f);
    const glm::vec3 axis(0.0f, r, 0.0f);
    inFront.push_back(axis + dir * r + glm::vec3(0, 0, -hd));
    inBack.push_back(axis + dir * r + glm::vec3(0, 0, hd));
    outFront.push_back(axis + dir * outer + glm::vec3(0, 0, -hd));
    outBack.push_back(axis + dir * outer + glm::vec3(0, 0, hd));
    inNormals.push_back(-dir);
    outNormals.push_back(dir);
  }
  AddBand(shape, JibSlot::Body, inFront, inBack, inNormals);
  AddBand(shape, JibSlot::Side, outFront, outBack, outNormals);
  AddBand(shape, JibSlot::Side, inFront, outFront, std::vector<glm::vec3>(n + 1, glm::vec3(0, 0, -1)));
  AddBand(shape, JibSlot::Side, inBack, outBack, std::vector<glm::vec3>(n + 1, glm::vec3(0, 0, 1)));
}

// A loop of track: in at x < 0 along +z, round, out at x > 0; a steel frame holds its top. Track laid on
// the ground leads in and out, to the ends of the jib's length.
void BuildLoop(JibShape& shape, const JibType& s) {
  const float r = (s.dims.y - 0.2f) * 0.5f, halfTrack = 1.5f, thickness = 0.15f, shift = 2.0f;
  const float hd = s.dims.z * 0.5f;
  constexpr float kLeadIn = 0.02f;  // thickness of the track on the ground
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec3 centre(side * shift, kLeadIn * 0.5f, side * hd * 0.5f);
    AddBlock(shape, centre, {2.0f * halfTrack, kLeadIn, hd}, JibSlot::Body);
  }
  constexpr int n = 120;
  std::vector<glm::vec3> topL, topR, underL, underR, normals, outward, left, right;
  for (int i = 0; i <= n; ++i) {
    const float t = glm::two_pi<float>() * float(i) / n;
    // The centre drifts from x = -2 to 2 over one turn, so the way out passes beside the way in,
    // with 4 - 3 = 1 m between the tracks. On jib 64, where r = 4, it is at z = 4 after a quarter
    // and at its top, 8.02 high, halfway.
    const glm::vec3 centre(glm::mix(-shift, shift, float(i) / n), kLeadIn + r - r * std::cos(t), r * std::sin(t));
    const glm::vec3 in(0.0f, std::cos(t), -std::sin(t));  // towards the loop's middle
    topL.push_back(centre - glm::vec3(halfTrack, 0, 0));
    topR.push_back(centre + glm::vec3(halfTrack, 0, 0));
    underL.push_back(topL.back() - in * thickness);
    underR.push_back(topR.back() - in * thickness);
    normals.push_back(in);
    outward.push_back(-in);
    left.emplace_back(-1, 0, 0);
    right.emplace_back(1, 0, 0);
  }
  AddBand(shape, JibSlot::Body, topL, topR, normals);
  AddBand(shape, JibSlot::Side, underL, underR, outward);
  AddBand(shape, JibSlot::Side, topL, underL, left);
  AddBand(shape, JibSlot::Side, topR, underR, right);
  // On jib 64 the posts stand at x = 4.1 on either side, clear of the track's edge at 3.5, and the
  // beam lies at 8.35, above the track's outer top at 8.17.
  const float frameX = halfTrack + shift + 0.6f, frameTop = 2 * r + 0.35f;
  for (float x : {-frameX, frameX}) {
    AddBar(shape, {x, 0, 0}, {x, frameTop, 0}, 0.08f, JibSlot::Steel);
    AddSolidBeam(shape, {x, 0, 0}, {x, frameTop, 0}, {0.16f, 0.16f});
  }
  AddBar(shape, {-frameX, frameTop, 0}, {frameX, frameTop, 0}, 0.08f, JibSlot::Steel);
  AddSolidBeam(shape, {-frameX, frameTop, 0}, {frameX, frameTop, 0}, {0.16f, 0.16f});
}

// A round bowl with a gap to roll in through (towards +z), coping all round its lip.
void BuildBowl(JibShape& shape, const JibType& s) {
  // Jib 65 has outer radius 7, lip 6 and flat 2, which leaves a curve 4 long and 2 high. The
  // profile's first coordinate is the distance from the bowl's centre.
  const float outer = s.dims.x * 0.5f, h = s.dims.y, lip = outer - s.behind;
  JibProfile p;
  p.MoveTo(s.flat, 0).TransitionUp(lip - s.flat, h).LineTo(outer, h).LineTo(outer, 0);
  const float opening = glm::radians(30.0f);
  // An angle of 90 degrees is +z. The sweep runs from 120 to 420 degrees, leaving 60 open round
  // +z; the coping below uses the same two angles and so stops at the opening.
  const float a0 = glm::half_pi<float>() + opening, a1 = glm::half_pi<float>() + glm::two_pi<float>() - opening;
  JibExtrudeOptions o;
  o.side = JibSlot::Side;
  AddRevolution(shape, p, glm::vec3(0.0f), a0, a1, 64, o);
  constexpr int chords = 30;
  for (int i = 0; i < chords; ++i) {
    const float t0 = glm::mix(a0, a1, float(i) / chords), t1 = glm::mix(a0, a1, float(i + 1) / chords);
    const glm::vec3 y(0, h + kCopingRise, 0);
    AddPipeCoping(shape, y + glm::vec3(std::cos(t0), 0, std::sin(t0)) * lip,
                  y + glm::vec3(std::cos(t1), 0, std::sin(t1)) * lip, s.grind);
  }
  AddStepPlates(shape, {0, h, -outer}, {0, 0, -1}, 1.0f);
}

void BuildBus(JibShape& shape, const JibType& s) {
  const float hw = s.dims.x * 0.5f, hd = s.dims.z * 0.5f, h = s.dims.y, floor = 0.45f;
  AddBlock(shape, {0, (floor + h) * 0.5f, 0}, {s.dims.x, h - floor, s.dims.z}, JibSlot::Body);
  // Stripe and windows are boxes slightly larger than the body where they show, here by 1 cm a
  // side, so their faces don't coincide with the body's. Their heights are fixed numbers that fit
  // the 2.9 m of jib 67 and don't follow dims.y.
  AddBlock(shape, {0, 1.3f, 0}, {s.dims.x + 0.02f, 0.12f, s.dims.z + 0.02f}, JibSlot::Accent, false);
  AddBlock(shape, {0, 2.15f, -0.4f}, {s.dims.x + 0.02f, 0.75f, s.dims.z - 1.6f}, JibSlot::Dark, false);
  AddBlock(shape, {0, 2.1f, 0}, {s.dims.x - 0.4f, 0.9f, s.dims.z + 0.02f}, JibSlot::Dark, false);
  for (float z : {-hd + 0.2f, hd - 0.2f}) AddBlock(shape, {0, 0.6f, z}, {s.dims.x + 0.1f, 0.25f, 0.5f}, JibSlot::Coping);
  for (float z : {-hd + 1.8f, hd - 1.8f}) {
    AddBar(shape, {-hw + 0.05f, floor, z}, {hw - 0.05f, floor, z}, floor, JibSlot::Dark, 16);
    AddSolidBeam(shape, {-hw + 0.05f, floor, z}, {hw - 0.05f, floor, z}, {2 * floor, 2 * floor});
  }
  AddEdgeCoping(shape, {hw, h, -hd}, {hw, h, hd}, {1, 0, 0}, s.grind);
  AddEdgeCoping(shape, {-hw, h, -hd}, {-hw, h, hd}, {-1, 0, 0}, s.grind);
}

void BuildContainer(JibShape& shape, const JibType& s) {
  const float hw = s.dims.x * 0.5f, hd = s.dims.z * 0.5f, h = s.dims.y;
  AddBlock(shape, {0, h * 0.5f, 0}, s.dims, JibSlot::Body);
  // Jib 68 gets 21 ribs a side, from z = -4.5 to 4.5.
  for (float z = -hd + 0.5f; z < hd - 0.3f; z += 0.45f)
    for (float x : {-hw - 0.015f, hw + 0.015f}) AddBlock(shape, {x, h * 0.5f, z}, {0.03f, h - 0.3f, 0.16f}, JibSlot::Side, false);
  for (float x : {-hw + 0.07f, hw - 0.07f})
    for (float z : {-hd + 0.07f, hd - 0.07f}) AddBlock(shape, {x, h * 0.5f, z}, {0.16f, h + 0.01f, 0.16f}, JibSlot::Coping, false);
  AddBlock(shape, {0, h * 0.5f, hd + 0.01f}, {s.dims.x - 0.3f, h - 0.3f, 0.02f}, JibSlot::Accent, false);
  AddEdgeCoping(shape, {hw, h, -hd}, {hw, h, hd}, {1, 0, 0}, s.grind);
  AddEdgeCoping(shape, {-hw, h, -hd}, {-hw, h, hd}, {-1, 0, 0}, s.grind);
}

// Wooden tops on concrete feet; their long edges grind.
void BuildBench(JibShape& shape, const JibType& s) {
  const float hw = s.dims.x * 0.5f, hd = s.dims.z * 0.5f, h = s.dims.y;
  constexpr float top = 0.06f;
  for (float z : {-hd + 0.5f, hd - 0.5f}) AddBlock(shape, {0, (h - top) * 0.5f, z}, {s.dims.x * 0.8f, h - top, 0.4f}, JibSlot::Body);
  AddBlock(shape, {0, h - top * 0.5f, 0}, {s.dims.x, top, s.dims.z}, JibSlot::Accent);
  for (float x : {-hw, hw}) shape.AddGrind({{x, h, -hd}, {x, h, hd}, s.grind, {0.06f, top}});
}

void BuildTable(JibShape& shape, const JibType& s) {
  const float hd = s.dims.z * 0.5f, h = s.dims.y, seat = 0.45f;
  constexpr float board = 0.06f, tableHalf = 0.5f;
  AddBlock(shape, {0, h - board * 0.5f, 0}, {2 * tableHalf, board, s.dims.z}, JibSlot::Accent);
  for (float x : {-0.75f, 0.75f}) AddBlock(shape, {x, seat - board * 0.5f, 0}, {0.3f, board, s.dims.z}, JibSlot::Accent);
  for (float z : {-hd + 0.4f, hd - 0.4f}) {
    AddBlock(shape, {0, (seat - board) * 0.5f, z}, {0.1f, seat - board, 0.1f}, JibSlot::Dark);
    // This crossbar carries the seats: its upper face is at 0.39, their underside. Its length is
    // dims.x, while the seats sit at fixed places reaching x = 0.9, so the two agree for a width
    // of 1.8.
    AddBlock(shape, {0, seat - board - 0.04f, z}, {s.dims.x, 0.08f, 0.1f}, JibSlot::Dark);
    for (float x : {-0.3f, 0.3f}) AddBlock(shape, {x, (h - board) * 0.5f, z}, {0.08f, h - board, 0.08f}, JibSlot::Dark);
  }
  for (float x : {-tableHalf, tableHalf}) shape.AddGrind({{x, h, -hd}, {x, h, hd}, s.grind, {0.06f, board}});
}

// A concrete road barrier, long along z, grinding along its narrow top.
void BuildBarrier(JibShape& shape, const JibType& s) {
  const float hx = s.dims.x * 0.5f, h = s.dims.y, hd = s.dims.z * 0.5f;
  JibProfile p;  // the cross-section across the barrier, extruded along z (the pose turns x into z)
  // Jib 90 is 0.3 wide to either side at the foot, 0.105 at height 0.3 and 0.075 at the top. The
  // lower heights are fixed, so a barrier must be taller than 0.3.
  p.MoveTo(-hx, 0).LineTo(-hx, 0.08f).LineTo(-hx * 0.35f, 0.3f).LineTo(-0.075f, h).LineTo(0.075f, h);
  p.LineTo(hx * 0.35f, 0.3f).LineTo(hx, 0.08f).LineTo(hx, 0);
  shape.SetPose(Yaw(90.0f), glm::vec3(0.0f));
  Extrude(shape, p, s.dims.z);
  // The grind line is given in the jib's own frame, with z along the barrier, so the turned pose
  // has to go first.
  shape.ResetPose();
  shape.AddGrind({{0, h, -hd}, {0, h, hd}, s.grind, {0.15f, 0.1f}});
}

JibTouch TouchOf(const JibType& s) {
  switch (s.family) {
    case F::Rail:
    case F::FlatBar:
    case F::Bench:
    case F::Barrier:
      return JibTouch::Child;
    case F::Platform:
      // A width of exactly 1.5 still counts as slim: the planter ledge, jib 89, is Child, while
      // the 2 m manual pad, jib 16, is None.
      return s.dims.x <= 1.5f ? JibTouch::Child : JibTouch::None;  // boxes and ledges, slim like rails
    case F::Gate:
    case F::Section:
      return JibTouch::Root;
    default:
      return JibTouch::None;
  }
}

void BuildShape(JibShape& shape, const JibType& s) {
  switch (s.family) {
    case F::Kicker: return BuildKicker(shape, s);
    case F::Bank: return BuildBank(shape, s);
    case F::QuarterPipe: return BuildQuarterPipe(shape, s);
    case F::Corner: return BuildCorner(shape, s);
    case F::Platform: return BuildPlatform(shape, s);
    case F::Rail: return BuildRail(shape, s);
    case F::FlatBar: return BuildFlatBar(shape, s);
    case F::Stairs: return BuildStairs(shape, s);
    case F::Pyramid: return BuildPyramid(shape, s);
    case F::HalfPipe: return BuildHalfPipe(shape, s);
    case F::Spine: return BuildSpine(shape, s);
    case F::Wall: return BuildWall(shape, s);
    case F::Hump: return BuildHump(shape, s);
    case F::Gap: return BuildGap(shape, s);
    case F::MegaRamp: return BuildMegaRamp(shape, s);
    case F::Gate: return BuildGate(shape, s);
    case F::FullPipe: return BuildFullPipe(shape, s);
    case F::Loop: return BuildLoop(shape, s);
    case F::Bowl: return BuildBowl(shape, s);
    case F::Bus: return BuildBus(shape, s);
    case F::Container: return BuildContainer(shape, s);
    case F::Bench: return BuildBench(shape, s);
    case F::Table: return BuildTable(shape, s);
    case F::Barrier: return BuildBarrier(shape, s);
    // A section has no shape of its own; its pieces are listed by JibSectionLayout.
    case F::Section: return;
  }
}

}  // namespace

std::string JibModelName(int id) {
  char name[16];
  std::snprintf(name, sizeof name, "jib_%03d", id);
  return name;
}

std::string JibModelPath(int id) {
  char path[24];
  std::snprintf(path, sizeof path, "Model/jib/%03d", id);
  return path;
}

std::shared_ptr<kt::GameObject> BuildSinglePieceModel(const JibType& type) {
  // The shape gathers the geometry and grind lines first, and MakeJibModel then makes the object
  // from it. The shape of a section would stay empty here.
  JibShape shape;
  BuildShape(shape, type);
  auto model = MakeJibModel(JibModelName(type.id), shape, type.look, TouchOf(type));
  if (type.family == F::Gate) {
    // The warp sensor: a rider inside the column of light is sent to the twin gate.
    kt::GameObject& sensor = model->AddChild("warp");
    auto& box = sensor.AddComponent<kt::BoxCollider>();
    box.SetTrigger(true);
    // For jib 59 this is 1.6 x 2.6 x 1.6, centred at height 1.4: as wide as the column of light
    // and reaching from 0.1 to 2.7, clear of the ground.
    box.SetSize({type.dims.x * 0.8f, type.dims.y - 0.2f, type.dims.z * 0.8f});
    box.SetCenter({0.0f, type.dims.y * 0.5f, 0.0f});
  }
  return model;
}
