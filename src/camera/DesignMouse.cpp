// The design camera under a mouse: the wheel zooms like a pinch, a drag with the right (or middle) button
// orbits the base point like the two sliders, and the left button pans through the park editor.
#include <algorithm>
#include <cmath>

#include "camera/CameraRig.h"
#include "camera/DesignCamera.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace {
constexpr float kWheelZoom = 0.85f;            // each notch away brings the camera this share nearer
constexpr float kOrbitDegreesPerPixel = 0.25f;  // at a 1920-wide window
constexpr float kLowestPitch = 5.0f, kHighestPitch = 89.0f;
}  // namespace

void DesignCamera::mouseZoomAndOrbit(const CameraRig& rig, kt::Scene& scene, const kt::Input& in) {
  const kt::Pointer& mouse = in.pointer(kt::Input::kMousePointer);
  if (scene.System<kt::UiSystem>().IsPointerOverUI(mouse.position)) return;
  kt::Transform& cam = *rig.camTra;
  const glm::vec3 base = getBasePosition(rig, scene);
  if (const float notches = in.scrollWheel(); notches != 0.0f) {
    const float distance = glm::distance(base, cam.position());
    const float wanted = std::clamp(distance * std::pow(kWheelZoom, notches), kPinchNear, kPinchFar);
    cam.SetPosition(cam.position() + cam.forward() * (distance - wanted));
    disCamFront = wanted;
    flgAutoZoom = false;
    rig.ScaleCursors(wanted, false);
  }
  const bool orbiting = in.GetMouseButton(kt::MouseButton::Right) || in.GetMouseButton(kt::MouseButton::Middle);
  if (!orbiting || mouse.delta == glm::vec2(0.0f)) return;
  const glm::vec2 turn = mouse.delta * (kOrbitDegreesPerPixel / std::max(rig.ScreenRatioDrag, 1e-3f));
  cam.RotateAround(base, kCameraUp, turn.x);
  const float pitch = SignedDegrees(cam.eulerAngles().x);
  const float newPitch = std::clamp(pitch - turn.y, kLowestPitch, kHighestPitch);
  cam.RotateAround(base, cam.right(), newPitch - pitch);
  // The sliders show the view the mouse made.
  if (rig.sliderH) rig.sliderH->SetValueWithoutNotify(SignedDegrees(cam.eulerAngles().y) / 180.0f);
  if (rig.sliderV) rig.sliderV->SetValueWithoutNotify(newPitch / 90.0f);
}
