/*
 * Small stateless helpers shared by the camera modes: rotation and angle arithmetic, slider and
 * cursor updates, and the test for a free pointer.
 */
#include "camera/CameraRig.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
  // b and -b are the same rotation; flipping the sign keeps the blend off the long way round.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(glm::quat(glm::mix(a.w, b.w, t), glm::mix(a.x, b.x, t), glm::mix(a.y, b.y, t), glm::mix(a.z, b.z, t)));
}

// 350 becomes -10, while 180 stays 180.
float SignedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

void CameraRig::ShowSliders(bool shown) const {
  for (kt::Slider* s : {sliderH, sliderV})
    if (s) s->gameObject().SetActive(shown);
}

void CameraRig::SetPitch(float degrees) const {
  const glm::vec3 e = camTra->eulerAngles();
  camTra->SetEulerAngles({degrees, e.y, e.z});
}

void CameraRig::ScaleCursors(float distance, bool all) const {
  // Calling an empty std::function would throw.
  if (CursorScaling) CursorScaling(distance, all);
}

bool PointerFree(const kt::UiSystem& ui, const kt::Input& in) {
  return !ui.IsPointerOverUI(in.primaryPointer()) && in.GetAxis("Horizontal") == 0.0f && in.GetAxis("Vertical") == 0.0f;
}
