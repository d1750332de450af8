#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace kt {

// The bone hierarchy of a model in its bind pose. Bones are listed parents first, so one pass from the start
// turns local poses into model-space ones.
struct Skeleton {
  struct Bone {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    glm::vec3 position{0.0f};                 // bind pose, relative to the parent
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  std::vector<Bone> bones;

  size_t boneCount() const { return bones.size(); }
  // Index of the bone called `name`, or -1.
  int Find(const std::string& name) const;
  // Appends a bone; returns its index. `parent` must already be listed.
  int Add(const std::string& name, int parent, const glm::vec3& position,
          const glm::quat& rotation = glm::quat(1, 0, 0, 0));
  // Model-space matrices of the bind pose, one per bone.
  std::vector<glm::mat4> BindMatrices() const;
  // Their inverses: what a skinned mesh made in the bind pose multiplies its joints' poses with.
  std::vector<glm::mat4> InverseBindMatrices() const;
};

}  // namespace kt
