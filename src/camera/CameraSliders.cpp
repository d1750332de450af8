/*
 * Builds two sliders on one canvas, sets their ranges and leaves the camera holding plain pointers
 * to them.
 */
#include "camera/CameraSliders.h"

#include "camera/CameraController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

void BuildCameraSliders(kt::Scene& scene, CameraController& camera) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasCamera", 2);
  kt::Slider& h = kt::ui::CreateSlider(canvas, "sliderH", {900.0f, kt::theme::kTouchTarget});
  h.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, kt::theme::kTouchTarget});
  // Mouse orbiting wraps yaw to half a turn either way before dividing by 180, so 270 degrees
  // becomes -0.5.
  h.minValue = -1.0f;
  h.maxValue = 1.0f;
  kt::Slider& v = kt::ui::CreateSlider(canvas, "sliderV", {520.0f, kt::theme::kTouchTarget});
  v.rectTransform().Anchor({0.0f, 0.0f}, {60.0f, 200.0f}, {520.0f, kt::theme::kTouchTarget});
  // Mouse pitch is clamped to 5–89 degrees, about 0.06 to 0.99 here.
  v.minValue = 0.0f;
  v.maxValue = 1.0f;
  camera.sliderH = &h;
  camera.sliderV = &v;
  camera.SetSlider(false);
}
