#pragma once

namespace kt {
class Scene;
}
class CameraController;

// The park editor's two orbit sliders on a canvas of their own ("goCanvasCamera", over the HUD):
// "sliderH" along the bottom turns the view around the base point (value -1 … 1 = yaw / 180), "sliderV"
// at the lower left tilts it (0 … 1 = pitch / 90). Hidden until the design camera shows them.
void BuildCameraSliders(kt::Scene& scene, CameraController& camera);
