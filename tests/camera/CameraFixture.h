#pragma once
#include "RiderFixture.h"
#include "camera/CameraController.h"

// The riding test's rider, its model given the camera points the game's rider models carry, and the
// scene camera started on it. Frames feed their own input through the UI, as the game's frame loop does,
// on a 1280 x 720 screen.
class CameraTest : public RiderUiTest {
 protected:
  void SetUp() override;

  // The camera's own chase step alone, with the rider held as the test set it.
  void ChaseStep(int steps = 1);
  // Puts the camera at `at` looking at `target`.
  void Place(const glm::vec3& at, const glm::vec3& target);
  glm::vec3 cameraPosition() const { return cam->transform().position(); }
  float DistanceToGround() const;  // from the camera to the ground point it looks at

  CameraController* cam = nullptr;
  kt::Transform* chaseLocator = nullptr;
  kt::Transform* menuLocator = nullptr;
};
