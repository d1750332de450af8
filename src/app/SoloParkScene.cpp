// The park scene "SoloPark": the objects and references the game's one scene holds. The start-up itself
// runs when "Attach" wakes, as the last step here, so every object it refers to already exists.
#include <glm/gtc/quaternion.hpp>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "camera/CameraController.h"
#include "camera/CameraSliders.h"
#include "app/ProgressManager.h"
#include "core/TimeManager.h"
#include "park/ParkEditor.h"
#include "park/ParkRoot.h"
#include "platform/render/Camera.h"
#include "platform/render/GlowEffect.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "skater/SkaterTemplate.h"
#include "skater/UISkateCanvas.h"

namespace {

void BuildSoloPark(kt::Scene& scene) {
  ParkEditor& parkEditor = CreatePark(scene);

  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<kt::Camera>();
  camera.AddComponent<kt::GlowEffect>();
  camera.transform().SetPosition({-106, 2.6f, -5});
  camera.transform().LookAt({-94, 1.0f, 0});
  auto& cameraController = camera.AddComponent<CameraController>();
  cameraController.parkEditor = &parkEditor;
  parkEditor.cameraController = &cameraController;
  BuildCameraSliders(scene, cameraController);

  // The HUD samples the sticks before the riders take their step.
  kt::GameObject& canvasJoy = BuildCanvasJoy(scene);
  kt::GameObject& canvasSkate = BuildCanvasSkate(scene);

  const kt::GameObject& skaterTemplate = BuildSkaterTemplate(scene);

  kt::GameObject& attach = scene.CreateObject("Attach");
  attach.SetActive(false);
  attach.AddComponent<TimeManager>();
  auto& progress = attach.AddComponent<ProgressManager>();
  progress.skaterTemplate = &skaterTemplate;
  progress.parkEditor = &parkEditor;
  progress.cameraController = &cameraController;
  progress.goCanvasSkate = &canvasSkate;
  progress.goCanvasJoy = &canvasJoy;
  progress.DELETEDATA = CommandLine::Current().deleteData;
  attach.SetActive(true);
}

}  // namespace

void RegisterSoloPark() { kt::Application::RegisterScene(kMainScene, BuildSoloPark); }
