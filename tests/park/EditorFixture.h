#pragma once
#include <string>
#include <vector>

#include "park/ParkCamera.h"
#include "park/ParkEditorScreen.h"
#include "park/ParkGizmos.h"
#include "park/ParkSceneFixture.h"
#include "platform/render/Camera.h"

// The camera's side of the editor: records drags and reports the pan it is told to.
class FakeParkCamera : public ParkCamera {
 public:
  float distance = 20.0f;
  float pan = 0.0f;  // what EndCameraDrag reports
  int drags = 0, dragUpdates = 0;
  void PreparePosAddJib() override {}
  glm::vec3 GetFrontPosition(bool) override { return front; }
  glm::vec3 EyePosition() const override { return eye; }
  glm::vec3 EyeForward() const override { return glm::vec3(0.0f, -0.7071f, 0.7071f); }
  void SetAutoZoom(float) override {}
  float GetCamDist() override { return distance; }
  void SetCameraDrag() override { ++drags; }
  void DragCameraUpdate() override { ++dragUpdates; }
  float EndCameraDrag() override { return pan; }
  void SetDesignPosition(float) override { designing = true; }
  void SetMenuPosition() override { designing = false; }
  bool IsDesigning() const override { return designing; }
  void SetSlider(bool) override {}
  void SetGlow(bool) override {}
  glm::vec3 front{0.0f};
  glm::vec3 eye{0.0f, 30.0f, -30.0f};
  bool designing = false;
};

// The screen's side: counts what the editor tells it.
class FakeEditorScreen : public ParkEditorScreen {
 public:
  int selects = 0, selectEnds = 0, groundTaps = 0, texEnds = 0;
  std::vector<int> refreshed;
  bool capture = false;
  void Select() override { ++selects; }
  void SelectEndUI() override { ++selectEnds; }
  bool OnCapture() const override { return capture; }
  void EndTex() override { ++texEnds; }
  void TapGround() override { ++groundTaps; }
  void UpdateAddBoardInfo(int32_t idp) override { refreshed.push_back(idp); }
};

// The park scene in design mode, seen from above by a real camera over a ground tagged "Ground", with the
// editor's gizmos; the stand-in jibs have a 2 x 1 x 2 touch trigger ("JibRail") so the pointer can pick them.
class EditorTest : public ParkSceneTest {
 protected:
  void SetUp() override;
  // A jib of type `idp` placed at `at` and selected, with the move gizmo up.
  kt::GameObject& PlaceSelected(int idp, const glm::vec3& at = glm::vec3(0.0f));
  // The window point the camera shows `world` at.
  glm::vec2 ScreenOf(const glm::vec3& world) const;
  // A press, drags through the points, and a release.
  void Gesture(const std::vector<glm::vec3>& worldPoints);

  kt::Camera* camera = nullptr;
  FakeParkCamera parkCamera;
  FakeEditorScreen screen;
};
