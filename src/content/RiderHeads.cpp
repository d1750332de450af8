// Hair styles and headwear.
#include <glm/gtc/constants.hpp>

#include "content/RiderSkeleton.h"
#include "content/RiderWear.h"

namespace rider {
namespace {

// A negative turn about x lifts what points forward (+z) and a positive one dips it: AboutX(-90)
// takes +z to +y. The signs of the fringes, crowns and brims below read that way.
glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// The middle of the head, as the body models it.
glm::vec3 Head() { return JointAt(kHead) + glm::vec3(0.0f, 0.145f, 0.01f); }

// Hair close to the skull, its front edge above the brows and its back at the nape.
void Scalp(RiderMeshBuilder& b, float lift = 0.0f) {
  // The tilt lifts the front of the rim and drops the back by the same amount. 0.145 * sin 28° is
  // about 0.068, so without `lift` the rim runs from about 0.073 above the head's middle in front
  // to 0.063 below it behind.
  b.Dome(Head() + glm::vec3(0.0f, 0.005f + lift, -0.012f), {0.134f, 0.15f, 0.145f}, 4, 12, AboutX(-28.0f));
}

void Spiky(RiderMeshBuilder& b) {
  Scalp(b);
  const glm::vec3 h = Head() + glm::vec3(0.0f, 0.0f, -0.02f);
  const glm::vec3 dirs[] = {{0.0f, 1.0f, 0.15f},  {0.45f, 0.85f, 0.1f}, {-0.45f, 0.85f, 0.1f},
                            {0.0f, 0.8f, -0.55f}, {0.4f, 0.7f, -0.45f}, {-0.4f, 0.7f, -0.45f},
                            {0.2f, 0.85f, 0.45f}, {-0.2f, 0.85f, 0.45f}, {0.0f, 0.5f, -0.85f}};
  for (const glm::vec3& d : dirs) {
    // Normalizing makes the spikes equally long whatever the lengths in the table. Each starts
    // 0.11 out, inside the scalp dome, so that its open base stays hidden, and ends in a near
    // point at 0.185.
    const glm::vec3 n = glm::normalize(d);
    b.Limb(h + n * 0.11f, h + n * 0.185f, 0.034f, 0.005f, 5);
  }
}

// The top of a medium cut with its fringe, a little fuller or flatter.
void MidTop(RiderMeshBuilder& b, float fuller) {
  const glm::vec3 h = Head();
  // `fuller` is added to all three radii: Shaggy's 0.008 takes the half width from 0.138 to 0.146.
  // At zero these are the same two blobs that AddHair starts with.
  b.Blob(h + glm::vec3(0.0f, 0.055f, -0.012f), glm::vec3(0.138f, 0.105f, 0.148f) + fuller, 5, 10);
  b.Blob(h + glm::vec3(0.0f, -0.005f, -0.05f), glm::vec3(0.134f, 0.118f, 0.112f) + fuller, 5, 10);
}

void SideSwept(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  MidTop(b, 0.0f);
  // A long fringe swept over to one side.
  b.Rounded(h + glm::vec3(0.025f, 0.09f, 0.112f), {0.23f, 0.06f, 0.075f}, AboutZ(-14.0f) * AboutX(-22.0f));
  // The fringe's roll of -14 degrees lowers its +x end, and this lock carries it on over the
  // temple on that side only.
  b.Blob(h + glm::vec3(0.1f, 0.07f, 0.07f), {0.05f, 0.06f, 0.07f}, 3, 8);
  for (float x : {-1.0f, 1.0f}) b.Rounded(h + glm::vec3(x * 0.12f, -0.02f, 0.035f), {0.03f, 0.11f, 0.05f});
}

void Shaggy(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  MidTop(b, 0.008f);
  b.Rounded(h + glm::vec3(0.0f, 0.08f, 0.12f), {0.22f, 0.07f, 0.06f}, AboutX(-8.0f));
  // Down to the nape, and over the ears.
  b.Limb(h + glm::vec3(0.0f, -0.03f, -0.075f), h + glm::vec3(0.0f, -0.18f, -0.1f), {0.12f, 0.065f}, {0.1f, 0.045f}, 8);
  for (float x : {-1.0f, 1.0f}) b.Blob(h + glm::vec3(x * 0.12f, -0.03f, -0.01f), {0.035f, 0.07f, 0.07f}, 3, 6);
}

void ManBun(RiderMeshBuilder& b) {
  Scalp(b, 0.005f);
  const glm::vec3 h = Head();
  b.Blob(h + glm::vec3(0.0f, 0.095f, -0.115f), glm::vec3(0.05f), 4, 8);
  b.Limb(h + glm::vec3(0.0f, 0.07f, -0.1f), h + glm::vec3(0.0f, 0.085f, -0.112f), 0.03f, 0.03f, 6);  // the tie
}

void Bob(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  MidTop(b, 0.004f);
  b.Rounded(h + glm::vec3(0.0f, 0.085f, 0.113f), {0.22f, 0.06f, 0.07f}, AboutX(-15.0f));
  for (float x : {-1.0f, 1.0f})
    b.Blob(h + glm::vec3(x * 0.118f, -0.055f, -0.01f), {0.05f, 0.1f, 0.1f}, 4, 8);
  b.Blob(h + glm::vec3(0.0f, -0.06f, -0.07f), {0.13f, 0.1f, 0.085f}, 4, 10);
}

void Ponytail(RiderMeshBuilder& b) {
  Scalp(b, 0.01f);
  const glm::vec3 h = Head();
  b.Blob(h + glm::vec3(0.0f, 0.02f, -0.135f), glm::vec3(0.03f), 3, 6);
  // The tail starts inside the knot, which hides the joint, and thins to about half its width on
  // the way down.
  b.Limb(h + glm::vec3(0.0f, 0.02f, -0.145f), h + glm::vec3(0.0f, -0.24f, -0.2f), {0.045f, 0.04f}, {0.022f, 0.02f}, 7);
}

void LongHair(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  MidTop(b, 0.004f);
  b.Rounded(h + glm::vec3(0.0f, 0.085f, 0.113f), {0.21f, 0.055f, 0.07f}, AboutX(-18.0f));
  b.Limb(h + glm::vec3(0.0f, -0.02f, -0.085f), h + glm::vec3(0.0f, -0.4f, -0.16f), {0.13f, 0.07f}, {0.12f, 0.035f}, 8);
  for (float x : {-1.0f, 1.0f})
    b.Limb(h + glm::vec3(x * 0.11f, 0.02f, 0.03f), h + glm::vec3(x * 0.13f, -0.28f, -0.02f), 0.04f, 0.025f, 6);
}

void TwinTails(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  MidTop(b, 0.0f);
  b.Rounded(h + glm::vec3(0.0f, 0.085f, 0.113f), {0.21f, 0.055f, 0.07f}, AboutX(-18.0f));
  for (float x : {-1.0f, 1.0f}) {
    b.Blob(h + glm::vec3(x * 0.1f, -0.06f, -0.095f), glm::vec3(0.035f), 3, 6);
    // Starting inside the knots, the tails splay from 0.105 to 0.15 off the middle as they fall.
    b.Limb(h + glm::vec3(x * 0.105f, -0.06f, -0.1f), h + glm::vec3(x * 0.15f, -0.3f, -0.15f), 0.04f, 0.018f, 6);
  }
}

void TopBun(RiderMeshBuilder& b) {
  Scalp(b, 0.01f);
  const glm::vec3 h = Head();
  b.Blob(h + glm::vec3(0.0f, 0.145f, -0.06f), {0.06f, 0.05f, 0.06f}, 4, 8);
}

void HairStyle(RiderMeshBuilder& b, Sex sex, int style) {
  // Style 2 is AddHair's cut for both sexes, so neither switch has a case for it. Style 5, like
  // any other number without a case, ends in the default: ManBun or TopBun.
  if (style == 2) return AddHair(b, sex);
  if (sex == Sex::Man) {
    switch (style) {
      case 0: return Scalp(b);
      case 1: return Spiky(b);
      case 3: return SideSwept(b);
      case 4: return Shaggy(b);
      default: return ManBun(b);
    }
  }
  switch (style) {
    case 0: return Bob(b);
    case 1: return Ponytail(b);
    case 3: return LongHair(b);
    case 4: return TwinTails(b);
    default: return TopBun(b);
  }
}

// The hair that shows under headwear: the back and the sides, and the woman's length down the back.
void HairUnder(RiderMeshBuilder& b, Sex sex) {
  const glm::vec3 h = Head();
  // MidTop's upper blob is left out on purpose: it would reach 0.16 above the head's middle, while
  // the ordinary cap's crown ends at about 0.158, and hair would show through the cloth.
  b.Blob(h + glm::vec3(0.0f, -0.01f, -0.05f), {0.134f, 0.11f, 0.112f}, 5, 10);
  for (float x : {-1.0f, 1.0f}) b.Rounded(h + glm::vec3(x * 0.118f, -0.005f, 0.04f), {0.03f, 0.08f, 0.05f});
  if (sex == Sex::Woman)
    b.Limb(h + glm::vec3(0.0f, -0.02f, -0.08f), h + glm::vec3(0.0f, -0.27f, -0.11f), {0.125f, 0.07f},
           {0.11f, 0.045f}, 8);
}

// Caps: a crown over the skull and a brim, worn forward (0), backward (1), to the side (2), with the brim
// flipped up (3), or pushed high (4). Item 7 is the flat-brimmed cap with its taller, stiffer crown.
void Cap(RiderMeshBuilder& b, int item, int variant) {
  const glm::vec3 h = Head();
  const bool flat = item == 7;
  const float crownHeight = flat ? 0.145f : 0.128f;
  const float tilt = variant == 4 ? -20.0f : -8.0f;
  const glm::vec3 crown = h + glm::vec3(0.0f, variant == 4 ? 0.045f : 0.03f, -0.005f);
  b.Dome(crown, {0.139f, crownHeight, 0.149f}, 4, 12, AboutX(tilt));
  b.SetColor(0.8f, 0.8f, 0.8f);  // the button on top
  // The offset is turned by the same tilt as the crown, so the button stays on its highest point
  // along its own axis: at -20 degrees it moves back by about 0.044.
  b.Blob(crown + AboutX(tilt) * glm::vec3(0.0f, crownHeight, 0.0f), {0.02f, 0.012f, 0.02f}, 2, 6);
  b.SetColor(1, 1, 1);
  const float brimLength = flat ? 0.12f : 0.13f;
  const glm::vec3 brimSize{flat ? 0.22f : 0.2f, 0.012f, brimLength};
  const float droop = flat ? 0.0f : 10.0f;
  const glm::vec3 rim = crown + glm::vec3(0.0f, 0.012f, 0.0f);
  // Distance from the crown's middle to the brim's. Taking off 0.01 sinks the inner edge into the
  // crown: 0.148 + 0.065 - 0.01 = 0.203 for the longer brim, whose inner edge is then at 0.138,
  // inside the crown's 0.149. The shorter brim's inner edge comes out at 0.138 too.
  const float reach = 0.148f + brimLength * 0.5f - 0.01f;
  switch (variant) {
    case 1:
      // The brim now points to -z, so the droop changes sign to keep its outer edge the lower one.
      b.Rounded(rim + glm::vec3(0.0f, 0.0f, -reach), brimSize, AboutX(-droop));
      break;
    case 2:
      // The right-hand turn applies first: the brim droops while it still points forward, and then
      // swings round to +x. In the other order it would roll sideways instead. The crown is
      // narrower than it is deep, hence the slightly shorter reach.
      b.Rounded(rim + glm::vec3(reach - 0.005f, 0.0f, 0.0f), brimSize, AboutY(90.0f) * AboutX(droop));
      break;
    case 3:  // flipped up against the crown's front
      b.Rounded(rim + glm::vec3(0.0f, brimLength * 0.45f, 0.155f), brimSize, AboutX(-72.0f));
      break;
    case 4:
      b.Rounded(rim + glm::vec3(0.0f, 0.035f, reach - 0.01f), brimSize, AboutX(-12.0f));
      break;
    default:
      b.Rounded(rim + glm::vec3(0.0f, -0.004f, reach), brimSize, AboutX(droop));
  }
}

// Knit caps: fitted with a cuff (0), slouching down the back (1), cuffed with a pompom (2).
void Knit(RiderMeshBuilder& b, int variant) {
  const glm::vec3 h = Head();
  // The slouching cap has no cuff and leaves early; any variant other than 1 gets the fitted
  // shape.
  if (variant == 1) {
    b.Dome(h + glm::vec3(0.0f, 0.06f, -0.015f), {0.143f, 0.16f, 0.153f}, 4, 12, AboutX(-22.0f));
    b.Blob(h + glm::vec3(0.0f, 0.11f, -0.125f), {0.115f, 0.085f, 0.085f}, 4, 10, AboutX(30.0f));
    return;
  }
  b.Dome(h + glm::vec3(0.0f, 0.085f, -0.01f), {0.142f, 0.13f, 0.152f}, 4, 12);
  b.SetColor(0.85f, 0.85f, 0.85f);  // the cuff's fold
  // The cuff's radii are 0.004 larger than the dome's, which keeps its surface in front of the
  // knit instead of flickering with it.
  b.Limb(h + glm::vec3(0.0f, 0.062f, -0.008f), h + glm::vec3(0.0f, 0.11f, -0.008f), {0.146f, 0.156f},
         {0.146f, 0.156f}, 12);
  b.SetColor(1, 1, 1);
  if (variant == 2) b.Blob(h + glm::vec3(0.0f, 0.225f, -0.01f), glm::vec3(0.048f), 4, 8);
}

// The bucket hat: a round crown and a brim sloping down all round.
void Hat(RiderMeshBuilder& b) {
  const glm::vec3 h = Head();
  b.Dome(h + glm::vec3(0.0f, 0.075f, -0.005f), {0.142f, 0.13f, 0.152f}, 4, 12);
  b.SetColor(0.82f, 0.82f, 0.82f);  // the band
  b.Limb(h + glm::vec3(0.0f, 0.075f, -0.005f), h + glm::vec3(0.0f, 0.105f, -0.005f), {0.145f, 0.155f},
         {0.143f, 0.153f}, 12);
  b.SetColor(1, 1, 1);
  // A cone that widens from 0.15 to 0.215 while it drops by 0.045. Its upper edge starts within
  // the band's height, so no gap opens between brim and crown.
  b.Limb(h + glm::vec3(0.0f, 0.08f, -0.005f), h + glm::vec3(0.0f, 0.035f, -0.005f), {0.15f, 0.16f},
         {0.215f, 0.225f}, 14);
}

void Headwear(RiderMeshBuilder& b, int item, int variant) {
  // Items below 6 have gone to HairStyle by now, so this takes 6 and 7. Whatever is above 8
  // becomes the bucket hat, which has no variants.
  if (item <= 7) return Cap(b, item, variant);
  if (item == 8) return Knit(b, variant);
  Hat(b);
}

}  // namespace

void AddHead(RiderMeshBuilder& b, Sex sex, int item, int variant) {
  // The helpers count on this white and this bone. Those that shade a detail set white again
  // before they go on.
  b.SetColor(1, 1, 1);
  b.SetBone(kHead);
  if (item < 6) return HairStyle(b, sex, item);
  // Decides which piece is submesh 0 and so takes the first material: the headwear for a man from
  // item 8 up, the hair in the other cases. The part's material list must follow the same rule, or
  // hair and cloth swap materials.
  const bool wearFirst = sex == Sex::Man && item >= 8;
  if (wearFirst) {
    Headwear(b, item, variant);
    b.BeginSubmesh();
    HairUnder(b, sex);
  } else {
    HairUnder(b, sex);
    b.BeginSubmesh();
    Headwear(b, item, variant);
  }
}

}  // namespace rider
