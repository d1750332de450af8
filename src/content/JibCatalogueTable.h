#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "content/JibLooks.h"
#include "content/JibShape.h"

// The shape families the jib models are generated from.
enum class JibFamily {
  Kicker,       // a curved launch ramp; `behind` is the gap behind its lip
  Bank,         // a straight slope, `behind` a deck at its top
  QuarterPipe,  // a curved transition with coping, `behind` a deck
  Corner,       // joins two side pieces of family `of` round a corner of a base block
  Platform,     // a flat-topped block; `count` coped edges (2: the long sides, 4: all)
  Rail,         // a round rail on posts; `low` the height of a sloped rail's low end, `count` 2: kinked
  FlatBar,      // a square bar on posts
  Stairs,       // `count` steps up to a landing `behind` deep; a handrail when `grind` is set
  Pyramid,      // banks on four sides (`count` 2: an A-frame) round a flat top `behind` across
  HalfPipe,     // two quarter pipes facing each other, `behind` decks, `flat` bottom between
  Spine,        // two transitions back to back under one coping
  Wall,         // a wall ride: a small curved kick into a vertical wall
  Hump,         // a smooth bump
  Gap,          // a kicker, a gap and a landing ramp
  MegaRamp,     // roll-in tower, kicker, gap, landing and a quarter pipe
  Gate,         // the warp gate: a glowing pad and its sensor
  FullPipe,     // a tube to ride round inside
  Loop,         // a loop track
  Bowl,         // a round bowl with an entry gap; `flat` bottom radius
  Bus,
  Container,
  Bench,
  Table,
  Barrier,
  Section,      // a composite of other jibs (see JibSectionLayout)
};

enum class JibCornerShape { Hip, Round };

// One row of the jib catalogue's shapes. Dimensions are metres at scale 1: width across x, height, and
// depth (ramps) or length (rails, boxes) along z. Ramps rise towards +z.
struct JibType {
  int id = 0;
  JibFamily family = JibFamily::Platform;
  const char* name = "";
  float size = 0.0f;  // the size the add board shows, in metres
  glm::vec3 dims{1.0f};
  float behind = 0.0f;
  float flat = 0.0f;
  float low = 0.0f;
  int count = 0;
  JibGrind grind = JibGrind::None;  // kind of the grindable lines
  JibLook look = JibLook::Concrete;
  JibFamily of = JibFamily::Bank;   // corners: the side piece they join
  JibCornerShape corner = JibCornerShape::Hip;
  bool mirrored = false;  // corners that meet the base block on their -x side (the generator's high corners)
};

// Every jib type, ordered by id: the single pieces 0-44, 56, 57, 59-99 and the sections 500-549.
const std::vector<JibType>& JibTypes();
const JibType* FindJibType(int id);

// Where a ramp's lip is, as (z, height) in its own frame: the take-off point riders (and bots) aim at.
std::optional<glm::vec2> LipOf(const JibType& type);

// The pieces of a section: each a jib type placed in the section's frame.
struct JibSectionPart {
  int id = 0;
  glm::vec3 position{0.0f};
  float yaw = 0.0f;  // degrees about the vertical axis
  glm::vec3 scale{1.0f};
};
std::vector<JibSectionPart> JibSectionLayout(int id);
