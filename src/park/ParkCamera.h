#pragma once
#include <glm/glm.hpp>

// What the park editor asks of the scene camera while it places jibs. The camera controller implements it;
// the editor works without one (jibs then stay where their templates or documents put them).
class ParkCamera {
 public:
  virtual ~ParkCamera() = default;

  // Lifts and tilts the camera so that a jib about to be added can be seen.
  virtual void PreparePosAddJib() = 0;
  // The ground point the camera looks at; `isNoJib` (for a warp) looks past the jibs in the way.
  virtual glm::vec3 GetFrontPosition(bool isNoJib) = 0;
  // Starts zooming towards a distance band around `dis`.
  virtual void SetAutoZoom(float dis) = 0;
  // Distance from the camera to what it frames.
  virtual float GetCamDist() = 0;
};
