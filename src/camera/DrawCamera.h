#pragma once
#include <glm/glm.hpp>

#include "camera/CameraRig.h"

// The trick draw's shot: for its first seconds the camera circles the rider (who is made to push on), then
// it stays beside the rider, on the side the stance gives, looking at the rider's flank.
class DrawCamera {
 public:
  float OnGachaEnterSec = 0.0f;  // seconds of the opening orbit left
  glm::vec3 axisOnGacha{0.1f, 0.9f, 0.0f};

  void Enter(const CameraRig& rig);
  void Step(const CameraRig& rig, float dt);
};
