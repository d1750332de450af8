/*
 * Builds the scene the editor tests share and turns points in the world into pointer input, so
 * that picking runs through the camera and the colliders.
 */
#include "park/EditorFixture.h"

#include "platform/physics/BoxCollider.h"

void EditorTest::SetUp() {
  ParkSceneTest::SetUp();
  for (auto& model : list->JibObjectModels) {
    kt::GameObject* touch = model->FindChild("touchCol");
    touch->SetTag("JibRail");
    auto* box = touch->GetComponent<kt::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({2, 1, 2});
    // Half the height, so the box stands on the jib's base instead of reaching below it.
    box->SetCenter({0, 0.5f, 0});
  }
  kt::GameObject& ground = scene->CreateObject("testGround", root);
  ground.SetTag("Ground");
  ground.AddComponent<kt::BoxCollider>().SetSize({400, 1, 400});
  // The slab is 1 thick, so this puts its top at height 0.
  ground.transform().SetPosition({0, -0.5f, 0});
  kt::GameObject& eye = scene->CreateObject("camera");
  eye.SetTag("MainCamera");
  camera = &eye.AddComponent<kt::Camera>();
  eye.transform().SetPosition({0, 14, -14});
  eye.transform().LookAt({0, 0, 0});
  editor->cameraController = &parkCamera;
  editor->uiEditPark = &screen;
  BuildParkGizmos(*scene, *editor);
  db().gameMode = DB::MYPARK;
  // Comes last, once the camera, the screen and the gizmos are attached to the editor.
  editor->InitDesign();
}

kt::GameObject& EditorTest::PlaceSelected(int idp, const glm::vec3& at) {
  // The fake camera reports this point as its front position, which is how the jib comes to stand
  // at the wanted place.
  parkCamera.front = at;
  editor->AppearJib(idp, true);
  return *editor->SelectTransform;
}

glm::vec2 EditorTest::ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

// Needs at least one point. A single point makes a tap, as press, hold and release all land on it.
void EditorTest::Gesture(const std::vector<glm::vec3>& worldPoints) {
  editor->PointerPressed(ScreenOf(worldPoints.front()));
  for (const glm::vec3& p : worldPoints) editor->PointerHeld(ScreenOf(p));
  editor->PointerReleased(ScreenOf(worldPoints.back()));
}
