/*
 * Builds the scene the camera tests share: camera points on the rider's model, then a camera
 * started on that rider, then one frame, so a test begins with the camera already updated once.
 */
#include "CameraFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/GlowEffect.h"
#include "skater/SkaterState.h"

namespace {
kt::Transform& AddLocator(kt::GameObject& model, const char* name, const glm::vec3& at) {
  kt::GameObject& locator = model.AddChild(name);
  locator.transform().SetLocalPosition(at);
  // Aims the locator at the point 1 above the model's origin: from {0, 1.9, -3.2} the direction is
  // (0, -0.9, 3.2), about 16° downwards.
  locator.transform().SetLocalRotation(kt::Transform::LookRotation(glm::vec3(0.0f, 1.0f, 0.0f) - at));
  return locator.transform();
}
}  // namespace

void CameraTest::SetUp() {
  RiderUiTest::SetUp();
  kt::GameObject& model = rider->skst->gameObject();
  chaseLocator = &AddLocator(model, "defCamLocator", {0.0f, 1.9f, -3.2f});
  menuLocator = &AddLocator(model, "menuCamLocator", {0.0f, 1.15f, 2.0f});
  AddLocator(model, "gachaCamLocator", {0.0f, 1.9f, -3.2f});
  AddLocator(model, "gachaNCamLocator", {0.0f, 1.9f, 3.2f});
  ui.SetScreenSize({1280, 720});
  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<kt::Camera>();
  camera.AddComponent<kt::GlowEffect>();
  cam = &camera.AddComponent<CameraController>();
  cam->Init(*rider);
  rider->cameraController = cam;
  Frame();
}

void CameraTest::ChaseStep(int steps) {
  for (int i = 0; i < steps; ++i) cam->FixedUpdate();
}

void CameraTest::Place(const glm::vec3& at, const glm::vec3& target) {
  cam->transform().SetPosition(at);
  cam->transform().LookAt(target);
}

// Passing true may step the camera aside past jibs, which would change the very distance being
// measured.
float CameraTest::DistanceToGround() const { return glm::distance(cam->GetFrontPosition(false), cameraPosition()); }
