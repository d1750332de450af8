#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "content/JibShape.h"

// The cross-section of a ramp-like solid: points (z, y) from its front foot to its back foot, the solid
// lying below them down to the ground. z never decreases (vertical faces repeat a z).
struct JibProfile {
  std::vector<glm::vec2> points;

  JibProfile& MoveTo(float z, float y);
  JibProfile& LineTo(float z, float y);
  // A concave arc that leaves the current point level and rises `height` over `run` (a transition).
  // Steeper than vertical is not possible: a height above the radius continues as a vertical wall.
  JibProfile& TransitionUp(float run, float height);
  // The mirror image: falls `height` over `run`, arriving level.
  JibProfile& TransitionDown(float run, float height);
  // Steps of equal rise and tread, rising `height` over `run`, each tread before its riser: the step noses
  // lie on the straight line from the current point to the end, where a bank's surface would be.
  JibProfile& StepsUp(int count, float run, float height);
  // A smooth bump (half a cosine wave) of `height` over `run`.
  JibProfile& Bump(float run, float height);
  const glm::vec2& last() const { return points.back(); }
};

// Where an extruded strip starts and ends across the profile: x = base + perZ * z, so that a strip may be
// cut along a diagonal (the mitre of a hip corner).
struct JibSpan {
  float base = 0.0f;
  float perZ = 0.0f;
  float At(float z) const { return base + perZ * z; }
};

struct JibExtrudeOptions {
  JibSlot top = JibSlot::Body;
  JibSlot side = JibSlot::Body;
  bool draw = true;        // false: a collision surface only (the smooth slope over a flight of steps)
  bool solid = true;       // the drawn surface is also what riders collide with
  bool capLow = true;      // a side face at the low-x end
  bool capHigh = true;     // and at the high-x end
  float smoothDegrees = 31.0f;  // joints bending less than this are shaded smooth
};

// Sweeps `profile` along x between `low` and `high`.
void AddExtrusion(JibShape& shape, const JibProfile& profile, JibSpan low, JibSpan high,
                  const JibExtrudeOptions& options = {});
inline void AddExtrusion(JibShape& shape, const JibProfile& profile, float x0, float x1,
                         const JibExtrudeOptions& options = {}) {
  AddExtrusion(shape, profile, JibSpan{x0, 0.0f}, JibSpan{x1, 0.0f}, options);
}

// Turns a profile given as (r, y), r growing outwards, about the vertical axis through `center`, from
// angle a0 to a1 (radians, measured from +x towards +z). Side faces close a partial turn.
void AddRevolution(JibShape& shape, const JibProfile& profile, const glm::vec3& center, float a0, float a1,
                   int segments, const JibExtrudeOptions& options = {});

// An axis-aligned box, drawn and solid unless told otherwise.
void AddBlock(JibShape& shape, const glm::vec3& center, const glm::vec3& size, JibSlot slot, bool solid = true);
// A drawn round bar from a to b (rails, posts, pipe coping); its solid is given separately.
void AddBar(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float radius, JibSlot slot, int sides = 12);
// A solid box collider of cross-section `size` (x, y) between a and b, added to the triangle collider.
void AddSolidBeam(JibShape& shape, const glm::vec3& a, const glm::vec3& b, const glm::vec2& size);

// Grindable edges, drawn and registered as grind lines:
// round pipe coping on a ramp's lip, from a to b, the top of the pipe at their height;
void AddPipeCoping(JibShape& shape, const glm::vec3& a, const glm::vec3& b, JibGrind kind = JibGrind::Pipe);
// painted angle iron on the top edge of a box or ledge, `outward` the horizontal side it faces.
void AddEdgeCoping(JibShape& shape, const glm::vec3& a, const glm::vec3& b, const glm::vec3& outward,
                   JibGrind kind = JibGrind::Edge);
// A round rail on posts from a to b (the top of the bar at their height), posts every few metres.
void AddPostRail(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float barRadius, JibGrind kind,
                 JibSlot barSlot = JibSlot::Steel);
// A square flat bar on posts, its top face at the height of a and b.
void AddFlatBar(JibShape& shape, const glm::vec3& a, const glm::vec3& b, float width, JibGrind kind);

// Steps for riders on foot going down from `top` (on an edge at the height of a deck) along the horizontal
// direction `away` (a unit axis), `width` wide.
void AddStepPlates(JibShape& shape, const glm::vec3& top, const glm::vec3& away, float width);
