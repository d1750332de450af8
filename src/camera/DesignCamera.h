#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "camera/CameraRig.h"
#include "platform/physics/RaycastHit.h"

namespace kt {
class Scene;
}

// The park editor's free overview: it looks at a base point on the ground (the selected jib, or the ground
// point ahead), which two fingers zoom towards, two sliders (or the mouse) orbit and tilt about, a drag
// pans across the park, and which an automatic zoom frames after a jib is added.
class DesignCamera {
 public:
  static constexpr float kPinchFar = 300.0f;     // a pinch zooms out no farther from the base point
  static constexpr float kPinchNear = 4.0f;      // and in no nearer
  static constexpr int32_t kPinchPanBlock = 20;  // frames without one-finger panning after a pinch
  static constexpr float kPanHalfWidth = 500.0f;
  static constexpr float kPanHeight = 300.0f;
  static constexpr float kAutoZoomBand = 20.0f;
  static constexpr float kAutoZoomStep = 7.0f;
  static constexpr float kAutoZoomDone = 5.0f;

  glm::vec3 defPosCamera{0.0f}, defPosMouse{0.0f};
  float disPinchStart = 0.0f;
  glm::vec3 posCamPinchStart{0.0f};
  bool flgAutoZoom = false;
  float disAutoZoom = 0.0f;
  float disCamFront = 0.0f;
  int32_t bufPinch = 0;

  // Frames the whole park (of size `dis`) from above, the sliders shown.
  void Enter(const CameraRig& rig, kt::Scene& scene, float dis);
  // This frame's pinch, mouse and automatic zoom.
  void Update(const CameraRig& rig, kt::Scene& scene, const kt::Input& in);
  void SliderH(const CameraRig& rig, kt::Scene& scene, float val);
  void SliderV(const CameraRig& rig, kt::Scene& scene, float val);

  void SetAutoZoom(const CameraRig& rig, kt::Scene& scene, float dis);
  // A one-finger pan through the park editor: its start, each frame of it, and its end (the distance moved).
  void SetCameraDrag(const CameraRig& rig, kt::Scene& scene);
  void DragCameraUpdate(const CameraRig& rig, kt::Scene& scene);
  float EndCameraDrag(const CameraRig& rig, kt::Scene& scene);

  void PreparePosAddJib(const CameraRig& rig) const;
  glm::vec3 GetFrontPosition(const CameraRig& rig, kt::Scene& scene, bool isNoJib);
  float GetCamDist(const CameraRig& rig, kt::Scene& scene);

 private:
  void setDefPosition(const CameraRig& rig, float dis);
  glm::vec3 getBasePosition(const CameraRig& rig, kt::Scene& scene);
  void pinch(const CameraRig& rig, kt::Scene& scene, const kt::Input& in);
  // The wheel zooms, the right or middle button orbits.
  void mouseZoomAndOrbit(const CameraRig& rig, kt::Scene& scene, const kt::Input& in);
  void autoZoom(const CameraRig& rig, kt::Scene& scene);

  bool panRecorded_ = false;
  float pinchStartDistance_ = 0.0f;   // from the base point, when the pinch began
  std::vector<kt::RaycastHit> hits_;  // kept so the editor's rays do not allocate once grown
};
