/*
 * Describes the rider's animations as short lists of key poses and serves them by clip name. A
 * pose is usually made by copying a base such as Stance or OnFoot through With and changing a few
 * fields, so an edit to a base reaches the clips built on it. Hands, feet and board are placed as
 * targets in a chosen space (model, hips, chest or board), which decides what they follow. The
 * table from Motions holds functions rather than finished clips; MotionSpec looks one up and runs
 * it. In the looping clips here the last key lies before the end, leaving the rest for the way
 * back to the first pose.
 */
#include "content/RiderMotions.h"

#include <cmath>

#include "content/AirTricks.h"

namespace rider {
namespace {

// Key and event times share the unit of `length`, are listed in rising order and lie between 0 and
// `length`.
ClipSpec Clip(const std::string& name, float length, bool loop, std::vector<Key> keys,
              std::vector<kt::AnimationEvent> events = {}) {
  ClipSpec spec;
  spec.name = name;
  spec.length = length;
  spec.loop = loop;
  spec.keys = std::move(keys);
  spec.events = std::move(events);
  return spec;
}

// A held pose that breathes: the hips sink a little and the arms drift, and come back.
ClipSpec Breathing(const std::string& name, const Pose& pose, float length, float depth = 0.012f) {
  // The foot targets are left alone, so the feet stay planted while the body sinks. The hands drop
  // by a further 0.6 of the depth in their own space, 0.0072 for the default 0.012.
  const Pose low = With(pose, [&](Pose& p) {
    p.hips.y -= depth;
    for (Target& h : p.hands) h.point.y -= depth * 0.6f;
    p.spineEuler.x += 1.5f;
  });
  return Clip(name, length, true, {{0.0f, pose}, {length * 0.5f, low}});
}

// Riding: the feet on the deck across the board, knees bending with `crouch`, looking towards the nose.
Pose Riding(float crouch, float armsOut) {
  Pose p;
  // A crouch of 0 is upright with the hips at 0.90; 0.5 puts them at 0.7775. The clips here stay
  // between 0.05 and 0.95.
  p.hips = {-0.06f * crouch, 0.90f - 0.245f * crouch, 0.0f};
  p.hipsEuler = {5.0f + 12.0f * crouch, 90.0f, 0.0f};
  p.spineEuler = {4.0f + 8.0f * crouch, -6.0f, 0.0f};
  // The head tips back by 70 percent of the forward lean, with the spine's share counted twice, to
  // keep the view ahead. At crouch 0.5 the hips lean 11 and the spine 8, so the head gets -0.7 *
  // (11 + 16) = -18.9. The yaw of -70 undoes most of the hips' 90.
  p.headEuler = {-0.7f * (5.0f + 12.0f * crouch + 2.0f * (4.0f + 8.0f * crouch)), -70.0f, 0.0f};
  const float out = 0.26f + 0.1f * crouch + armsOut;
  p.hands = {InChest(-out, -0.34f + 0.06f * crouch + armsOut * 0.5f, 0.06f + 0.1f * crouch),
             InChest(out, -0.34f + 0.06f * crouch + armsOut * 0.5f, 0.08f * crouch)};
  // Index 0 is the lead foot, nearer the nose at +z, and index 1 the trailing foot. Both are board
  // targets, so they go along when a clip tilts or turns the board.
  p.feet = {Foot{OnBoard(0, 0.02f, 0.19f), 75.0f}, Foot{OnBoard(0, 0.02f, -0.20f), 100.0f}};
  p.kneeSpread = 0.35f + 0.25f * crouch;
  return p;
}

}  // namespace

// Stance and Catch stand outside the unnamed namespace, so other source files can link to them.
Pose Stance(float crouch) { return Riding(crouch, 0.0f); }
// Catch is the shared first key of Landing and FallOver. Its arms are 0.12 further out than in a
// plain stance of the same crouch.
Pose Catch() { return Riding(0.5f, 0.12f); }

namespace {

// ---- Riding -----------------------------------------------------------------------------------------

ClipSpec Idle(const std::string& name, float crouch) { return Breathing(name, Stance(crouch), 2.0f); }

ClipSpec Push() {
  // The lead foot turns to the nose, the body faces the way of travel and the trailing foot kicks the
  // ground beside the board on the toe side.
  auto pose = [](float hipsHeight, glm::vec3 foot, float footPitch, float swing) {
    Pose p;
    p.hips = {0.06f, hipsHeight, 0.05f};
    p.hipsEuler = {8.0f, 20.0f, 0.0f};
    p.spineEuler = {6.0f, 0.0f, 0.0f};
    p.headEuler = {-8.0f, -18.0f, 0.0f};
    // The arms go opposite ways: a swing of 1 puts the first hand at z 0.21 and the second at
    // -0.11.
    p.hands = {InChest(-0.23f, -0.31f, 0.05f + 0.16f * swing), InChest(0.23f, -0.31f, 0.05f - 0.16f * swing)};
    p.feet = {Foot{OnBoard(0, 0.02f, 0.15f), 20.0f}, Foot{InModel(foot.x, foot.y, foot.z), 15.0f, footPitch}};
    p.kneeSpread = 0.2f;
    return p;
  };
  // The kicking foot is on the ground from 0.28 to 0.58 and travels from z 0.02 back to -0.45. The
  // event at 0.30 falls just after it touches down, so move both together when retiming.
  ClipSpec spec = Clip("Push", 1.0f, true,
                       {{0.0f, pose(0.86f, {0.17f, 0.10f, 0.06f}, 0.0f, -0.6f)},
                        {0.28f, pose(0.80f, {0.21f, 0.0f, 0.02f}, 0.0f, -1.0f)},
                        {0.58f, pose(0.79f, {0.22f, 0.0f, -0.45f}, 15.0f, 1.0f)},
                        {0.78f, pose(0.84f, {0.20f, 0.13f, -0.30f}, 10.0f, 0.4f)}},
                       {{0.30f, "PushKick"}});
  return spec;
}

// The rider faces +x, so a toe side turn moves the hips towards +x, leans the body forward and
// rolls that edge of the board down. A heel side turn reverses all three and also reaches the
// hands 0.2 forward as a counterweight.
ClipSpec Turn(const std::string& name, float crouch, bool toeSide) {
  const float s = toeSide ? 1.0f : -1.0f;
  const Pose lean = With(Stance(crouch), [&](Pose& p) {
    p.hips.x += 0.07f * s;
    p.hipsEuler.x += toeSide ? 9.0f : -9.0f;
    p.boardEuler.z = -7.0f * s;
    if (!toeSide)
      for (Target& h : p.hands) h.point.z += 0.2f;
  });
  return Breathing(name, lean, 1.0f, 0.01f);
}

ClipSpec BrakeTail() {
  const Pose p = With(Stance(0.4f), [](Pose& q) {
    q.hips.z -= 0.1f;
    q.hipsEuler.z -= 8.0f;
    // The board tips about a point near the tail, which lifts the nose: a point 0.8 ahead of the
    // pivot rises by about 0.8 * sin(13) = 0.18, less the 0.05 the whole board is lowered. The
    // feet follow, being board targets.
    q.boardEuler.x = -13.0f;
    q.boardPivot = {0, -0.03f, -0.40f};
    q.boardOffset.y = -0.05f;
    for (Target& h : q.hands) h.point.z += 0.15f;
  });
  return Breathing("BrakeTail", p, 0.8f, 0.01f);
}

ClipSpec BrakeSlide() {
  // A powerslide: the board swung across the way of travel, the rider leaning back against it.
  const Pose p = With(Stance(0.6f), [](Pose& q) {
    q.boardEuler.y = -75.0f;
    // The yaw of 15 is the usual 90 less the board's 75, so the body turns with the board and
    // keeps its stance across it.
    q.hipsEuler = {-10.0f, 15.0f, 0.0f};
    q.hips = {-0.03f, q.hips.y, -0.1f};
    q.headEuler = {0.0f, -20.0f, 0.0f};
    q.hands = {InChest(-0.3f, -0.15f, 0.3f), InChest(0.3f, -0.2f, 0.25f)};
  });
  return Breathing("BrakeSlide", p, 0.8f, 0.01f);
}

Pose Crouched(bool nollie) {
  return With(Stance(0.9f), [&](Pose& p) {
    p.hands = {InChest(-0.2f, -0.3f, -0.22f), InChest(0.22f, -0.3f, -0.25f)};
    // For a nollie the weight goes towards the nose: the hips move 0.1 forward and the feet from
    // 0.19 and -0.20 to 0.32 and -0.02. Only the points change; foot yaw and space remain those of
    // Stance.
    if (nollie) {
      p.hips.z += 0.1f;
      p.feet[0].at.point.z = 0.32f;
      p.feet[1].at.point.z = -0.02f;
    }
  });
}

ClipSpec Crouch(const std::string& name, bool nollie) {
  // The crouch is reached at 0.25 and held for the last 0.05 of the clip.
  return Clip(name, 0.3f, false, {{0.0f, Stance(0.2f)}, {0.25f, Crouched(nollie)}});
}

ClipSpec Air() {
  const Pose p = With(Stance(0.5f), [](Pose& q) { q.hands = {InChest(-0.5f, -0.05f, 0.1f), InChest(0.5f, -0.08f, 0.05f)}; });
  return Breathing("Air", p, 1.2f, 0.02f);
}

// The knees give most at 30 percent of the length, so a longer clip also sinks more slowly. For
// "Rand" that is 0.135, where an absorb of 0.95 brings the hips from 0.7775 down to about 0.667.
// The absorb has to exceed Catch's crouch of 0.5, or the body would rise on impact.
ClipSpec Landing(const std::string& name, float length, float absorb) {
  return Clip(name, length, false,
              {{0.0f, Catch()}, {length * 0.3f, Riding(absorb, 0.1f)}, {length, Stance(0.15f)}},
              {{length, "RandingEnd"}});
}

ClipSpec FallOver() {
  // From here to `tipping` each pose is a copy of the one before, so a field that is not set
  // carries over: the feet placed in `sitting` also hold for `rubbing` and `tipping`. A change to
  // an early pose can therefore show up in later ones.
  const Pose stumble = With(Catch(), [](Pose& p) {
    p.boardOffset = {0.05f, 0.1f, 0.5f};  // on its edge, clear of the floor
    p.boardEuler = {0.0f, 20.0f, -70.0f};
    p.hips = {-0.25f, 0.55f, -0.05f};
    p.hipsEuler = {-40.0f, 90.0f, 0.0f};
    p.spineEuler = {-5.0f, 0.0f, 0.0f};
    p.headEuler = {15.0f, -20.0f, 0.0f};
    p.hands = {InChest(-0.4f, 0.25f, 0.15f), InChest(0.4f, 0.2f, 0.1f)};
    p.feet = {Foot{InModel(0.25f, 0.25f, 0.15f), 90.0f, -30.0f}, Foot{InModel(0.2f, 0.15f, -0.2f), 90.0f, -20.0f}};
  });
  const Pose sitting = With(stumble, [](Pose& p) {
    // Upside down on the floor beyond the feet, off to the nose side: in plain sight of the camera behind.
    p.boardOffset = {0.95f, -0.08f, 0.75f};
    // Written as -180 rather than 180 so that the roll values run -70, -180, -90, 0 through the
    // clip without changing sign.
    p.boardEuler = {0.0f, 35.0f, -180.0f};
    p.hips = {-0.42f, 0.17f, -0.05f};
    p.hipsEuler = {-30.0f, 90.0f, 0.0f};
    p.spineEuler = {8.0f, 0.0f, 0.0f};
    p.headEuler = {-5.0f, 0.0f, 0.0f};
    p.hands = {InModel(-0.72f, 0.0f, 0.25f), InModel(-0.72f, 0.0f, -0.3f)};
    p.feet = {Foot{InModel(0.28f, 0.01f, 0.15f), 90.0f, -25.0f}, Foot{InModel(0.22f, 0.01f, -0.18f), 90.0f, -25.0f}};
  });
  const Pose rubbing = With(sitting, [](Pose& p) {
    p.spineEuler.x = 14.0f;
    p.headEuler.x = 12.0f;
    p.hands[0] = InModel(-0.66f, 0.0f, 0.3f);
  });
  // Sitting up, the rider rolls the board back over onto its wheels: on its edge it stands clear of the
  // floor.
  const Pose tipping = With(rubbing, [](Pose& p) {
    p.boardOffset = {0.8f, 0.12f, 0.75f};
    p.boardEuler = {0.0f, 30.0f, -90.0f};
    p.hips = {-0.3f, 0.3f, -0.05f};
    p.hipsEuler = {-5.0f, 90.0f, 0.0f};
    p.spineEuler = {25.0f, 0.0f, 0.0f};
    p.hands = {InModel(-0.4f, 0.0f, 0.25f), InModel(0.55f, 0.3f, 0.5f)};
  });
  // Up on the feet, crouching, the board on its wheels ahead of them.
  const Pose rising = With(Stance(0.9f), [](Pose& p) {
    p.boardOffset = {0.45f, 0.0f, 0.75f};
    p.boardEuler = {0.0f, 15.0f, 0.0f};
    p.hips = {-0.1f, 0.55f, 0.0f};
    p.hipsEuler = {35.0f, 90.0f, 0.0f};
    p.feet = {Foot{InModel(0.05f, 0.0f, 0.2f), 80.0f}, Foot{InModel(0.0f, 0.0f, -0.2f), 100.0f}};
  });
  // A little hop: the feet leave the floor before the board rolls back under them, and land on its deck.
  const Pose hopping = With(rising, [](Pose& p) {
    p.hips = {-0.08f, 0.75f, 0.0f};
    p.hipsEuler = {20.0f, 90.0f, 0.0f};
    // At 0.26 the feet clear the deck's top, 0.12 above the model's origin, by 0.14. They are
    // model targets, so they stay up while the board moves.
    p.feet = {Foot{InModel(0.02f, 0.26f, 0.19f), 75.0f}, Foot{InModel(0.0f, 0.26f, -0.2f), 100.0f}};
  });
  // The feet are still in the air here; the closing Stance is what puts them on the deck.
  const Pose underFeet = With(hopping, [](Pose& p) {
    p.boardOffset = {0.0f, 0.0f, 0.05f};
    p.boardEuler = {0.0f, 5.0f, 0.0f};
  });
  return Clip("FallOver", 1.8f, false,
              {{0.0f, Catch()}, {0.25f, stumble}, {0.5f, sitting}, {0.85f, rubbing}, {1.1f, tipping},
               {1.3f, rising}, {1.45f, hopping}, {1.62f, underFeet}, {1.8f, Stance(0.2f)}},
              {{1.8f, "FallOverEnd"}});
}

// ---- Lying on the board -------------------------------------------------------------------------------

Pose Lying(float breath) {
  Pose p;
  // Breath is added to the hips' height and again to the hands along the chest's z, which points
  // up when lying. With 0.008 the hands thus rise by about 0.016 while the feet stay still.
  p.hips = {0.0f, 0.23f + breath, 0.02f};
  p.hipsEuler = {-88.0f, 0.0f, 0.0f};  // on the back, head towards the tail
  p.spineEuler = {-2.0f, 0.0f, 0.0f};
  p.headEuler = {25.0f, 0.0f, 0.0f};  // chin up to see the way ahead
  p.hands = {InChest(0.09f, 0.06f, 0.16f + breath), InChest(-0.09f, 0.12f, 0.16f + breath)};  // crossed on the chest
  p.feet = {Foot{InModel(-0.06f, 0.19f, 0.78f), 0.0f, -80.0f}, Foot{InModel(0.06f, 0.19f, 0.78f), 0.0f, -80.0f}};
  p.kneeSpread = 0.1f;
  p.elbowOut = 1.2f;
  return p;
}

// The halfway pose between standing and lying, used in both directions by Coffin and CoffinReturn.
// The feet keep the board targets of Stance.
Pose SittingOnBoard() {
  return With(Stance(0.9f), [](Pose& p) {
    p.hips = {-0.05f, 0.42f, -0.05f};
    p.hipsEuler = {-25.0f, 90.0f, 0.0f};
    p.spineEuler = {10.0f, 0.0f, 0.0f};
  });
}

// With `lieDown` this is the one-time move from standing to lying, otherwise the loop of lying
// there. The first ends on Lying(0), held from 0.45 to 0.6, and the loop begins on it, so the two
// join without a jump.
ClipSpec Coffin(const std::string& name, bool lieDown) {
  if (!lieDown) return Clip(name, 1.2f, true, {{0.0f, Lying(0.0f)}, {0.6f, Lying(0.008f)}});
  return Clip(name, 0.6f, false, {{0.0f, Stance(0.4f)}, {0.18f, SittingOnBoard()}, {0.45f, Lying(0.0f)}});
}

ClipSpec CoffinReturn() {
  return Clip("CoffinReturn", 0.8f, false, {{0.0f, Lying(0.0f)}, {0.35f, SittingOnBoard()}, {0.8f, Stance(0.3f)}},
              {{0.8f, "CoffinEnd"}});
}

// ---- On foot ----------------------------------------------------------------------------------------

// Standing or running beside the board, carrying it upright under the trailing hand.
Pose OnFoot(float hipsHeight) {
  Pose p;
  // The board hangs from the hips, so it goes along with each bob and lean of the body. Poses that
  // put it down have to set the space back to Model, or their offsets would be measured from the
  // hips.
  p.boardSpace = Space::Hips;
  p.boardOffset = {0.36f, 0.02f, 0.02f};
  p.boardEuler = {0.0f, 0.0f, 90.0f};  // on its toe edge, grip towards the rider
  p.hips = {0.0f, hipsHeight, 0.0f};
  p.hipsEuler = {4.0f, 0.0f, 0.0f};
  p.spineEuler = {3.0f, 0.0f, 0.0f};
  p.headEuler = {-6.0f, 0.0f, 0.0f};
  // The quarter roll brings the deck's +x edge to the top, and the second hand holds it there. As
  // a board target the hand follows the board by itself.
  p.hands = {InChest(-0.24f, -0.36f, 0.03f), OnBoard(kDeckHalfWidth + 0.01f, 0.0f, 0.04f)};
  p.feet = {Foot{InModel(-0.11f, 0.0f, 0.03f), 0.0f}, Foot{InModel(0.11f, 0.0f, -0.02f), 5.0f}};
  p.kneeSpread = 0.1f;
  return p;
}

// Only the free arm swings, since the other hand holds the board. It is highest at either end of
// the swing, -0.22 against -0.28 in the middle.
Pose Stride(float leadZ, float leadLift, float trailZ, float trailLift, float hipsHeight, float swing) {
  return With(OnFoot(hipsHeight), [&](Pose& p) {
    p.hipsEuler.x = 12.0f;
    p.spineEuler.x = 5.0f;
    p.hands[0] = InChest(-0.23f, -0.28f + 0.06f * std::abs(swing), 0.22f * swing);
    // A foot raised by more than 0.05 is in its swing and pitches by 35 degrees; a planted one
    // stays flat.
    p.feet[0] = Foot{InModel(-0.1f, leadLift, leadZ), 0.0f, leadLift > 0.05f ? 35.0f : 0.0f};
    p.feet[1] = Foot{InModel(0.1f, trailLift, trailZ), 0.0f, trailLift > 0.05f ? 35.0f : 0.0f};
  });
}

ClipSpec Running(const std::string& name, float lean) {
  auto stride = [&](float lz, float ll, float tz, float tl, float h, float swing) {
    // The lean is added after Stride has set the hips' pitch to 12, which would overwrite it
    // otherwise. "Running2" ends up at 16.
    return With(Stride(lz, ll, tz, tl, h, swing), [&](Pose& p) { p.hipsEuler.x += lean; });
  };
  // The second half repeats the first with the feet exchanged. A planted foot slides back from
  // 0.34 through 0 to -0.3, and the hips are lowest, 0.76, when the legs are furthest apart.
  ClipSpec spec = Clip(name, 0.6f, true,
                       {{0.0f, stride(0.34f, 0.0f, -0.3f, 0.13f, 0.76f, -1.0f), true},
                        {0.15f, stride(0.0f, 0.0f, 0.05f, 0.22f, 0.80f, 0.0f), true},
                        {0.3f, stride(-0.3f, 0.13f, 0.34f, 0.0f, 0.76f, 1.0f), true},
                        {0.45f, stride(0.05f, 0.22f, 0.0f, 0.0f, 0.80f, 0.0f), true}});
  return spec;
}

ClipSpec RunStart() {
  const Pose steppingOff = With(OnFoot(0.74f), [](Pose& p) {
    p.boardSpace = Space::Model;
    p.boardOffset = {0.25f, 0.25f, 0.0f};
    p.boardEuler = {0.0f, 0.0f, 50.0f};
    p.hipsEuler = {15.0f, 40.0f, 0.0f};
    p.hands[1] = OnBoard(0.12f, 0.0f, 0.0f);
    p.feet = {Foot{OnBoard(0.0f, 0.02f, 0.19f), 45.0f}, Foot{InModel(0.15f, 0.0f, -0.1f), 30.0f}};
  });
  // The last key equals the first key of "Running", so the run can take over without a jump.
  return Clip("RunStart", 0.4f, false,
              {{0.0f, Stance(0.2f)}, {0.2f, steppingOff}, {0.4f, Stride(0.34f, 0.0f, -0.3f, 0.13f, 0.76f, -1.0f)}});
}

// The hips' height of 0.80 is also that of RunRand's last key and RunEnd's first.
ClipSpec RunWait() { return Breathing("RunWait", OnFoot(0.80f), 2.0f, 0.01f); }

// `direction` is 1 for right and -1 for left and mirrors only the yaw; the lead foot is lifted
// first either way. Hips and feet share each yaw, so the feet stay in line with the body.
ClipSpec RunTurn(const std::string& name, float direction) {
  auto step = [&](float yaw, float leadLift, float trailLift) {
    return With(OnFoot(0.79f), [&](Pose& p) {
      p.hipsEuler.y = yaw * direction;
      p.headEuler.y = 12.0f * direction;
      p.feet[0].at.point.y = leadLift;
      p.feet[1].at.point.y = trailLift;
      p.feet[0].yaw = p.feet[1].yaw = yaw * direction;
    });
  };
  return Clip(name, 0.6f, true, {{0.0f, step(4.0f, 0.0f, 0.0f)}, {0.15f, step(10.0f, 0.1f, 0.0f)},
                                 {0.3f, step(14.0f, 0.0f, 0.0f)}, {0.45f, step(8.0f, 0.0f, 0.1f)}});
}

Pose Hop() {
  return With(OnFoot(0.84f), [](Pose& p) {
    p.feet = {Foot{InModel(-0.1f, 0.32f, 0.12f), 0.0f, 20.0f}, Foot{InModel(0.1f, 0.26f, -0.12f), 0.0f, 20.0f}};
    p.hands[0] = InChest(-0.4f, -0.05f, 0.1f);
    p.kneeSpread = 0.3f;
  });
}

ClipSpec RunJump() {
  // The same pose at 0.15 and 0.5 holds the hop until the clip ends, and RunRand starts from it.
  return Clip("RunJump", 0.5f, false,
              {{0.0f, With(OnFoot(0.66f), [](Pose& p) { p.hipsEuler.x = 20.0f; })}, {0.15f, Hop()}, {0.5f, Hop()}});
}

ClipSpec RunRand() {
  // The landing sinks to 0.60 at 0.12, then straightens to 0.80, where the event is sent.
  return Clip("RunRand", 0.35f, false,
              {{0.0f, Hop()}, {0.12f, With(OnFoot(0.60f), [](Pose& p) { p.hipsEuler.x = 25.0f; })}, {0.35f, OnFoot(0.80f)}},
              {{0.35f, "RunRandingEnd"}});
}

ClipSpec RunEnd() {
  const Pose drop = With(OnFoot(0.74f), [](Pose& p) {
    p.boardSpace = Space::Model;
    p.boardOffset = {0.05f, 0.0f, 0.0f};
    p.boardEuler = {};
    p.hipsEuler = {10.0f, 45.0f, 0.0f};
    // The hand lets go here; its inherited board target would pull it down with the deck.
    p.hands[1] = InChest(0.26f, -0.32f, 0.1f);
    p.feet = {Foot{OnBoard(0.0f, 0.02f, 0.17f), 50.0f}, Foot{InModel(0.18f, 0.0f, -0.12f), 30.0f}};
  });
  return Clip("RunEnd", 0.5f, false, {{0.0f, OnFoot(0.80f)}, {0.25f, drop}, {0.5f, Stance(0.2f)}},
              {{0.5f, "RunEnd"}});
}

// ---- Menu poses -------------------------------------------------------------------------------------

ClipSpec MenuPose() {
  // Facing the camera, one hand on the hip, weight on the trailing leg.
  const Pose p = With(Stance(0.05f), [](Pose& q) {
    q.hips = {0.0f, 0.895f, -0.03f};
    q.hipsEuler = {2.0f, 90.0f, -4.0f};
    q.spineEuler = {1.0f, 4.0f, 2.0f};
    q.headEuler = {-4.0f, -8.0f, 3.0f};
    // The first hand is a hips target so that it stays at the hip when the body sways.
    q.hands = {InHips(-0.2f, 0.06f, 0.02f), InChest(0.25f, -0.36f, 0.02f)};
    q.elbowOut = 2.0f;
  });
  return Breathing("Pose", p, 3.0f, 0.006f);
}

ClipSpec PoseTired() {
  // Bent over the board, hands on the knees, breathing hard.
  const Pose p = With(Stance(0.6f), [](Pose& q) {
    q.hipsEuler.x = 25.0f;
    q.spineEuler.x = 18.0f;
    q.headEuler = {-20.0f, -20.0f, 0.0f};
    // Both hands are hips targets below and ahead of the pelvis, so they sink with the heavy
    // breathing instead of staying behind.
    q.hands = {InHips(-0.13f, -0.24f, 0.27f), InHips(0.13f, -0.24f, 0.27f)};
  });
  return Breathing("PoseTired", p, 1.2f, 0.025f);
}

// ---- Grinds -----------------------------------------------------------------------------------------

ClipSpec Grind(const std::string& name, const std::function<void(Pose&)>& stance) {
  const Pose p = With(Stance(0.5f), [&](Pose& q) {
    q.hands = {InChest(-0.62f, -0.02f, 0.08f), InChest(0.62f, -0.06f, 0.02f)};  // arms out for balance
    // Runs last so that a grind can override whatever the shared pose sets. The sway is copied
    // afterwards and so includes those changes.
    stance(q);
  });
  const Pose sway = With(p, [](Pose& q) {
    q.hipsEuler.x += 3.0f;
    q.hands[0].point.y += 0.05f;
    q.hands[1].point.y -= 0.05f;
  });
  return Clip(name, 1.2f, true, {{0.0f, p}, {0.6f, sway}});
}

// The table is built on the first call and shared from then on. Each key has to equal the name its
// function gives the clip, as nothing checks that they agree.
const MotionTable& Motions() {
  static const MotionTable motions = [] {
    MotionTable m;
    m["IdleHigh"] = [] { return Idle("IdleHigh", 0.1f); };
    m["IdleMiddle"] = [] { return Idle("IdleMiddle", 0.45f); };
    m["IdleLow"] = [] { return Idle("IdleLow", 0.85f); };
    m["Push"] = Push;
    m["TurnRight"] = [] { return Turn("TurnRight", 0.3f, true); };
    m["TurnLeft"] = [] { return Turn("TurnLeft", 0.3f, false); };
    m["TurnLowRight"] = [] { return Turn("TurnLowRight", 0.8f, true); };
    m["TurnLowLeft"] = [] { return Turn("TurnLowLeft", 0.8f, false); };
    m["Air"] = Air;
    m["BrakeTail"] = BrakeTail;
    m["BrakeSlide"] = BrakeSlide;
    m["Crouch"] = [] { return Crouch("Crouch", false); };
    m["CrouchNollie"] = [] { return Crouch("CrouchNollie", true); };
    m["Rand"] = [] { return Landing("Rand", 0.45f, 0.95f); };
    m["RandShort"] = [] { return Landing("RandShort", 0.25f, 0.65f); };
    m["FallOver"] = FallOver;
    m["RunStart"] = RunStart;
    m["Running"] = [] { return Running("Running", 0.0f); };
    m["Running2"] = [] { return Running("Running2", 4.0f); };
    m["RunWait"] = RunWait;
    m["RunTurnRight"] = [] { return RunTurn("RunTurnRight", 1.0f); };
    m["RunTurnLeft"] = [] { return RunTurn("RunTurnLeft", -1.0f); };
    m["RunRand"] = RunRand;
    m["RunJump"] = RunJump;
    m["RunEnd"] = RunEnd;
    m["Pose"] = MenuPose;
    m["PoseTired"] = PoseTired;
    // These two keys differ only in the case of the first letter: the capital one lies down once,
    // the other loops.
    m["Coffin"] = [] { return Coffin("Coffin", true); };
    m["coffin"] = [] { return Coffin("coffin", false); };
    m["CoffinReturn"] = CoffinReturn;
    m["Grind"] = [] { return Grind("Grind", [](Pose&) {}); };
    m["GrindNose"] = [] {
      return Grind("GrindNose", [](Pose& p) {
        p.boardEuler.x = 10.0f;
        // The board tips about a point under its front half, so the nose dips and the tail rises:
        // a point 0.44 behind the pivot goes up by about 0.076.
        p.boardPivot = {0, -0.07f, 0.22f};
        p.hips.z += 0.1f;
        p.hipsEuler.z += 8.0f;
      });
    };
    // The mirror image of GrindNose; keep the two in step.
    m["GrindTail"] = [] {
      return Grind("GrindTail", [](Pose& p) {
        p.boardEuler.x = -10.0f;
        p.boardPivot = {0, -0.07f, -0.22f};
        p.hips.z -= 0.1f;
        p.hipsEuler.z -= 8.0f;
      });
    };
    m["GrindCasper"] = [] {
      return Grind("GrindCasper", [](Pose& p) {
        // Board upside down, tail low: the trailing foot on the upturned tail, the lead foot hooked under
        // the nose.
        p.boardEuler = {-25.0f, 0.0f, 180.0f};
        p.boardOffset.y = -0.02f;
        // With the board rolled over, its -y side faces up. A negative y therefore puts the
        // trailing foot on top, and the lead foot's positive y puts it beneath.
        p.feet[1].at = OnBoard(0.0f, -0.04f, -0.30f);
        p.feet[0].at = OnBoard(0.0f, 0.08f, 0.30f);
        p.hips.z -= 0.08f;
      });
    };
    m["GrindPrimo"] = [] {
      return Grind("GrindPrimo", [](Pose& p) {
        p.boardEuler = {0.0f, 0.0f, 90.0f};  // on its heel edge
        // After the quarter roll the +x edge is on top, so the feet stand at half the deck's width
        // from its centre line.
        p.feet[0].at = OnBoard(kDeckHalfWidth, 0.0f, 0.16f);
        p.feet[1].at = OnBoard(kDeckHalfWidth, 0.0f, -0.16f);
        p.hips.y += 0.06f;
      });
    };
    m["GrindDark"] = [] {
      return Grind("GrindDark", [](Pose& p) {
        p.boardEuler = {0.0f, 0.0f, 180.0f};
        p.boardOffset.y = -0.07f;
        // Negative y is the upper side here, as the board lies upside down.
        p.feet[0].at = OnBoard(0.0f, -0.035f, 0.15f);
        p.feet[1].at = OnBoard(0.0f, -0.035f, -0.15f);
        p.hips.y -= 0.02f;
      });
    };
    AddAirTricks(m);
    return m;
  }();
  return motions;
}

}  // namespace

// An unknown name gives an empty result. A known one is built anew on each call, so the caller
// owns its copy and should keep it if it is needed often.
std::optional<ClipSpec> MotionSpec(const std::string& name) {
  const auto& motions = Motions();
  const auto it = motions.find(name);
  if (it == motions.end()) return std::nullopt;
  return it->second();
}

// Keeps a table of its own with nothing but the air tricks, because the one in Motions mixes them
// with the other clips. Any other name, known or not, gives false.
bool IsAirTrick(const std::string& name) {
  static const MotionTable airTricks = [] {
    MotionTable m;
    AddAirTricks(m);
    return m;
  }();
  return airTricks.count(name) > 0;
}

// Lists the air tricks too, in the order the table iterates. No clip is built for it.
std::vector<std::string> MotionNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : Motions()) names.push_back(name);
  return names;
}

}  // namespace rider
