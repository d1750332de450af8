#pragma once

class CameraController;
class ParkEditor;
class UIController;
namespace kt {
class Scene;
}

// The trick editor on the menu canvas, the draw flow beside the screen controller, and the draw scene's
// canvas, wired to the controller, the camera and the park.
void BuildTrickScreens(kt::Scene& scene, UIController& screens, CameraController& camera, ParkEditor& park);
