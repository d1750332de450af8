/*
 * Builds the shared skeleton once, on first request, and derives a cached table of bind-pose joint
 * positions from it, with the Bone values serving as indices into both.
 */
#include "content/RiderSkeleton.h"

#include <array>

namespace rider {

const std::shared_ptr<const kt::Skeleton>& Skeleton() {
  static const std::shared_ptr<const kt::Skeleton> skeleton = [] {
    auto s = std::make_shared<kt::Skeleton>();
    // Listed in the order of the Bone enumeration.
    s->Add("hips", -1, {0, kHipsHeight, 0});
    s->Add("spine", kHips, {0, 0.08f, 0});
    s->Add("chest", kSpine, {0, 0.20f, 0});
    s->Add("neck", kChest, {0, 0.17f, 0});
    s->Add("head", kNeck, {0, 0.06f, 0});
    // Left comes before right, as in the enumeration: a whole left arm is added before the right
    // one, so swapping the sides would mislabel six indices.
    for (float side : {-1.0f, 1.0f}) {
      const int chestSide = s->Add(side < 0 ? "upperArm.L" : "upperArm.R", kChest, {side * 0.19f, 0.13f, 0});
      const int forearm = s->Add(side < 0 ? "forearm.L" : "forearm.R", chestSide, {0, -kUpperArm, 0});
      s->Add(side < 0 ? "hand.L" : "hand.R", forearm, {0, -kForearm, 0});
    }
    for (float side : {-1.0f, 1.0f}) {
      const int thigh = s->Add(side < 0 ? "thigh.L" : "thigh.R", kHips, {side * 0.09f, -0.04f, 0});
      const int shin = s->Add(side < 0 ? "shin.L" : "shin.R", thigh, {0, -kThigh, 0});
      // The ankle ends up at 0.95 - 0.04 - 0.37 - 0.36 = 0.18 m, which is kDeckTop plus
      // kAnkleHeight, so the soles rest on the deck.
      s->Add(side < 0 ? "foot.L" : "foot.R", shin, {0, -kShin, 0});
    }
    s->Add("board", -1, {0, kBoardHeight, 0});
    return std::shared_ptr<const kt::Skeleton>(std::move(s));
  }();
  return skeleton;
}

glm::vec3 JointAt(Bone bone) {
  static const std::array<glm::vec3, kBoneCount> joints = [] {
    std::array<glm::vec3, kBoneCount> out{};
    const auto bind = Skeleton()->BindMatrices();
    for (int i = 0; i < kBoneCount; ++i) out[i] = glm::vec3(bind[i][3]);
    return out;
  }();
  return joints[bone];
}

}  // namespace rider
