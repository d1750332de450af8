// Shirts and outer layers.
#include "content/RiderSkeleton.h"
#include "content/RiderWear.h"

namespace rider {
namespace {

glm::vec3 Up(float d) { return {0.0f, d, 0.0f}; }
glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

constexpr Bone kUpperArmOf[2] = {kUpperArmL, kUpperArmR};
constexpr Bone kForearmOf[2] = {kForearmL, kForearmR};
constexpr Bone kHandOf[2] = {kHandL, kHandR};

enum class Sleeves { None, Short, Long };
enum class Hood { None, Down, Up, UpSnug };

struct Cut {
  Sleeves sleeves = Sleeves::Short;
  float loose = 0.0f;   // extra girth over the fitted shirt
  float length = 0.0f;  // extra length at the hem
  bool open = false;    // worn open over the shirt (the shirt is the second material)
  bool collar = false;  // a shirt collar and a button placket
  bool pocket = false;  // the hoodie's front pocket
  Hood hood = Hood::None;
};

// Half widths and depths of the torso's two sections (chest, belly) at their ends.
struct Torso {
  glm::vec2 chestLow, chestHigh, bellyLow, bellyHigh;
};

Torso TorsoOf(Sex sex, float loose) {
  const bool woman = sex == Sex::Woman;
  const glm::vec2 l(loose, loose * 0.8f);
  return {glm::vec2(woman ? 0.16f : 0.178f, 0.117f) + l, glm::vec2(woman ? 0.165f : 0.19f, 0.115f) + l,
          glm::vec2(woman ? 0.158f : 0.165f, 0.11f) + l, glm::vec2(woman ? 0.15f : 0.172f, 0.112f) + l};
}

// How far in front of the middle a section's flat front face lies (its prism has eight sides).
float FrontOf(const glm::vec2& radii) { return radii.y * 0.924f; }

void Sleeve(RiderMeshBuilder& b, int side, Sleeves sleeves, float loose) {
  if (sleeves == Sleeves::None) return;
  const glm::vec3 shoulder = JointAt(kUpperArmOf[side]), elbow = JointAt(kForearmOf[side]);
  b.SetBone(kUpperArmOf[side]);
  b.Blob(shoulder + Up(0.02f), glm::vec3(0.072f + loose), 3, 8);
  if (sleeves == Sleeves::Short) {
    b.Limb(shoulder + Up(0.03f), shoulder - Up(0.15f), 0.07f + loose, 0.063f + loose, 8);
    return;
  }
  b.Limb(shoulder + Up(0.03f), elbow, 0.07f + loose, 0.06f + loose, 8);
  b.SetBone(kForearmOf[side]);
  b.Blob(elbow, glm::vec3(0.062f + loose), 3, 8);
  b.Limb(elbow, JointAt(kHandOf[side]) + Up(0.035f), 0.058f + loose, 0.05f + loose, 8);
  b.SetColor(0.85f, 0.85f, 0.85f);  // the cuff
  b.Limb(JointAt(kHandOf[side]) + Up(0.06f), JointAt(kHandOf[side]) + Up(0.025f), 0.054f + loose, 0.053f + loose, 8);
  b.SetColor(1, 1, 1);
}

void TankStraps(RiderMeshBuilder& b, Sex sex, const Torso& t) {
  b.SetBone(kChest);
  const float x = sex == Sex::Woman ? 0.085f : 0.095f;
  for (float s : {-1.0f, 1.0f})
    b.Box(JointAt(kNeck) + glm::vec3(s * x, 0.035f, 0.0f), {0.05f, 0.03f, t.chestHigh.y * 2.0f + 0.01f});
}

// The hood lying on the shoulders, or up round the head with the face free.
void AddHood(RiderMeshBuilder& b, Hood hood) {
  if (hood == Hood::None) return;
  const glm::vec3 neck = JointAt(kNeck);
  if (hood == Hood::Down) {
    b.SetBone(kChest);
    b.Blob(neck + glm::vec3(0.0f, 0.05f, -0.12f), {0.15f, 0.07f, 0.06f}, 4, 10);
    b.Limb(neck - Up(0.01f), neck + Up(0.035f), {0.125f, 0.11f}, {0.115f, 0.1f}, 10);
    return;
  }
  const glm::vec3 head = JointAt(kHead) + glm::vec3(0.0f, 0.145f, 0.01f);
  const bool snug = hood == Hood::UpSnug;
  const glm::vec3 radii = snug ? glm::vec3(0.175f, 0.19f, 0.2f) : glm::vec3(0.205f, 0.22f, 0.235f);
  b.SetBone(kHead);
  // A dome lying on its back: its rim frames the face, its crown is the back of the hood.
  b.Dome(head + glm::vec3(0.0f, snug ? 0.02f : 0.035f, 0.035f), {radii.x, radii.z, radii.y}, 5, 14, AboutX(-90.0f), true);
  b.SetBone(kChest);
  b.Limb(neck - Up(0.02f), neck + Up(0.035f), {0.13f, 0.115f}, {0.125f, 0.11f}, 10);
}

void AddCut(RiderMeshBuilder& b, Sex sex, const Cut& c) {
  const Torso t = TorsoOf(sex, c.loose);
  const glm::vec3 hips = JointAt(kHips), chest = JointAt(kChest), neck = JointAt(kNeck);
  b.SetColor(1, 1, 1);
  b.SetBone(kChest);
  b.Limb(chest - Up(0.09f), neck + Up(0.03f), t.chestLow, t.chestHigh, 8);
  b.SetBone(kSpine);
  const float hem = 0.07f + c.length;
  b.Limb(hips - Up(hem), chest - Up(0.07f), t.bellyLow, t.bellyHigh, 8);
  // A darker hem keeps the top's outline readable against the pants.
  b.SetColor(0.82f, 0.82f, 0.82f);
  b.Limb(hips - Up(hem + 0.015f), hips - Up(hem - 0.02f), t.bellyLow + 0.005f, t.bellyLow + 0.004f, 8);
  b.SetColor(1, 1, 1);
  if (c.sleeves == Sleeves::None) TankStraps(b, sex, t);
  for (int side = 0; side < 2; ++side) Sleeve(b, side, c.sleeves, c.loose * 0.6f);
  if (c.collar) {
    b.SetBone(kChest);
    b.SetColor(0.9f, 0.9f, 0.9f);
    for (float s : {-1.0f, 1.0f})
      b.Box(neck + glm::vec3(s * 0.06f, 0.035f, FrontOf(t.chestHigh) - 0.02f), {0.08f, 0.03f, 0.06f},
            glm::angleAxis(glm::radians(s * 25.0f), glm::vec3(0, 0, 1)));
    if (!c.open) {
      b.SetColor(0.75f, 0.75f, 0.75f);  // the placket down the front
      b.Box({0.0f, chest.y + 0.05f, FrontOf(t.chestLow) + 0.004f}, {0.03f, 0.3f, 0.012f});
      b.SetBone(kSpine);
      b.Box({0.0f, hips.y + 0.03f, FrontOf(t.bellyLow) + 0.004f}, {0.03f, 0.2f, 0.012f});
    }
    b.SetColor(1, 1, 1);
  }
  if (c.pocket) {
    b.SetBone(kSpine);
    b.SetColor(0.88f, 0.88f, 0.88f);
    b.Box({0.0f, hips.y + 0.03f, FrontOf(t.bellyLow) + 0.006f}, {0.2f, 0.11f, 0.016f});
    b.SetColor(1, 1, 1);
  }
  AddHood(b, c.hood);
  if (!c.open) return;
  // The open fronts' edges, then the shirt between them, each over the chest and over the belly from the
  // hem up to where the chest takes over.
  const float bellyBottom = hips.y - hem + 0.01f, bellyTop = chest.y - 0.06f;
  const float chestBottom = chest.y - 0.09f, chestTop = neck.y - 0.01f;
  auto front = [&](float width, float out, float depth, float x) {
    b.SetBone(kChest);
    b.Box({x, 0.5f * (chestBottom + chestTop), FrontOf(t.chestLow) + out}, {width, chestTop - chestBottom, depth});
    b.SetBone(kSpine);
    b.Box({x, 0.5f * (bellyBottom + bellyTop), FrontOf(t.bellyLow) + out}, {width, bellyTop - bellyBottom, depth});
  };
  b.SetColor(0.9f, 0.9f, 0.9f);
  for (float side : {-1.0f, 1.0f}) front(0.035f, 0.01f, 0.016f, side * 0.076f);
  b.SetColor(1, 1, 1);
  b.BeginSubmesh();
  front(0.12f, 0.003f, 0.008f, 0.0f);
}

}  // namespace

void AddTop(RiderMeshBuilder& b, Sex sex, int item, int variant, bool snugHood) {
  Cut c;
  if (item == 0) {
    c.sleeves = Sleeves::None;
  } else if (item <= 6) {
    c.sleeves = variant == 0 ? Sleeves::Short : Sleeves::Long;
    if (variant == 2) {
      c.loose = 0.018f;
      c.length = 0.04f;
    }
  } else if (item <= 8) {
    c.sleeves = item == 7 ? Sleeves::Short : Sleeves::Long;
    c.collar = true;
    c.loose = 0.008f + (variant == 1 ? 0.012f : 0.0f);
    c.length = variant == 1 ? 0.05f : 0.02f;
    c.open = variant == 2;
  } else {
    c.sleeves = Sleeves::Long;
    c.loose = 0.014f;
    c.length = 0.02f;
    c.open = variant >= 1;
    c.pocket = !c.open;
    c.hood = variant == 2 ? (snugHood ? Hood::UpSnug : Hood::Up) : Hood::Down;
  }
  AddCut(b, sex, c);
}

}  // namespace rider
