/*
 * Builds the bone list and derives bind matrices and their inverses from it. Add returns the index
 * that later bones give as their parent.
 */
#include "platform/anim/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kt {

int Skeleton::Find(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int Skeleton::Add(const std::string& name, int parent, const glm::vec3& position, const glm::quat& rotation) {
  bones.push_back({name, parent, position, rotation});
  return static_cast<int>(bones.size() - 1);
}

std::vector<glm::mat4> Skeleton::BindMatrices() const {
  std::vector<glm::mat4> model(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = bones[i];
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), b.position) * glm::mat4_cast(b.rotation);
    // Needs the parent's matrix finished earlier in this loop. With an unrotated root at x = 1, a
    // child at x = 2 ends up at x = 3.
    model[i] = b.parent >= 0 ? model[static_cast<size_t>(b.parent)] * local : local;
  }
  return model;
}

std::vector<glm::mat4> Skeleton::InverseBindMatrices() const {
  std::vector<glm::mat4> inverse = BindMatrices();
  for (glm::mat4& m : inverse) m = glm::inverse(m);
  return inverse;
}

}  // namespace kt
