// The design camera under a mouse: the wheel zooms like a pinch, a drag with the right (or middle) button
// orbits the base point like the two sliders, and the left button pans through the park editor.
#include <algorithm>
#include <cmath>

#include "camera/CameraController.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace {
constexpr float kWheelZoom = 0.85f;            // each notch away brings the camera this share nearer
constexpr float kOrbitDegreesPerPixel = 0.25f;  // at a 1920-wide window
constexpr float kLowestPitch = 5.0f, kHighestPitch = 89.0f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

void CameraController::mouseZoomAndOrbit(const kt::Input& in) {
  const kt::Pointer& mouse = in.pointer(kt::Input::kMousePointer);
  if (scene().System<kt::UiSystem>().IsPointerOverUI(mouse.position)) return;
  const glm::vec3 base = getBasePosition();
  if (const float notches = in.scrollWheel(); notches != 0.0f) {
    const float distance = glm::distance(base, camTra->position());
    const float wanted = std::clamp(distance * std::pow(kWheelZoom, notches), kPinchNear, kPinchFar);
    camTra->SetPosition(camTra->position() + camTra->forward() * (distance - wanted));
    disCamFront = wanted;
    flgAutoZoom = false;
    cursorScaling(wanted, false);
  }
  const bool orbiting = in.GetMouseButton(kt::MouseButton::Right) || in.GetMouseButton(kt::MouseButton::Middle);
  if (!orbiting || mouse.delta == glm::vec2(0.0f)) return;
  const glm::vec2 turn = mouse.delta * (kOrbitDegreesPerPixel / std::max(ScreenRatioDrag, 1e-3f));
  camTra->RotateAround(base, kUp, turn.x);
  float pitch = camTra->eulerAngles().x;
  if (pitch > 180.0f) pitch -= 360.0f;
  const float newPitch = std::clamp(pitch - turn.y, kLowestPitch, kHighestPitch);
  camTra->RotateAround(base, camTra->right(), newPitch - pitch);
  // The sliders show the view the mouse made.
  float yaw = camTra->eulerAngles().y;
  if (yaw > 180.0f) yaw -= 360.0f;
  if (sliderH) sliderH->SetValueWithoutNotify(yaw / 180.0f);
  if (sliderV) sliderV->SetValueWithoutNotify(newPitch / 90.0f);
}
