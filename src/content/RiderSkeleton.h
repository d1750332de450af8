#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/anim/Skeleton.h"

// The one skeleton every rider body shares (clips are made for it): a humanoid in its bind pose facing +z,
// left side towards −x, feet on the deck of a board centred on the origin, plus the board's own bone.
namespace rider {

enum Bone : int {
  kHips,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kUpperArmL,
  kForearmL,
  kHandL,
  kUpperArmR,
  kForearmR,
  kHandR,
  kThighL,
  kShinL,
  kFootL,
  kThighR,
  kShinR,
  kFootR,
  kBoard,
  kBoneCount
};

// Measures of the skeleton, in metres.
inline constexpr float kDeckTop = 0.12f;       // top of the deck above the ground at rest
inline constexpr float kBoardHeight = 0.10f;   // the board bone (centre of the deck) above the ground
inline constexpr float kAnkleHeight = 0.06f;   // ankle above the sole
inline constexpr float kThigh = 0.37f;
inline constexpr float kShin = 0.36f;
inline constexpr float kUpperArm = 0.26f;
inline constexpr float kForearm = 0.24f;
inline constexpr float kHipsHeight = 0.95f;    // standing straight on the board
inline constexpr float kDeckHalfLength = 0.40f;
inline constexpr float kDeckHalfWidth = 0.115f;

const std::shared_ptr<const kt::Skeleton>& Skeleton();
// Where a bone's joint sits in the bind pose.
glm::vec3 JointAt(Bone bone);

}  // namespace rider
