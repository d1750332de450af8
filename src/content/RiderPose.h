#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "content/RiderSkeleton.h"

// Key poses of the rider, described the way an animator thinks of them (where the hips are, how the back
// bends, where each hand and foot goes), and the solver that turns a blend of two of them into bone poses.
//
// Riding frame: the board's nose points to +z, the rider faces +x; side 0 is the lead (left) hand and foot,
// side 1 the trailing (right) ones.
namespace rider {

// What a hand, foot or carried board is placed relative to.
enum class Space {
  Model,      // the model's origin (the ground under the board at rest)
  Hips,       // the hips bone
  Chest,      // the chest bone
  Board,      // the board as keyed, before its flips: feet wait above it while it turns
  SpunBoard,  // the board with its flips: a hand that flips the board holds on to it
};

struct Target {
  Space space = Space::Board;
  glm::vec3 point{0.0f};
};
inline Target InModel(float x, float y, float z) { return {Space::Model, {x, y, z}}; }
inline Target InHips(float x, float y, float z) { return {Space::Hips, {x, y, z}}; }
inline Target InChest(float x, float y, float z) { return {Space::Chest, {x, y, z}}; }
inline Target OnBoard(float x, float y, float z) { return {Space::Board, {x, y, z}}; }
inline Target OnSpunBoard(float x, float y, float z) { return {Space::SpunBoard, {x, y, z}}; }

struct Foot {
  Target at;
  float yaw = 90.0f;   // toes' heading in the target space's frame (90: across the board, towards +x)
  float pitch = 0.0f;  // toes down
};

struct Pose {
  // The board bone, relative to its rest (Model) or to the hips (Hips), turned about `boardPivot` (a point
  // in board space; the tail for a pop).
  Space boardSpace = Space::Model;
  glm::vec3 boardOffset{0.0f};
  glm::vec3 boardEuler{0.0f};
  glm::vec3 boardPivot{0.0f};

  glm::vec3 hips{0.0f, kHipsHeight - 0.04f, 0.0f};
  glm::vec3 hipsEuler{0.0f, 90.0f, 0.0f};
  glm::vec3 spineEuler{0.0f};  // for each of the spine and the chest
  glm::vec3 headEuler{0.0f};
  std::array<Target, 2> hands;
  std::array<Foot, 2> feet;
  float kneeSpread = 0.35f;  // knees point forward and this much outward
  float elbowOut = 0.6f;     // elbows point back and this much outward
};

// A copy of `p` changed by `change`: key poses are mostly small changes of others.
template <class F>
Pose With(Pose p, F&& change) {
  change(p);
  return p;
}

// A continuous turn of the board about board axes between two clip times (seconds): x end over end
// (impossible), y flat (shove-it), z about the long axis (kick- and heelflips). `turns` in whole turns.
struct Spin {
  float start = 0.0f, end = 0.0f;
  glm::vec3 turns{0.0f};
  glm::vec3 pivot{0.0f};  // board-space point the board turns about
};

// Bone poses of the blend (1 − w)·a + w·b, with the board turned by `spins` at time `t`.
std::array<kt::BonePose, kBoneCount> Solve(const Pose& a, const Pose& b, float w, const std::vector<Spin>& spins,
                                           float t);

}  // namespace rider
