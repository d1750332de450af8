#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kt {
class Input;
class Slider;
class Transform;
class UiSystem;
}  // namespace kt
class ParkEditor;
class Skater;

constexpr glm::vec3 kCameraUp{0.0f, 1.0f, 0.0f};

// Normalised interpolation of two rotations along the shorter way round.
glm::quat Nlerp(const glm::quat& a, glm::quat b, float t);
// An Euler angle of 0 … 360 as -180 … 180.
float SignedDegrees(float degrees);

// What every camera mode works on, whichever moves the camera: the scene camera's transform, the player's
// rider with the camera points its model carries, the park editor's links and the screen's scale for drags.
// The controller fills it; a mode changes only the camera it holds, and keeps its own state beside it.
struct CameraRig {
  kt::Transform* camTra = nullptr;
  Skater* skater = nullptr;
  kt::Transform* locator = nullptr;  // the rider's default camera point ("defCamLocator")
  kt::Transform* menuLocator = nullptr;
  kt::Transform* gachaLocator = nullptr;
  kt::Transform* gachaNLocator = nullptr;
  ParkEditor* parkEditor = nullptr;
  kt::Slider* sliderH = nullptr;  // orbit about the base point: value = yaw / 180
  kt::Slider* sliderV = nullptr;  // tilt about the base point: value = pitch / 90
  // The park editor's gizmos follow the camera's distance (ParkEditor.CursorScaling(distance, all)); the
  // scene connects it once the editor has gizmos.
  std::function<void(float distance, bool all)> CursorScaling;
  float ScreenRatioDrag = 1.0f;  // screen width in pixels / 1920

  void ShowSliders(bool shown) const;
  void SetPitch(float degrees) const;
  void ScaleCursors(float distance, bool all) const;
};

// A drag on the screen is the camera's: not over the UI and with neither push stick axis deflected.
bool PointerFree(const kt::UiSystem& ui, const kt::Input& in);
