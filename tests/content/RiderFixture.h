#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/RiderModel.h"
#include "content/RiderSkeleton.h"
#include "platform/anim/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

// A man's body model, outside any scene, posed by stepping its animator by hand.
class RiderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterContent(); }
  void SetUp() override {
    const auto model = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
    ASSERT_TRUE(model);
    kt::CloneMap map;
    rider = model->CloneTree(map);
    animator = rider->GetComponent<kt::Animator>();
    ASSERT_TRUE(animator);
  }
  // Plays `clip` and stops at `seconds` (in steps of a frame).
  void PoseAt(const std::string& clip, float seconds) {
    ASSERT_TRUE(animator->Play(clip)) << clip;
    animator->Advance(0.0f);
    for (float t = 0.0f; t + 1e-4f < seconds; t += 1.0f / 60.0f) animator->Advance(std::min(1.0f / 60.0f, seconds - t));
  }
  glm::vec3 Joint(int bone) const { return glm::vec3(animator->boneMatrices()[bone][3]); }
  // A point given in the board bone's space, in the model.
  glm::vec3 OnBoard(const glm::vec3& p) const {
    return glm::vec3(animator->boneMatrices()[rider::kBoard] * glm::vec4(p, 1.0f));
  }
  glm::vec3 BoardUp() const { return glm::vec3(animator->boneMatrices()[rider::kBoard] * glm::vec4(0, 1, 0, 0)); }

  std::unique_ptr<kt::GameObject> rider;
  kt::Animator* animator = nullptr;
};
