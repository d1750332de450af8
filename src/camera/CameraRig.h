#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Link.h"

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
// Its links are listed with the component that holds the rig (the controller): the rider and its camera
// points come with Init, the park editor and its sliders with the scene's assembly.
struct CameraRig {
  explicit CameraRig(kt::Component* owner) : skater{owner, "skater", kt::kOptionalLink},
                                             locator{owner, "locator", kt::kOptionalLink},
                                             menuLocator{owner, "menuLocator", kt::kOptionalLink},
                                             gachaLocator{owner, "gachaLocator", kt::kOptionalLink},
                                             gachaNLocator{owner, "gachaNLocator", kt::kOptionalLink},
                                             parkEditor{owner, "parkEditor"},
                                             sliderH{owner, "sliderH"},
                                             sliderV{owner, "sliderV"} {}

  kt::Transform* camTra = nullptr;  // the controller's own transform, taken when it wakes
  kt::Link<Skater> skater;
  kt::Link<kt::Transform> locator;  // the rider's default camera point ("defCamLocator")
  kt::Link<kt::Transform> menuLocator;
  kt::Link<kt::Transform> gachaLocator;
  kt::Link<kt::Transform> gachaNLocator;
  kt::Link<ParkEditor> parkEditor;
  kt::Link<kt::Slider> sliderH;  // orbit about the base point: value = yaw / 180
  kt::Link<kt::Slider> sliderV;  // tilt about the base point: value = pitch / 90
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
