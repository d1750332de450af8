// Pants and the slim shoes.
#include "content/RiderSkeleton.h"
#include "content/RiderWear.h"

namespace rider {
namespace {

glm::vec3 Up(float d) { return {0.0f, d, 0.0f}; }

// Both legs are built by one loop over side 0 (left) and 1 (right), so these tables share that
// order. The joint of a shin bone is the knee, and that of a foot bone the ankle.
constexpr Bone kThighBone[2] = {kThighL, kThighR};
constexpr Bone kShinBone[2] = {kShinL, kShinR};
constexpr Bone kFootOf[2] = {kFootL, kFootR};

// `ankle` is not read for shorts, which end above the knee.
struct Legs {
  float thigh, knee, ankle;  // radii down the leg
  bool shorts = false;
  bool cargo = false;  // pockets on the thighs and turned-up hems
};

void AddLegs(RiderMeshBuilder& b, Sex sex, const Legs& l) {
  const bool woman = sex == Sex::Woman;
  // Slims the hips piece and the thighs only; the shins keep the full knee radius.
  const float girth = woman ? -0.004f : 0.0f;
  b.SetColor(1, 1, 1);
  b.SetBone(kHips);
  const glm::vec3 hips = JointAt(kHips);
  b.Limb(hips - Up(0.13f), hips + Up(0.02f), {0.163f + girth + (l.cargo ? 0.008f : 0.0f), 0.112f}, {0.158f, 0.106f}, 8);
  b.SetColor(0.7f, 0.7f, 0.7f);  // the waistband and a belt loop's shadow
  b.Limb(hips - Up(0.01f), hips + Up(0.022f), {0.161f, 0.109f}, {0.16f, 0.108f}, 8);
  b.SetColor(1, 1, 1);
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 thigh = JointAt(kThighBone[side]), knee = JointAt(kShinBone[side]), ankle = JointAt(kFootOf[side]);
    b.SetBone(kThighBone[side]);
    if (l.shorts) {
      // Shorts hang entirely on the thigh bone, so bending the knee leaves them rigid. The hem
      // band reaches half a centimetre below the leg's end and is 3 mm wider, so it covers the
      // edge.
      b.Limb(thigh + Up(0.02f), knee + Up(0.06f), l.thigh + girth, l.knee + girth, 8);
      b.SetColor(0.85f, 0.85f, 0.85f);
      b.Limb(knee + Up(0.075f), knee + Up(0.055f), l.knee + girth + 0.003f, l.knee + girth + 0.003f, 8);
      b.SetColor(1, 1, 1);
      continue;
    }
    b.Limb(thigh + Up(0.02f), knee, l.thigh + girth, l.knee + girth, 8);
    if (l.cargo) {
      const float out = side == 0 ? -1.0f : 1.0f;
      b.SetColor(0.85f, 0.85f, 0.85f);
      // The box is centred 1 cm beyond the knee radius and is 3 cm thick: with a knee of 0.094 it
      // spans 0.089 to 0.119 from the leg's axis, so its inner side sinks into the thigh.
      b.Box(glm::vec3(thigh.x + out * (l.knee + 0.01f), knee.y + 0.17f, 0.0f), {0.03f, 0.12f, 0.1f});
      b.SetColor(1, 1, 1);
    }
    b.SetBone(kShinBone[side]);
    // Thigh and shin follow different bones; this ball, 2 mm wider than the shin's top, fills the
    // joint when the knee bends.
    b.Blob(knee, glm::vec3(l.knee + 0.002f), 3, 8);
    b.Limb(knee, ankle + Up(0.03f), l.knee, l.ankle, 8);
    if (l.cargo) {
      b.SetColor(0.8f, 0.8f, 0.8f);  // turned-up hems
      b.Limb(ankle + Up(0.07f), ankle + Up(0.03f), l.ankle + 0.008f, l.ankle + 0.008f, 8);
      b.SetColor(1, 1, 1);
    }
  }
}

}  // namespace

// Item 0 is shorts, 1 the narrowest long cut, 3 the wide cargo cut; 2 and unlisted numbers get the
// regular cut.
void AddPantsCut(RiderMeshBuilder& b, Sex sex, int item) {
  switch (item) {
    case 0: return AddLegs(b, sex, {0.1f, 0.09f, 0.0f, true});
    case 1: return AddLegs(b, sex, {0.088f, 0.07f, 0.062f});
    case 3: return AddLegs(b, sex, {0.106f, 0.094f, 0.088f, false, true});
    default: return AddLegs(b, sex, {0.094f, 0.078f, 0.072f});
  }
}

void AddThinShoes(RiderMeshBuilder& b) {
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kFootOf[side]);
    const glm::vec3 ankle = JointAt(kFootOf[side]);
    // The same ankle height lifts the ankle in Solve, so the bottom of the shoe lands on the
    // foot's target.
    const float sole = ankle.y - kAnkleHeight;
    b.SetColor(1, 1, 1);
    b.Box({ankle.x, sole + 0.038f, ankle.z + 0.035f}, {0.104f, 0.052f, 0.24f});
    b.Blob({ankle.x, sole + 0.04f, ankle.z + 0.15f}, {0.052f, 0.03f, 0.04f}, 3, 6);  // the toe
    b.Blob({ankle.x, sole + 0.06f, ankle.z - 0.03f}, {0.054f, 0.035f, 0.06f}, 3, 6);  // the heel's collar
    // Spans 0 to 1.4 cm above the ground and overlaps the upper, which starts at 1.2 cm, leaving
    // no gap.
    b.Box({ankle.x, sole + 0.007f, ankle.z + 0.035f}, {0.11f, 0.014f, 0.255f});
  }
}

}  // namespace rider
