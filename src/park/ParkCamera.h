#pragma once
#include <glm/glm.hpp>

// What the park editor asks of the scene camera while it places jibs and while its screen is open. The camera
// controller implements it; the editor works without one (jibs then stay where their templates or documents
// put them, and drags on the ground move nothing).
class ParkCamera {
 public:
  virtual ~ParkCamera() = default;

  // Lifts and tilts the camera so that a jib about to be added can be seen.
  virtual void PreparePosAddJib() = 0;
  // The ground point the camera looks at; `isNoJib` (for a warp) looks past the jibs in the way.
  virtual glm::vec3 GetFrontPosition(bool isNoJib) = 0;
  // Where the camera is and where it looks.
  virtual glm::vec3 EyePosition() const = 0;
  virtual glm::vec3 EyeForward() const = 0;
  // Starts zooming towards a distance band around `dis`.
  virtual void SetAutoZoom(float dis) = 0;
  // Distance from the camera to what it frames.
  virtual float GetCamDist() = 0;

  // A one-finger drag on the ground pans the camera: start, follow the pointer, end. EndCameraDrag returns
  // how far the camera moved.
  virtual void SetCameraDrag() = 0;
  virtual void DragCameraUpdate() = 0;
  virtual float EndCameraDrag() = 0;

  // The editor screen's framings: the whole park seen from above `dis` out, and the menu's view.
  virtual void SetDesignPosition(float dis) = 0;
  virtual void SetMenuPosition() = 0;
  // The design camera is in charge (the editor screen is open).
  virtual bool IsDesigning() const = 0;
  // The two orbit sliders of the design camera.
  virtual void SetSlider(bool isAct) = 0;
  // The bloom of glowing jibs.
  virtual void SetGlow(bool isglow) = 0;
};
