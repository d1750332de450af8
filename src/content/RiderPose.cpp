/*
 * Turns a blend of two key poses into bone poses by working outwards from the hips. Hips, spine
 * and chest are blended first, then the board is placed and spun, and a grabbing hand may pull it
 * closer; these frames are gathered in one set of spaces. Hand and foot targets are resolved in
 * those spaces afterwards, and a two-bone solver bends arms and legs to reach them. The order
 * matters, because each stage reads frames the earlier ones have finished. Limbs are solved in
 * model space and converted to parent-relative rotations at the end.
 */
#include "content/RiderPose.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace rider {
namespace {

// A rigid placement in model space, without scale: `Apply` takes a point from this frame to the
// model, and `Child` places a frame given relative to this one.
struct Frame {
  glm::vec3 p{0.0f};
  glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Apply(const glm::vec3& v) const { return p + q * v; }
  Frame Child(const glm::vec3& offset, const glm::quat& turn) const { return {Apply(offset), q * turn}; }
};

glm::quat Euler(const glm::vec3& degrees) { return kt::Transform::FromEuler(degrees); }

// slerp takes the shorter way round, so a keyed board can't make a full turn between two poses: 0
// to 360 degrees would not move it. Full turns come from spins.
Frame Mix(const Frame& a, const Frame& b, float w) { return {glm::mix(a.p, b.p, w), glm::slerp(a.q, b.q, w)}; }

// Turns `f` by `turn` about its own point `pivot`, which stays in place.
Frame TurnAbout(const Frame& f, const glm::quat& turn, const glm::vec3& pivot) {
  // Shifting the origin by pivot − turn·pivot cancels the pivot's own movement. With pivot (0, 0,
  // 1) and a half turn about y, the origin moves to (0, 0, 2) and the pivot stays at (0, 0, 1).
  return {f.p + f.q * (pivot - turn * pivot), f.q * turn};
}

// Filled in the order hips, chest, board, spun; a space may be looked up only once its frame is
// set. Model needs no filling, being the identity.
struct Spaces {
  Frame hips, chest, board, spun;
  const Frame& Of(Space s) const {
    static const Frame model;
    switch (s) {
      case Space::Hips: return hips;
      case Space::Chest: return chest;
      case Space::Board: return board;
      case Space::SpunBoard: return spun;
      case Space::Model: break;
    }
    return model;
  }
};

Frame KeyedBoard(const Pose& k, const Frame& hips) {
  // A carried board inherits the hips' position and rotation; any other space value counts as
  // Model, an offset from the board's resting height.
  const Frame base = k.boardSpace == Space::Hips ? Frame{hips.Apply(k.boardOffset), hips.q}
                                                 : Frame{glm::vec3(0, kBoardHeight, 0) + k.boardOffset, glm::quat(1, 0, 0, 0)};
  return TurnAbout(base, Euler(k.boardEuler), k.boardPivot);
}

// Starts fast and slows to a stop: halfway through the time, about 67% of the turn is done. `u`
// must lie in 0 to 1, since a larger value would raise a negative number to a fractional power.
float EaseSpin(float u) { return 1.0f - std::pow(1.0f - u, 1.6f); }

// Rotation whose −y runs along `along` and whose +z (× frontSign) leans towards `toward`: the bind pose
// of a limb hangs along −y and bends its knee forwards (+z) or its elbow backwards (−z).
glm::quat LimbRotation(const glm::vec3& along, const glm::vec3& toward, float frontSign) {
  const glm::vec3 y = -along;
  // `along` must be unit length, so that this removes exactly the part of `toward` lying along the
  // limb.
  glm::vec3 z = toward - along * glm::dot(toward, along);
  const float length = glm::length(z);
  z = length > 1e-5f ? z / length : glm::vec3(0, 0, 1);
  // The sign is applied before the cross product, which keeps the axes right-handed, as the
  // quaternion conversion needs.
  z *= frontSign;
  return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

// Two-bone chain from `root` reaching for `target`, the middle joint bent towards `pole`.
void TwoBone(const glm::vec3& root, float l1, float l2, const glm::vec3& target, const glm::vec3& pole,
             float frontSign, glm::quat& upper, glm::quat& lower) {
  const glm::vec3 d = target - root;
  float distance = glm::length(d);
  const glm::vec3 dir = distance > 1e-5f ? d / distance : glm::vec3(0, -1, 0);
  // Keeps the triangle solvable and the divisor above zero. A target out of reach leaves the limb
  // almost straight, pointing at it but falling short.
  distance = std::clamp(distance, std::abs(l1 - l2) + 1e-3f, l1 + l2 - 1e-4f);
  // Law of cosines for the angle at the root: with both bones 0.3 long and the target 0.3 away,
  // cosA is 0.5, so the upper bone swings 60 degrees off the straight line.
  const float cosA = std::clamp((l1 * l1 + distance * distance - l2 * l2) / (2.0f * l1 * distance), -1.0f, 1.0f);
  const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
  glm::vec3 bend = pole - dir * glm::dot(pole, dir);
  // A pole parallel to the limb gives no bend direction, so up is used, or +z when the limb itself
  // is nearly vertical. The next line squares this substitute to the limb.
  if (glm::length(bend) < 1e-4f) bend = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  bend = glm::normalize(bend - dir * glm::dot(bend, dir));
  const glm::vec3 joint = root + l1 * (cosA * dir + sinA * bend);
  const glm::vec3 end = root + dir * distance;
  upper = LimbRotation((joint - root) / l1, bend, frontSign);
  lower = LimbRotation(glm::normalize(end - joint), bend, frontSign);
}

// A foot stands on whichever face of the board is up (an upside-down board in a dark slide, its edge in a
// primo): the board's frame is turned about its long axis in quarter turns until its up points most upwards.
glm::quat Upright(const glm::quat& q) {
  glm::quat best = q;
  float bestUp = -2.0f;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const glm::quat turned = q * glm::angleAxis(glm::radians(90.0f * quarter), glm::vec3(0, 0, 1));
    const float up = (turned * glm::vec3(0, 1, 0)).y;
    // The margin lets the earlier quarter win near-ties, so rounding can't flip the foot when the
    // board stands on its nose. Rolled upside down, the quarters score −1, 0, 1, 0 and the third
    // wins.
    if (up > bestUp + 1e-4f) {
      bestUp = up;
      best = turned;
    }
  }
  return best;
}

glm::quat FootRotation(const Foot& f, const Spaces& s) {
  const bool onBoard = f.at.space == Space::Board || f.at.space == Space::SpunBoard;
  // Only the foot's rotation uses the upright frame; its target point is still read in the board's
  // own axes.
  const glm::quat frame = onBoard ? Upright(s.Of(f.at.space).q) : s.Of(f.at.space).q;
  return frame * Euler({f.pitch, f.yaw, 0.0f});
}

}  // namespace

std::array<kt::BonePose, kBoneCount> Solve(const Pose& a, const Pose& b, float w, const std::vector<Spin>& spins,
                                           float t) {
  const kt::Skeleton& skeleton = *Skeleton();
  std::array<kt::BonePose, kBoneCount> out;
  // Bones not set below keep their bind pose, and apart from the hips and board only rotations are
  // changed.
  for (int i = 0; i < kBoneCount; ++i) out[i] = {skeleton.bones[i].position, skeleton.bones[i].rotation};
  auto bind = [&](Bone bone) { return skeleton.bones[bone].position; };

  Spaces s;
  // The angles are mixed as plain numbers, unlike the board's rotation, so hips keyed from 90 to
  // 450 degrees make one full turn.
  s.hips = {glm::mix(a.hips, b.hips, w), Euler(glm::mix(a.hipsEuler, b.hipsEuler, w))};
  // Applied at the spine and again at the chest, so a 20 degree forward bend tilts the chest 40
  // degrees from the hips.
  const glm::quat bend = Euler(glm::mix(a.spineEuler, b.spineEuler, w));
  const Frame spine = s.hips.Child(bind(kSpine), bend);
  s.chest = spine.Child(bind(kChest), bend);
  const glm::vec3 head = glm::mix(a.headEuler, b.headEuler, w);
  out[kHips] = {s.hips.p, s.hips.q};
  out[kSpine].rotation = bend;
  out[kChest].rotation = bend;
  out[kNeck].rotation = Euler(head * 0.35f);
  out[kHead].rotation = Euler(head * 0.65f);

  s.board = Mix(KeyedBoard(a, s.hips), KeyedBoard(b, s.hips), w);
  s.spun = s.board;
  for (const Spin& spin : spins) {
    // A spin holds its final turn after its end; one with no duration jumps there at its start.
    const float u = spin.end > spin.start ? std::clamp((t - spin.start) / (spin.end - spin.start), 0.0f, 1.0f)
                                          : (t >= spin.start ? 1.0f : 0.0f);
    const glm::vec3 degrees = spin.turns * (360.0f * EaseSpin(u));
    // Yaw, then end over end, then about the long axis, each in the frame the previous one left.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // Spins accumulate in list order, each about a pivot in the board frame the previous ones
    // left.
    s.spun = TurnAbout(s.spun, turn, spin.pivot);
  }
  // A grab pulls the board up to the hand when the arm cannot reach down to it.
  glm::vec3 pull(0.0f);
  for (int side = 0; side < 2; ++side) {
    auto grabs = [&](const Pose& k) {
      return k.hands[side].space == Space::Board || k.hands[side].space == Space::SpunBoard ? 1.0f : 0.0f;
    };
    // Fades the pull with the blend: if only `a` grabs and w is 0.25, the strength is 0.75.
    const float strength = glm::mix(grabs(a), grabs(b), w);
    if (strength <= 0.0f) continue;
    const Target& grab = grabs(b) > grabs(a) ? b.hands[side] : a.hands[side];
    const glm::vec3 hand = s.Of(grab.space).Apply(grab.point);
    const glm::vec3 shoulder = s.chest.Apply(bind(side == 0 ? kUpperArmL : kUpperArmR));
    // Stopping at 97% of the arm's length leaves the elbow slightly bent.
    const float reach = (kUpperArm + kForearm) * 0.97f, distance = glm::distance(hand, shoulder);
    if (distance > reach) {
      const glm::vec3 needed = (shoulder - hand) * ((distance - reach) / distance) * strength;
      // The larger of the two hands' pulls is used, not their sum.
      if (glm::length(needed) > glm::length(pull)) pull = needed;
    }
  }
  // Both board frames move before the limbs are solved, so feet and hands placed on the board
  // follow it.
  s.board.p += pull;
  s.spun.p += pull;
  out[kBoard] = {s.spun.p, s.spun.q};

  const float elbowOut = glm::mix(a.elbowOut, b.elbowOut, w);
  const float kneeSpread = glm::mix(a.kneeSpread, b.kneeSpread, w);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.0f : 1.0f;  // the bind pose has its left side towards −x
    const Bone upperArm = side == 0 ? kUpperArmL : kUpperArmR;
    const glm::vec3 shoulder = s.chest.Apply(bind(upperArm));
    // Each target is resolved in its own space before mixing, so a hand can pass from hip to board
    // without a jump.
    const glm::vec3 hand = glm::mix(s.Of(a.hands[side].space).Apply(a.hands[side].point),
                                    s.Of(b.hands[side].space).Apply(b.hands[side].point), w);
    const glm::vec3 elbowPole = s.chest.q * glm::normalize(glm::vec3(x * elbowOut, -0.3f, -1.0f));
    glm::quat upper, lower;
    TwoBone(shoulder, kUpperArm, kForearm, hand, elbowPole, -1.0f, upper, lower);
    // Removing the parent's rotation makes each result local. The `+ 1` and `+ 2` indices here and
    // for the legs rely on the bones of a limb being numbered consecutively from its root.
    out[upperArm].rotation = glm::inverse(s.chest.q) * upper;
    out[upperArm + 1].rotation = glm::inverse(upper) * lower;

    const Bone thigh = side == 0 ? kThighL : kThighR;
    const glm::vec3 hip = s.hips.Apply(bind(thigh));
    const glm::quat footTurn = glm::slerp(FootRotation(a.feet[side], s), FootRotation(b.feet[side], s), w);
    const glm::vec3 sole = glm::mix(s.Of(a.feet[side].at.space).Apply(a.feet[side].at.point),
                                    s.Of(b.feet[side].at.space).Apply(b.feet[side].at.point), w);
    // The ankle is raised along the foot's own up direction, so a tilted foot still keeps its sole
    // on the target.
    const glm::vec3 ankle = sole + footTurn * glm::vec3(0, kAnkleHeight, 0);
    const glm::vec3 kneePole = s.hips.q * glm::normalize(glm::vec3(x * kneeSpread, 0.0f, 1.0f));
    TwoBone(hip, kThigh, kShin, ankle, kneePole, 1.0f, upper, lower);
    out[thigh].rotation = glm::inverse(s.hips.q) * upper;
    out[thigh + 1].rotation = glm::inverse(upper) * lower;
    // Cancels the shin's rotation, so the foot keeps its blended heading however the knee bends.
    out[thigh + 2].rotation = glm::inverse(lower) * footTurn;
  }
  return out;
}

}  // namespace rider
