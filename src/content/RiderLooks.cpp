/*
 * Models the bodies, clothes, shoes and board of the rider out of simple solids placed round the
 * joints of the bind pose. The builder keeps a current colour, bone and submesh, and each solid
 * takes what is set when it is added, so the order of the calls decides what moves with which bone
 * and which material it gets. Arm and Leg are shared by the bodies; they use the caller's colour
 * but change the bone. Clothes are separate shells a little larger than the skin beneath, so sizes
 * in the body and garment functions have to be changed together.
 */
#include "content/RiderLooks.h"

#include <array>
#include <glm/gtc/constants.hpp>

#include "content/RiderSkeleton.h"

namespace rider {
namespace {

glm::vec3 J(Bone bone) { return JointAt(bone); }

// These tables are indexed by side, 0 for left and 1 for right, and have to keep the same order so
// that one `side` picks a whole limb.
constexpr Bone kUpperArmOf[2] = {kUpperArmL, kUpperArmR};
constexpr Bone kForearmOf[2] = {kForearmL, kForearmR};
constexpr Bone kHandOf[2] = {kHandL, kHandR};
constexpr Bone kThighBone[2] = {kThighL, kThighR};
constexpr Bone kShinBone[2] = {kShinL, kShinR};
constexpr Bone kFootOf[2] = {kFootL, kFootR};

glm::vec3 Down(float d) { return {0.0f, -d, 0.0f}; }
glm::vec3 Up(float d) { return {0.0f, d, 0.0f}; }
glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

// Leaves the hand as the current bone, so a caller that adds more to the arm must set its bone
// again. The hand is built even when both flags are off, as for long sleeves.
void Arm(RiderMeshBuilder& b, int side, float upper, float lower, float hand, int sides, bool upperArm = true,
         bool forearm = true) {
  if (upperArm) {
    b.SetBone(kUpperArmOf[side]);
    // A ball a little thicker than the limb fills the wedge that would open at the joint when the
    // arm bends.
    b.Blob(J(kUpperArmOf[side]), glm::vec3(upper * 1.15f), 3, sides);
    b.Limb(J(kUpperArmOf[side]), J(kForearmOf[side]), upper, upper * 0.9f, sides);
  }
  if (forearm) {
    b.SetBone(kForearmOf[side]);
    b.Blob(J(kForearmOf[side]), glm::vec3(lower * 1.05f), 3, sides);
    b.Limb(J(kForearmOf[side]), J(kHandOf[side]), lower, lower * 0.82f, sides);
  }
  b.SetBone(kHandOf[side]);
  // A mitten with bevelled edges: flatter across the palm than a ball, so the hands read as hands.
  b.Rounded(J(kHandOf[side]) + Down(hand * 1.1f), {hand * 1.5f, hand * 2.3f, hand * 1.2f});
}

// Ends at the ankle and makes no foot; the shin stays the current bone afterwards.
void Leg(RiderMeshBuilder& b, int side, float thigh, float shin, int sides, bool upper = true) {
  if (upper) {
    b.SetBone(kThighBone[side]);
    b.Limb(J(kThighBone[side]) + Up(0.04f), J(kShinBone[side]), thigh, thigh * 0.8f, sides);
  }
  b.SetBone(kShinBone[side]);
  // The knee ball hides the seam between two rigid pieces. For the man the thigh narrows to 0.075
  // * 0.8 = 0.06 and the ball is 0.055 * 1.1 = 0.0605, so the two nearly meet.
  b.Blob(J(kShinBone[side]), glm::vec3(shin * 1.1f), 3, sides);
  b.Limb(J(kShinBone[side]), J(kFootOf[side]), shin, shin * 0.75f, sides);
}

}  // namespace

void AddPersonBody(RiderMeshBuilder& b, Sex sex, SkinShown shown, int sides, const glm::vec4& tint) {
  const bool woman = sex == Sex::Woman;
  b.SetColor(tint);
  // Head, big and round for a readable silhouette.
  b.SetBone(kHead);
  // AddHair and the hair and headwear styles place themselves round this same point. If the offset
  // changes here alone, they no longer fit the skull.
  const glm::vec3 head = J(kHead) + glm::vec3(0.0f, 0.145f, 0.01f);
  b.Blob(head, woman ? glm::vec3(0.12f, 0.14f, 0.13f) : glm::vec3(0.125f, 0.145f, 0.135f), 6, sides + 2);
  for (float x : {-1.0f, 1.0f}) b.Blob(head + glm::vec3(x * 0.122f, -0.01f, -0.005f), {0.022f, 0.035f, 0.025f}, 3, 5);
  b.Rounded(head + glm::vec3(0.0f, -0.02f, 0.135f), {0.034f, 0.048f, 0.04f});  // nose
  b.SetBone(kNeck);
  b.Limb(J(kNeck) - Up(0.03f), J(kHead) + Up(0.06f), woman ? 0.045f : 0.052f, 0.048f, sides);
  // Torso under the clothes (shows at the collar and between shirt and pants when bending).
  b.SetBone(kChest);
  b.Limb(J(kChest) - Up(0.08f), J(kNeck) + Up(0.01f), {woman ? 0.14f : 0.155f, 0.095f},
         {woman ? 0.15f : 0.165f, 0.095f}, sides);
  b.SetBone(kSpine);
  // Runs 0.02 past the lower end of the chest piece, so the waist stays closed when spine and
  // chest turn against each other.
  b.Limb(J(kHips) - Up(0.03f), J(kChest) - Up(0.06f), {0.145f, 0.09f}, {woman ? 0.135f : 0.15f, 0.09f}, sides);
  // Underwear, so a body without its clothes parts is still decent.
  b.SetColor(tint * glm::vec4(0.32f, 0.34f, 0.42f, 1.0f));
  b.SetBone(kHips);
  // Wider than the torso's 0.145 so that it covers the skin, yet narrower than the pants, which
  // start at 0.16 or more.
  b.Limb(J(kHips) - Up(0.1f), J(kHips) + Up(0.02f), {0.152f, 0.1f}, {0.148f, 0.096f}, sides);
  b.SetColor(tint);
  // `top` 0 and 1 both build the whole arm, and the shirt's sleeve then covers the upper part of
  // it; from 2 up only the hands remain.
  const bool bareArms = shown.top == 0, forearms = shown.top <= 1;
  for (int side = 0; side < 2; ++side) {
    Arm(b, side, woman ? 0.044f : 0.05f, woman ? 0.038f : 0.043f, 0.042f, sides, bareArms || forearms, forearms);
    // With long pants the legs are left out entirely, not just hidden, so the pants have to supply
    // them.
    if (shown.pants == 0) Leg(b, side, woman ? 0.07f : 0.075f, woman ? 0.05f : 0.055f, sides);
  }
  // Face: features big and in strong contrast to the skin, so that it reads at menu distance. Dark eyes on
  // white with a glint, dark brows set a little outwards, and a smile whose corners turn up.
  b.BeginSubmesh();
  b.SetBone(kHead);
  // A little less than the skull's depth, because the skull curves back beside the nose. At the
  // man's eyes its surface is about 0.125 in front of the head's middle, just where the white is
  // centred, so half of the white's thickness stands out.
  const float front = head.z + (woman ? 0.122f : 0.127f);
  const float eyeHeight = woman ? 0.054f : 0.048f;
  for (float x : {-1.0f, 1.0f}) {
    b.SetColor(0.96f, 0.96f, 0.94f);
    b.Rounded({x * 0.046f, head.y + 0.01f, front - 0.002f}, {0.04f, eyeHeight + 0.008f, 0.02f});
    b.SetColor(0.07f, 0.05f, 0.05f);
    // Each layer of the eye stands further out than the one below: the front faces are at `front`
    // + 0.008 for the white, 0.013 for the dark and 0.017 for the glint. Equal depths would
    // flicker.
    b.Rounded({x * 0.044f, head.y + 0.008f, front + 0.003f}, {0.028f, eyeHeight - 0.004f, 0.02f});
    b.SetColor(1.0f, 1.0f, 1.0f);  // a glint
    b.Box({x * 0.04f, head.y + 0.02f, front + 0.011f}, {0.009f, 0.012f, 0.012f});
    b.SetColor(0.14f, 0.08f, 0.05f);
    // Multiplying the angle by `x` mirrors it, so the outer end of both brows is the higher one.
    b.Rounded({x * 0.05f, head.y + 0.062f, front - 0.004f}, {0.054f, 0.017f, 0.022f},
              glm::angleAxis(glm::radians(x * 6.0f), glm::vec3(0, 0, 1)));
  }
  b.SetColor(0.42f, 0.1f, 0.1f);
  b.Rounded({0.0f, head.y - 0.068f, front - 0.012f}, {0.05f, 0.016f, 0.022f});
  // The corners are mirrored in the same way, each turned so that its outer end points up.
  for (float x : {-1.0f, 1.0f})
    b.Rounded({x * 0.027f, head.y - 0.061f, front - 0.016f}, {0.02f, 0.013f, 0.02f},
              glm::angleAxis(glm::radians(x * 30.0f), glm::vec3(0, 0, 1)));
}

void AddShirt(RiderMeshBuilder& b, Sex sex, int sides, const glm::vec4& tint) {
  const bool woman = sex == Sex::Woman;
  b.SetColor(tint);
  b.SetBone(kChest);
  b.Limb(J(kChest) - Up(0.09f), J(kNeck) + Up(0.03f), {woman ? 0.16f : 0.178f, 0.117f},
         {woman ? 0.165f : 0.19f, 0.115f}, sides);
  // These balls belong to the chest although they sit at the arm joints: they stay put when an arm
  // lifts and close the gap at the top of the sleeve.
  for (int side = 0; side < 2; ++side) b.Blob(J(kUpperArmOf[side]) + Up(0.02f), glm::vec3(0.072f), 3, sides);
  b.SetBone(kSpine);
  b.Limb(J(kHips) - Up(0.07f), J(kChest) - Up(0.07f), {woman ? 0.158f : 0.165f, 0.11f},
         {woman ? 0.15f : 0.172f, 0.112f}, sides);
  // A darker hem keeps the shirt's outline readable against the pants.
  b.SetColor(tint * glm::vec4(0.82f, 0.82f, 0.82f, 1.0f));
  // The hem lies outside both neighbours. At its lower edge the man's is 0.17 wide to the side,
  // against 0.165 for the shirt and about 0.1615 for the pants at that height.
  b.Limb(J(kHips) - Up(0.085f), J(kHips) - Up(0.05f), {woman ? 0.162f : 0.17f, 0.114f},
         {woman ? 0.16f : 0.168f, 0.113f}, sides);
  b.SetColor(tint);
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kUpperArmOf[side]);
    // A short sleeve: it stops 0.15 below the shoulder joint and leaves the rest of the arm to the
    // body. Its 0.07 clears the skin's shoulder ball, 0.05 * 1.15 = 0.0575 for the man.
    b.Limb(J(kUpperArmOf[side]) + Up(0.03f), J(kUpperArmOf[side]) - Up(0.15f), 0.07f, 0.063f, sides);
  }
}

void AddPants(RiderMeshBuilder& b, Sex sex, int sides, const glm::vec4& tint) {
  const bool woman = sex == Sex::Woman;
  b.SetColor(tint);
  b.SetBone(kHips);
  // Pants stay inside the shirt's hem, so the shirt hangs over them.
  b.Limb(J(kHips) - Up(0.13f), J(kHips) + Up(0.02f), {woman ? 0.16f : 0.163f, 0.112f}, {0.158f, 0.106f}, sides);
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kThighBone[side]);
    b.Limb(J(kThighBone[side]) + Up(0.02f), J(kShinBone[side]), woman ? 0.088f : 0.094f, 0.078f, sides);
    b.SetBone(kShinBone[side]);
    // Slightly thicker than both tubes that meet here (0.078), so a bent knee shows cloth and no
    // gap.
    b.Blob(J(kShinBone[side]), glm::vec3(0.08f), 3, sides);
    b.Limb(J(kShinBone[side]), J(kFootOf[side]) + Up(0.03f), 0.078f, 0.072f, sides);
  }
}

// Sets its own bone and colour, so it works alone as a part and also after other pieces in a
// shared body.
void AddHair(RiderMeshBuilder& b, Sex sex, const glm::vec4& tint) {
  b.SetColor(tint);
  b.SetBone(kHead);
  const glm::vec3 head = J(kHead) + glm::vec3(0.0f, 0.145f, 0.01f);
  b.Blob(head + glm::vec3(0.0f, 0.055f, -0.012f), {0.138f, 0.105f, 0.148f}, 5, 10);
  b.Blob(head + glm::vec3(0.0f, -0.005f, -0.05f), {0.134f, 0.118f, 0.112f}, 5, 10);
  b.Rounded(head + glm::vec3(0.0f, 0.085f, 0.115f), {0.21f, 0.055f, 0.07f}, AboutX(-18.0f));  // fringe
  for (float x : {-1.0f, 1.0f}) b.Rounded(head + glm::vec3(x * 0.118f, 0.0f, 0.04f), {0.03f, 0.09f, 0.05f});
  if (sex == Sex::Woman) {
    // Shoulder-length hair down the back, and a side part.
    b.Limb(head + glm::vec3(0.0f, -0.02f, -0.08f), head + glm::vec3(0.0f, -0.27f, -0.09f), {0.125f, 0.07f},
           {0.11f, 0.05f}, 8);
    for (float x : {-1.0f, 1.0f})
      b.Limb(head + glm::vec3(x * 0.11f, 0.02f, 0.03f), head + glm::vec3(x * 0.115f, -0.2f, 0.0f), 0.04f, 0.03f, 6);
  }
}

void AddShoes(RiderMeshBuilder& b, bool painted) {
  // A painted shoe keeps all its vertices white, since any other vertex colour would tint the
  // texture.
  auto shade = [&](float r, float g, float bl) { painted ? b.SetColor(1, 1, 1) : b.SetColor(r, g, bl); };
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kFootOf[side]);
    const glm::vec3 ankle = J(kFootOf[side]);
    // Height of the ground under the foot in the bind pose. Shoe heights are measured from here:
    // the sole box, centred at 0.011 and 0.022 thick, stands exactly on it.
    const float sole = ankle.y - kAnkleHeight;
    b.SetColor(1, 1, 1);
    // The upper a box to behind the toes, which round off in a faceted cap: a shoe, not a brick.
    b.Box({ankle.x, sole + 0.05f, ankle.z + 0.0f}, {0.112f, 0.07f, 0.175f});
    b.Blob({ankle.x, sole + 0.046f, ankle.z + 0.09f}, {0.056f, 0.036f, 0.068f}, 4, 8);  // toe cap
    b.Blob({ankle.x, sole + 0.08f, ankle.z - 0.01f}, {0.06f, 0.05f, 0.065f}, 3, 6);  // collar
    shade(0.55f, 0.55f, 0.58f);
    b.Box({ankle.x, sole + 0.011f, ankle.z + 0.035f}, {0.122f, 0.022f, 0.262f});
    shade(0.85f, 0.2f, 0.18f);  // side stripe
    // Only 0.004 wider than the upper, so the stripe shows as a thin band, 0.002 proud on each
    // side.
    b.Box({ankle.x, sole + 0.05f, ankle.z + 0.03f}, {0.116f, 0.018f, 0.14f});
  }
  b.SetColor(1, 1, 1);
}

void AddSkateboard(RiderMeshBuilder& b) {
  b.SetBone(kBoard);
  // The ply is 0.024 thick, so its upper face lies at kDeckTop - 0.002, leaving room for the grip
  // tape to finish the surface.
  const float y = kDeckTop - 0.014f;  // middle of the deck's ply
  const float flat = 0.28f;           // half length of the flat middle
  // Deck: the flat middle and the two kicks, a thick ply so the board reads from the chase camera.
  b.SetColor(1, 1, 1);
  b.Box({0.0f, y, 0.0f}, {2 * kDeckHalfWidth, 0.024f, 2 * flat});
  for (float end : {-1.0f, 1.0f}) {
    // The sign follows `end`, so that nose and tail both rise.
    const glm::quat kick = AboutX(-end * 20.0f);
    // The offset is turned along with the box, so the kick hinges at the end of the flat: its
    // centre is 0.065 out and its length 0.13, which puts the inner edge right on the hinge.
    b.Box(glm::vec3(0.0f, y, end * flat) + kick * glm::vec3(0.0f, 0.0f, end * 0.065f),
          {2 * kDeckHalfWidth, 0.024f, 0.13f}, kick);
    // A narrower last piece stands in for a rounded tip. It covers 0.115 to 0.155 along the kick
    // and so overlaps the wide piece by 0.015.
    b.Box(glm::vec3(0.0f, y, end * flat) + kick * glm::vec3(0.0f, 0.0f, end * 0.135f),
          {2 * kDeckHalfWidth * 0.7f, 0.024f, 0.04f}, kick);
  }
  b.BeginSubmesh();
  b.SetColor(0.09f, 0.09f, 0.1f);  // grip tape
  // Reaches from kDeckTop - 0.005 to kDeckTop + 0.001: sunk 0.003 into the wood, so the two
  // surfaces never coincide. It is 0.003 narrower on each side, which leaves the deck's edge in
  // view.
  b.Box({0.0f, kDeckTop - 0.002f, 0.0f}, {2 * kDeckHalfWidth - 0.006f, 0.006f, 2 * flat});
  for (float end : {-1.0f, 1.0f}) {
    const glm::quat kick = AboutX(-end * 20.0f);
    b.Box(glm::vec3(0.0f, kDeckTop - 0.002f, end * flat) + kick * glm::vec3(0.0f, 0.0f, end * 0.065f),
          {2 * kDeckHalfWidth - 0.006f, 0.006f, 0.128f}, kick);
  }
  b.BeginSubmesh();
  for (float z : {-0.2f, 0.2f}) {
    b.SetColor(0.72f, 0.74f, 0.78f);  // trucks
    b.Box({0.0f, kDeckTop - 0.03f, z}, {0.06f, 0.014f, 0.08f});
    b.Box({0.0f, kDeckTop - 0.055f, z}, {0.045f, 0.04f, 0.04f});
    // Axle and wheels have fixed heights, while the pieces above hang from kDeckTop. A change to
    // that constant moves the deck but not these, so the trucks' heights have to be adjusted with
    // it.
    b.Box({0.0f, 0.05f, z}, {0.19f, 0.03f, 0.035f});
    b.SetColor(0.96f, 0.92f, 0.78f);  // wheels
    // The centre is as high as the wheel's radius, so the wheels touch y = 0.
    for (float x : {-1.0f, 1.0f}) b.CylinderX({x * 0.1f, 0.035f, z}, 0.035f, 0.036f, 10);
  }
  b.SetColor(1, 1, 1);
}

void AddRobot(RiderMeshBuilder& b) {
  const glm::vec3 head = J(kHead) + glm::vec3(0.0f, 0.13f, 0.0f);
  b.SetColor(0.78f, 0.8f, 0.84f);
  b.SetBone(kHead);
  b.Box(head, {0.25f, 0.22f, 0.23f});
  b.SetColor(0.3f, 0.32f, 0.38f);
  for (float x : {-1.0f, 1.0f}) b.CylinderX(head + glm::vec3(x * 0.13f, 0.0f, 0.0f), 0.05f, 0.03f, 8);
  b.Limb(head + Up(0.11f), head + Up(0.2f), 0.01f, 0.01f, 5);
  b.SetColor(0.95f, 0.25f, 0.2f);
  b.Blob(head + Up(0.21f), glm::vec3(0.025f), 3, 6);
  b.SetColor(0.3f, 0.32f, 0.38f);
  b.SetBone(kNeck);
  b.Limb(J(kNeck) - Up(0.02f), J(kHead) + Up(0.04f), 0.04f, 0.04f, 6);
  b.SetBone(kChest);
  b.SetColor(0.78f, 0.8f, 0.84f);
  b.Box(J(kChest) + Up(0.06f), {0.38f, 0.3f, 0.23f});
  b.SetColor(0.95f, 0.55f, 0.12f);  // chest plate
  b.Box(J(kChest) + glm::vec3(0.0f, 0.07f, 0.115f), {0.22f, 0.15f, 0.02f});
  b.SetBone(kSpine);
  b.SetColor(0.3f, 0.32f, 0.38f);
  b.Limb(J(kSpine) - Up(0.02f), J(kChest) - Up(0.06f), {0.12f, 0.09f}, {0.13f, 0.09f}, 6);
  b.SetBone(kHips);
  b.SetColor(0.78f, 0.8f, 0.84f);
  b.Box(J(kHips) - Up(0.02f), {0.3f, 0.13f, 0.2f});
  for (int side = 0; side < 2; ++side) {
    b.SetColor(0.78f, 0.8f, 0.84f);
    Arm(b, side, 0.05f, 0.045f, 0.045f, 6);
    b.SetColor(0.3f, 0.32f, 0.38f);
    // Arm has left the hand as the bone. Without this the shoulder ball would follow the hand.
    b.SetBone(kUpperArmOf[side]);
    // The dark 0.07 ball swallows the 0.0575 one that Arm made in the shell's colour.
    b.Blob(J(kUpperArmOf[side]), glm::vec3(0.07f), 3, 6);
    b.SetColor(0.78f, 0.8f, 0.84f);
    Leg(b, side, 0.075f, 0.06f, 6);
  }
  b.BeginSubmesh();  // visor
  b.SetBone(kHead);
  b.SetColor(1, 1, 1);
  // Centred on the head box's front face (half of 0.23 is 0.115), so half of the visor's thickness
  // stands out.
  b.Box(head + glm::vec3(0.0f, 0.015f, 0.115f), {0.2f, 0.065f, 0.02f});
}

void AddRobotFeet(RiderMeshBuilder& b) {
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kFootOf[side]);
    const glm::vec3 ankle = J(kFootOf[side]);
    b.SetColor(0.3f, 0.32f, 0.38f);
    b.Box({ankle.x, ankle.y - 0.025f, ankle.z + 0.035f}, {0.12f, 0.07f, 0.25f});
    b.SetColor(0.95f, 0.55f, 0.12f);
    // Sits across the front edge of the foot, which ends 0.16 ahead of the ankle, and stands 0.01
    // out from it. The undersides of both boxes are level.
    b.Box({ankle.x, ankle.y - 0.05f, ankle.z + 0.16f}, {0.12f, 0.02f, 0.02f});
  }
}

void AddSkeletonBody(RiderMeshBuilder& b) {
  b.SetColor(0.94f, 0.92f, 0.84f);
  const glm::vec3 head = J(kHead) + glm::vec3(0.0f, 0.14f, 0.01f);
  b.SetBone(kHead);
  b.Blob(head + Up(0.02f), {0.12f, 0.12f, 0.13f}, 5, 10);
  b.Box(head + glm::vec3(0.0f, -0.085f, 0.04f), {0.15f, 0.06f, 0.12f});  // jaw
  b.SetBone(kNeck);
  b.Limb(J(kNeck) - Up(0.03f), J(kHead) + Up(0.04f), 0.025f, 0.025f, 5);
  b.SetBone(kChest);
  // The ribs widen upwards, from 0.13 to 0.166. With 0.055 from one to the next and a height of
  // 0.025, gaps of 0.03 remain through which the backbone shows.
  for (int rib = 0; rib < 4; ++rib) {
    const float ry = J(kChest).y - 0.05f + 0.055f * rib;
    const float width = 0.13f + 0.012f * rib;
    b.Limb({0, ry, 0}, {0, ry + 0.025f, 0}, {width, 0.09f}, {width, 0.09f}, 10);
  }
  b.Box(J(kChest) + glm::vec3(0.0f, 0.17f, 0.0f), {0.36f, 0.03f, 0.08f});  // collar bones
  b.SetBone(kSpine);
  b.Limb(J(kHips), J(kChest) + Up(0.15f), 0.028f, 0.028f, 6);
  b.SetBone(kHips);
  b.Box(J(kHips) - Up(0.03f), {0.26f, 0.1f, 0.13f});
  for (int side = 0; side < 2; ++side) {
    Arm(b, side, 0.025f, 0.022f, 0.035f, 5);
    b.SetBone(kUpperArmOf[side]);
    // The joint balls are larger than those from Arm and Leg (0.04 against about 0.029 here),
    // which gives the knobbly ends of bones.
    b.Blob(J(kUpperArmOf[side]), glm::vec3(0.04f), 3, 6);
    b.SetBone(kForearmOf[side]);
    b.Blob(J(kForearmOf[side]), glm::vec3(0.032f), 3, 6);
    Leg(b, side, 0.033f, 0.03f, 5);
    b.SetBone(kThighBone[side]);
    b.Blob(J(kThighBone[side]), glm::vec3(0.045f), 3, 6);
    b.SetBone(kShinBone[side]);
    b.Blob(J(kShinBone[side]), glm::vec3(0.045f), 3, 6);
  }
  b.BeginSubmesh();  // eye sockets and nose hole
  b.SetBone(kHead);
  b.SetColor(0.08f, 0.06f, 0.06f);
  for (float x : {-1.0f, 1.0f}) b.Blob(head + glm::vec3(x * 0.048f, 0.025f, 0.11f), {0.035f, 0.04f, 0.025f}, 3, 6);
  b.Box(head + glm::vec3(0.0f, -0.03f, 0.125f), {0.025f, 0.03f, 0.02f});
  // These are the dark slits between the teeth, not the teeth: five of them from -0.048 to 0.048,
  // half sunk into the front of the jaw.
  for (int tooth = -2; tooth <= 2; ++tooth)
    b.Box(head + glm::vec3(0.024f * tooth, -0.07f, 0.1f), {0.006f, 0.03f, 0.01f});
  b.SetColor(1, 1, 1);
}

void AddBear(RiderMeshBuilder& b) {
  const glm::vec4 fur{0.52f, 0.34f, 0.2f, 1}, light{0.82f, 0.67f, 0.48f, 1};
  const glm::vec3 head = J(kHead) + glm::vec3(0.0f, 0.13f, 0.02f);
  b.SetColor(fur);
  b.SetBone(kHead);
  b.Blob(head, {0.16f, 0.15f, 0.15f}, 6, 10);
  for (float x : {-1.0f, 1.0f}) {
    b.Blob(head + glm::vec3(x * 0.12f, 0.12f, -0.01f), {0.055f, 0.055f, 0.035f}, 3, 8);
  }
  b.SetColor(light);
  b.Blob(head + glm::vec3(0.0f, -0.04f, 0.13f), {0.075f, 0.06f, 0.06f}, 4, 8);  // snout
  // The pale inner ear reaches 0.01 further forward than the fur ear, so it shows from the front
  // only.
  for (float x : {-1.0f, 1.0f}) b.Blob(head + glm::vec3(x * 0.12f, 0.12f, 0.015f), {0.032f, 0.032f, 0.02f}, 3, 6);
  b.SetColor(fur);
  b.SetBone(kNeck);
  b.Limb(J(kNeck) - Up(0.04f), J(kHead) + Up(0.05f), 0.09f, 0.09f, 8);
  b.SetBone(kChest);
  b.Limb(J(kChest) - Up(0.1f), J(kNeck) + Up(0.03f), {0.2f, 0.15f}, {0.19f, 0.13f}, 10);
  b.SetBone(kSpine);
  b.Blob(J(kSpine) + Up(0.05f), {0.21f, 0.2f, 0.17f}, 5, 10);
  b.SetColor(light);
  // Its front comes to 0.19 against the fur's 0.17, so a pale patch emerges from the body with a
  // soft outline.
  b.Blob(J(kSpine) + glm::vec3(0.0f, 0.07f, 0.08f), {0.15f, 0.17f, 0.11f}, 5, 10);  // belly
  b.SetColor(fur);
  b.SetBone(kHips);
  b.Blob(J(kHips) - Up(0.03f), {0.19f, 0.12f, 0.15f}, 4, 10);
  for (int side = 0; side < 2; ++side) {
    Arm(b, side, 0.08f, 0.07f, 0.06f, 8);
    Leg(b, side, 0.1f, 0.08f, 8);
  }
  b.BeginSubmesh();  // eyes and nose
  b.SetBone(kHead);
  b.SetColor(0.06f, 0.05f, 0.05f);
  for (float x : {-1.0f, 1.0f}) b.Blob(head + glm::vec3(x * 0.06f, 0.03f, 0.135f), {0.018f, 0.022f, 0.012f}, 3, 6);
  // Set by the snout's front at 0.19: the nose reaches 0.206 and stays visible if neither is moved
  // alone.
  b.Blob(head + glm::vec3(0.0f, -0.02f, 0.188f), {0.03f, 0.022f, 0.018f}, 3, 6);
  b.SetColor(1, 1, 1);
}

void AddBearFeet(RiderMeshBuilder& b) {
  for (int side = 0; side < 2; ++side) {
    b.SetBone(kFootOf[side]);
    const glm::vec3 ankle = J(kFootOf[side]);
    b.SetColor(0.52f, 0.34f, 0.2f);
    b.Blob({ankle.x, ankle.y - 0.02f, ankle.z + 0.04f}, {0.075f, 0.045f, 0.13f}, 4, 8);
    b.SetColor(0.82f, 0.67f, 0.48f);
    b.Blob({ankle.x, ankle.y - 0.045f, ankle.z + 0.05f}, {0.06f, 0.015f, 0.1f}, 3, 8);
  }
  b.SetColor(1, 1, 1);
}

}  // namespace rider
