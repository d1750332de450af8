#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace kt {

// What moves the joints of a skinned mesh (a part worn by an animated body). A MeshRenderer asks it for the
// joints' world matrices only when it is about to be drawn, so a mesh nobody draws (headless, out of view)
// costs nothing.
class JointPoser {
 public:
  virtual void PoseJoints(std::vector<glm::mat4>& boneMatrices) = 0;

 protected:
  ~JointPoser() = default;
};

}  // namespace kt
