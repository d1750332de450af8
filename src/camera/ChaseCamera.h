#pragma once
#include <glm/glm.hpp>

#include "camera/CameraRig.h"
#include "core/ControlSettings.h"
#include "skater/SkaterState.h"

// The riding camera: behind the player's rider, looking along the ride, framed up in the air, out to the
// side on rails, from the rider's own camera point when rolled over; a drag on the screen swings it round.
class ChaseCamera {
 public:
  static constexpr float kDistance = 3.0f;    // behind the body centre
  static constexpr float kFlatHeight = 0.8f;  // above it on flat ground; from higher up the camera comes down to it
  // How a held look control swings the camera, degrees (x yaw, y pitch, as a drag's addRotDrag).
  static constexpr float kLookDegrees = 40.0f;

  ChaseView view;  // the player's own distance, height and view angle over the usual ones
  float velocityAngle = 0.0f;    // heading the camera looks along, degrees
  float rotCam = 0.0f;           // the camera's yaw after the rotation step, degrees
  float addHeight = 1.0f;        // how far above the body centre
  float addRotVertical = 7.0f;   // downward pitch, degrees
  float addRightOnGrind = 0.0f;  // sideways offset on and after grinds, 0 … 0.5
  float timeInertiaLocator = 1.0f;  // below 1 the camera eases back from the locator to the chase position
  bool onTunnel = false;            // the rider is rolled over (loops, tunnels)
  glm::vec3 startPos{0.0f}, nextPos{0.0f}, addRotDrag{0.0f};  // drag orbit: x yaw, y pitch, degrees
  float RotOnAir = 34.0f;  // pitch the camera turns to in the air
  glm::vec3 velocityNormHoriz{0.0f}, ZureDir{0.0f}, ZureFor{0.0f};
  float dn = 0.0f;

  // One physics step of following the rider.
  void Step(const CameraRig& rig, float dt);
  // The drag-to-orbit of this frame.
  void Drag(const CameraRig& rig, const kt::UiSystem& ui, const kt::Input& in);

 private:
  void framing(const CameraRig& rig, SkaterState::State s);
  bool locatorSnap(const CameraRig& rig, SkaterState::State s);
  void grindOffset(const CameraRig& rig, SkaterState::State s, float dt);

  bool orbitHeld_ = false;  // the drag-to-orbit press has its start point
};
