/*
 * Lays out the park section by section, and within a section in a fixed order: footprint and
 * height, sides, corners, then pieces on top. The steps talk through member state:
 * generateSideJibs leaves the end slots of each side for generateKadoJibs, both record spots in
 * allInfoUwa, and generateUwamono turns those spots into jibs. resetValue clears that state only
 * after the last of these steps, while the distance set by the first section is kept for placing
 * the others.
 */
#include "park/ParkGenerator.h"

#include <cmath>

#include "park/ParkEditor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"

namespace {

constexpr int32_t kBaseBlockId = 2;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Depth scales and centre-line offsets of the side slots from the second section on.
constexpr std::array<float, ParkGenerator::kSlots> kLaterSideScaZengo = {1, 1.5f, 2, 1.5f, 1, 1, 1, 1, 1};
constexpr std::array<float, ParkGenerator::kSlots> kLaterPosAddJibCenter = {2, 3, 4, 3.75f, 2.5f, 1.5f, 4, 2, 4};


void Place(kt::GameObject* jib, const glm::vec3& position, const glm::vec3& euler) {
  if (!jib) return;
  jib->transform().SetEulerAngles(euler);
  jib->transform().SetPosition(position);
}

void Pose(kt::GameObject* jib, const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
  Place(jib, position, euler);
  if (jib) jib->transform().SetLocalScale(scale);
}

bool IsLowSlot(int32_t slot) { return slot >= 0 && slot <= 2; }
bool IsMidSlot(int32_t slot) { return slot >= 3 && slot <= 5; }
bool IsRightAngle(float degrees) { return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270; }

}  // namespace

float ParkGenerator::R() const { return kt::RandomOf(*this).Value(); }

// Spans end in .999 so that a draw of exactly 1 stays in range: Draw(8.999f) gives 0 to 8, a valid
// index into the nine slots.
int32_t ParkGenerator::Draw(float span) const { return static_cast<int32_t>(std::floor(R() * span)); }


void ParkGenerator::Awake() {
  if (!editor) editor = GetComponent<ParkEditor>();
}

// The result is one of the two arguments. Slots 1, 2, 3 and 6 win when they come first, otherwise
// the second side decides: (2, 7) gives 2, (0, 7) gives 7.
int32_t ParkGenerator::getKadoJibId(int32_t jn, int32_t je) {
  if (jn >= 1 && jn <= 3) return jn;
  if (jn == 6) return 6;
  return je;
}

kt::GameObject* ParkGenerator::add(int32_t id) {
  // Cleared first so that a jib that could not be made yields null, not the previously selected
  // jib, which the caller would then move.
  editor->SelectTransform = nullptr;
  editor->AppearJib(id, false);
  return editor->SelectTransform;
}

void ParkGenerator::addSpot(const glm::vec3& pos, int32_t baseN, float rot) {
  allInfoUwa.push_back(InfoUwamonoPosition{pos, baseN, rot});
}

void ParkGenerator::Generate(bool) {
  if (!editor) editor = GetComponent<ParkEditor>();
  if (!editor) {
    kt::Log("ParkGenerator: no park editor to build with");
    return;
  }
  // The sections' layout follows on from each other once; a second park would run past the five heights.
  if (indSec >= kSections) {
    kt::Log("ParkGenerator: this park has been generated already");
    return;
  }
  // The shuffle has a sequence of its own, seeded from the game's generator so that a seeded game (whose
  // generator is otherwise seeded from the clock) builds the same park.
  shuffleRandom_.seed(static_cast<std::mt19937::result_type>(kt::RandomOf(*this).Range(0, 0x7fffffff)));
  // The heights are permuted, not drawn one by one, so no two sections share a height.
  scaYselection = Shuffle(scaYselection);
  for (; indSec < kSections; ++indSec) generateSection();
  generateNnJibs();
}

void ParkGenerator::generateSection() {
  const int32_t k = indSec;
  // Footprint: c steps along z, d along x; one side is long, the other short.
  int32_t c = Draw(5.999f);
  int32_t d = Draw(5.999f);
  // The short side ends up as 1 or 2. With c = 4 and d = 3, d is drawn again from 0 to 2, and a 0
  // becomes 1.
  if (d < c) {
    if (d > 2) d = Draw(2.999f);
    if (d == 0) d = 1;
    if (c < 3) c += 1;
  } else {
    if (c < 3) {
      d += 1;
    } else {
      c = Draw(2.999f);
    }
    if (c == 0) c = 1;
  }

  kt::GameObject* base = add(kBaseBlockId);
  baseScaY = scaYselection[k];
  // Taller blocks stand further out. With height 1.5 in the middle and 3 here, the centres are
  // 29.5 + 37 = 66.5 apart. Section 0 must come first, as it sets outPosCenter for the rest.
  const float e = baseScaY * 5 + 22;
  switch (k) {
    case 0: outPosCenter = e; break;
    case 1: centerOfSection = {e + outPosCenter, 0, 0}; break;
    case 2: centerOfSection = {0, 0, e + outPosCenter}; break;
    case 3: centerOfSection = {-outPosCenter - e, 0, 0}; break;
    default: centerOfSection = {0, 0, -outPosCenter - e}; break;
  }
  if (base) {
    if (k >= 1) base->transform().SetPosition(centerOfSection);
    base->transform().SetLocalScale({d * 0.5f + 0.5f, baseScaY, c * 0.5f + 0.5f});
  }
  // Scaled in place, so the side and corner steps read final sizes. resetValue has to restore the
  // tables, or the heights would multiply from section to section.
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    sideScaZengo[slot] *= baseScaY;
    posAddJibCenter[slot] *= baseScaY;
  }

  // Dividing by 2.001 keeps a draw of 1 from adding a jib: d = 5 gives at most floor(2.998) + 1 =
  // 3. Longer sides can get more jibs, and each side gets at least one.
  const int32_t count180 = static_cast<int32_t>(std::floor(R() * (d + 1) / 2.001f)) + 1;
  const int32_t count270 = static_cast<int32_t>(std::floor(R() * (c + 1) / 2.001f)) + 1;
  const int32_t count0 = static_cast<int32_t>(std::floor(R() * (d + 1) / 2.001f)) + 1;
  const int32_t count90 = static_cast<int32_t>(std::floor(R() * (c + 1) / 2.001f)) + 1;
  basePosX = (d * 0.5f + 0.5f) * 6;
  basePosZ = (c * 0.5f + 0.5f) * 6;

  // This order fills hasiSideN with two entries per side: 0 and 1 for heading 180, 2 and 3 for
  // 270, 4 and 5 for 0, 6 and 7 for 90. The corner calls below rely on it, the last one wrapping
  // round to entry 0.
  generateSideJibs(count180, 180);
  generateSideJibs(count270, 270);
  generateSideJibs(count0, 0);
  generateSideJibs(count90, 90);

  generateKadoJibs(180, hasiSideN[1], hasiSideN[2]);
  generateKadoJibs(270, hasiSideN[3], hasiSideN[4]);
  generateKadoJibs(0, hasiSideN[5], hasiSideN[6]);
  generateKadoJibs(90, hasiSideN[7], hasiSideN[0]);

  // A long narrow block gets a piece on top in its middle, lengthwise.
  const glm::vec3 middle{centerOfSection.x, baseScaY, centerOfSection.z};
  if (c > d && c >= 2 && c <= 4) {
    addSpot(middle, -1, 0);
  } else if (c <= d && d >= 2 && d <= 4) {
    addSpot(middle, -1, 90);
  }

  // Needs the complete spot list and the section's height, both of which resetValue wipes.
  generateUwamono();
  resetValue();
}

void ParkGenerator::generateSideJibs(int32_t div, int32_t rot) {
  if (div <= 0) return;
  const float sign = (rot == 90 || rot == 180) ? -1.0f : 1.0f;
  const bool across = rot == 90 || rot == 270;
  const float L = across ? basePosZ : basePosX;  // half length of the side
  const float O = across ? basePosX : basePosZ;  // from the centre to the side
  int32_t prev = 99;
  for (int32_t i = 0; i < div; ++i) {
    int32_t b = Draw(8.999f);
    // Short sides leave out the slots that need room.
    if ((div <= 2 && b == 5) || (div == 1 && (b == 4 || b == 7 || b == 8))) {
      const int32_t s = Draw(2.999f);
      b = s == 0 ? 1 : (s == 1 ? 2 : 6);
    }

    kt::GameObject* jib = add(sideIds[b]);
    allSideN.push_back(b);
    // A side with a single jib passes both tests and records its slot twice, which keeps the two
    // entries per side.
    if (i == 0 && indSKJ < 8) hasiSideN[indSKJ++] = b;
    if (i == div - 1 && indSKJ < 8) hasiSideN[indSKJ++] = b;

    // The jibs share the side equally: each is 4f long.
    const float f = 2 * L / div * 0.25f;
    glm::vec3 scale{f, baseScaY, sideScaZengo[b]};
    // Slots 4 and 5 are lower than the block. generateKadoJibs uses the same two factors, so
    // change them together.
    if (b == 4) scale.y = 0.75f * baseScaY;
    if (b == 5) scale.y = 0.6f * baseScaY;
    if (b == 6 || b == 8) scale.x = f * 0.5f;

    // Centred along the side, the first at its start: for 4 jibs 1.5, 0.5, -0.5, -1.5 lengths from the middle.
    const float o = sign * (2 * L / div) * ((div - 1) * 0.5f - i);
    const float out = O + posAddJibCenter[b];
    glm::vec3 offset{0.0f};
    switch (rot) {
      case 0: offset = {o, 0, -out}; break;
      case 180: offset = {o, 0, out}; break;
      case 90: offset = {-out, 0, o}; break;
      default: offset = {out, 0, o}; break;
    }
    const glm::vec3 pos = centerOfSection + offset;
    Pose(jib, pos, {0, static_cast<float>(rot), 0}, scale);

    // Only long jibs carry a piece at their centre. A single jib on a side with L = 12 has f = 6
    // and qualifies, unless it is slot 6, which needs 8.
    if ((f >= 6 && b != 6) || (f >= 3 && (b == 7 || b == 8)) || (f >= 8 && b == 6)) addSpot(pos, b, rot);

    // Where this jib meets the previous one.
    if (i > 0 && b != 0 && b != 7 && !(prev == 8 && (b == 1 || b == 2))) {
      glm::vec3 joint = pos;
      // Half the jib's length, less 0.1, back towards the previous jib. With f = 3 the joint lies
      // 5.9 from this jib's centre, just inside its end.
      const float shift = 2 * f - 0.1f;
      switch (rot) {
        case 0: joint.x += shift; break;
        case 270: joint.z += shift; break;
        case 180: joint.x -= shift; break;
        default: joint.z -= shift; break;
      }
      addSpot(joint, b, rot);
    }
    prev = b;
  }
}

void ParkGenerator::generateKadoJibs(int32_t rot, int32_t jn, int32_t je) {
  // Slots 0 to 2 and slots 3 to 5 have no common corner piece, so the corner stays open.
  if ((IsLowSlot(jn) && IsMidSlot(je)) || (IsMidSlot(jn) && IsLowSlot(je))) return;
  const int32_t k = getKadoJibId(jn, je);
  if ((jn == 8 || je == 8) && k < 3) return;

  kt::GameObject* jib = add(kadoIds[k]);
  // The corner named by a heading lies between that side and the next one built: 180 is at +x +z,
  // 270 at +x -z, 0 at -x -z and 90 at -x +z.
  const float sx = (rot == 180 || rot == 270) ? 1.0f : -1.0f;
  const float sz = (rot == 180 || rot == 90) ? 1.0f : -1.0f;
  const auto P = [&](float a, float b) {
    return centerOfSection + glm::vec3(sx * (basePosX + a), 0, sz * (basePosZ + b));
  };

  if (k < 3) {
    // A low corner continues the two banks it joins.
    const int32_t n = jn == 6 ? 0 : jn;
    const int32_t e = je == 6 ? 0 : je;
    // Each axis takes the offset of the side facing along it. At heading 180 and height 1, jn = 1
    // and je = 2 put the corner 4 beyond the block in x and 3 in z.
    const glm::vec3 pos = (rot == 180 || rot == 0) ? P(posAddJibCenter[e], posAddJibCenter[n])
                                                   : P(posAddJibCenter[n], posAddJibCenter[e]);
    Pose(jib, pos, {0, static_cast<float>(rot), 0}, {sideScaZengo[e], baseScaY, sideScaZengo[n]});
    return;
  }

  const glm::vec3 corner = P(posAddJibCenter[k], posAddJibCenter[k]);
  const float h = baseScaY * (k == 5 ? 0.6f : (k == 4 ? 0.75f : 1.0f));
  Pose(jib, corner, {0, static_cast<float>(rot + 90), 0}, {sideScaZengo[k], h, sideScaZengo[k]});

  const float a = IsMidSlot(k) ? 2.5f : (k == 7 ? 2.0f : 4.0f);
  float bz = 0, bx = 0, A = 0, delta = 0;
  switch (rot) {
    case 0: bz = -a; bx = -a; A = 0; delta = 90; break;
    case 90: bz = a; bx = -a; A = 180; delta = -90; break;
    case 180: bz = a; bx = a; A = 180; delta = 90; break;
    default: bz = -a; bx = a; A = 360; delta = -90; break;
  }
  // Between two equal sides the spot sits on the corner's centre and faces diagonally, for example
  // 225 degrees.
  if (k > 6 && jn == je) addSpot(corner, k, static_cast<float>(rot + 45));
  if (jn == je) return;
  if (k == 7 && ((k == jn && je != 7 && je != 0) || (k == je && jn != 7 && jn != 0))) return;
  const float reach = sideScaZengo[k] - 0.02f;
  // Here jn and je differ and k equals one of them. The spot goes to the joint with the other
  // side, where the profile changes. At heading 0 with k == je it moves along x, towards side jn.
  if (((rot == 0 || rot == 180) && k == je) || ((rot == 90 || rot == 270) && k == jn)) {
    addSpot(corner - glm::vec3(bx * reach, 0, 0), k, A);
  } else {
    addSpot(corner - glm::vec3(0, 0, bz * reach), k, A + delta);
  }
}

void ParkGenerator::generateUwamono() {
  const float S = baseScaY;
  for (const InfoUwamonoPosition& spot : allInfoUwa) {
    int32_t t = 20;
    float x = 0;
    switch (spot.baseN) {
      case 0: t = R() > 0.5f ? 20 : 25; x = -20.5f; break;
      case 1: t = R() > 0.5f ? 21 : 26; x = -14; break;
      case 2: t = R() > 0.5f ? 21 : 26; x = -10.5f; break;
      case 3: t = 21; x = R() > 0.5f ? -14 : 0; break;
      case 4: t = 36; x = R() > 0.5f ? -20.5f : 0; break;
      case 5: t = 36; x = -20.5f; break;
      case 6: t = 21; x = 0; break;
      case 7:
        // Diagonal corner spots get a different type and a gentler tilt than spots along a side.
        if (IsRightAngle(spot.rot)) { t = 25; x = -20.5f; } else { t = 26; x = -14; }
        break;
      case 8:
        if (IsRightAngle(spot.rot)) { t = 26; x = -10.5f; } else { t = 27; x = -8; }
        break;
      case -1: t = 28; x = 0; break;
      default: break;
    }

    kt::GameObject* jib = add(t);
    if (!jib) continue;
    kt::Transform& tr = jib->transform();
    const bool tilted = x != 0;
    // The type number picks the way of placing: 20 and 21 are stretched, 36 is pushed back along
    // its heading, and 25 to 28 are scaled evenly.
    if (t < 25) {
      tr.SetPosition(tilted ? spot.pos - kUp * (S - 0.7f) : spot.pos);
      tr.SetLocalScale({1, (S - 1) * 0.7f + 1, S});
    } else if (t > 34) {
      // The heading alone is set first because forward() is read on the next line and must be
      // level. The tilt follows after the branches.
      tr.SetEulerAngles({0, spot.rot, 0});
      tr.SetPosition(spot.pos + kUp * (tilted ? S - 0.3f : S - 0.08f) - tr.forward() * (tilted ? 6.0f : 2.0f));
      tr.SetLocalScale(glm::vec3(S));
    } else {
      glm::vec3 pos = tilted ? spot.pos - kUp * ((S - 1) / 4) : spot.pos + kUp * ((S - 1) / 2);
      // Above height 2 the piece grows less than the block. At S = 3 a tilted one has scale 2.5,
      // and its drop of 0.5 is cancelled by the lift.
      if (S > 2) {
        if (tilted) pos += kUp * 0.5f;
        tr.SetLocalScale(glm::vec3(S - 0.5f));
      } else {
        tr.SetLocalScale(glm::vec3(S));
      }
      tr.SetPosition(pos);
    }
    tr.SetEulerAngles({x, spot.rot, 0});
    // The piece in the middle of a block keeps its own size at any height, so this must come after
    // the scaling above.
    if (spot.baseN == -1) tr.SetLocalScale(glm::vec3(1));
  }
}

void ParkGenerator::resetValue() {
  basePosX = basePosZ = baseScaY = 0;
  allSideN.clear();
  allInfoUwa.clear();
  hasiSideN.fill(0);
  indSKJ = 0;
  // From here on the tables for later sections apply, unscaled. They differ from the first
  // section's in slots 3 and 4.
  sideScaZengo = kLaterSideScaZengo;
  posAddJibCenter = kLaterPosAddJibCenter;
  editor->SelectEnd();
}

void ParkGenerator::generateNnJibs() {
  const int32_t i = Draw(8.999f);
  Place(add(nnIds[i]), {55, 0, -55}, {0, -135, 0});
  int32_t j = Draw(8.999f);
  if (j == i) j = Draw(8.999f);  // a second try at a different piece
  Place(add(nnIds[j]), {-55, 0, 55}, {0, -135, 0});
  Place(add(40), {55, 0, 55}, {0, 135, 0});
  Place(add(511), {-65, 0, -65}, {0, 225, 0});
  editor->SelectEnd();
}
