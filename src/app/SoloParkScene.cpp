// The park scene "SoloPark": the objects and references the game's one scene holds. The start-up itself
// runs when "Attach" wakes, as the last step here, so every object it refers to already exists.
#include <glm/gtc/quaternion.hpp>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "core/ProgressManager.h"
#include "core/TimeManager.h"
#include "park/JibList.h"
#include "park/JibTemplate.h"
#include "park/ParkEditor.h"
#include "park/ParkGenerator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "skater/SkaterTemplate.h"

namespace {

// The park's floor reaches past its jibs (which stand within ±109) so that riders never roll off it; the
// backfield around it fills the view up to the fog.
constexpr float kGroundHalf = 160.0f;
constexpr float kBackfieldHalf = 700.0f;

// A square floor whose texture coordinates run from 0 to 1 across it, so that the material's texture scale
// is the number of tiles across the floor (the park editor sets it).
std::shared_ptr<kt::Mesh> FloorMesh(float half) {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  builder.AddQuad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half});
  builder.Finish();
  for (glm::vec2& uv : mesh->uvs) uv = uv / (2.0f * half) + 0.5f;
  return mesh;
}

kt::GameObject& AddFloor(kt::Scene& scene, kt::GameObject& park, const char* name, float half, float height) {
  kt::GameObject& floor = scene.CreateObject(name, &park);
  floor.transform().SetLocalPosition({0, height, 0});
  auto material = kt::Material::Make(name, glm::vec4(1.0f));
  material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_00");
  auto& renderer = floor.AddComponent<kt::MeshRenderer>(FloorMesh(half), material);
  renderer.castShadows = false;
  return floor;
}

// The park root: the jib list with the models placed jibs are copied from, the editor, the generator, the
// floor ("ground", which riders stand on) and the backfield.
ParkEditor& BuildParkRoot(kt::Scene& scene) {
  kt::GameObject& park = scene.CreateObject("Park");
  kt::GameObject& ground = AddFloor(scene, park, "ground", kGroundHalf, 0.0f);
  ground.SetTag("Ground");
  auto& floorCollider = ground.AddComponent<kt::BoxCollider>();
  floorCollider.SetCenter({0, -0.5f, 0});
  floorCollider.SetSize({2 * kGroundHalf, 1.0f, 2 * kGroundHalf});
  AddFloor(scene, park, "backfield", kBackfieldHalf, -0.02f);

  auto& jibList = park.AddComponent<JibList>();
  for (int id = 0; id < 100; ++id) jibList.JibObjectModels.push_back(LoadJibTemplate(id));
  for (int id = 500; id < 550; ++id) jibList.JibSectionModels.push_back(LoadJibTemplate(id));
  auto& editor = park.AddComponent<ParkEditor>();
  auto& generator = park.AddComponent<ParkGenerator>();
  editor.generator = &generator;
  generator.editor = &editor;
  return editor;
}

void BuildSoloPark(kt::Scene& scene) {
  ParkEditor& parkEditor = BuildParkRoot(scene);

  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<kt::Camera>();
  camera.transform().SetPosition({-106, 2.6f, -5});
  camera.transform().LookAt({-94, 1.0f, 0});

  const kt::GameObject& skaterTemplate = BuildSkaterTemplate(scene);

  kt::GameObject& attach = scene.CreateObject("Attach");
  attach.SetActive(false);
  attach.AddComponent<TimeManager>();
  auto& progress = attach.AddComponent<ProgressManager>();
  progress.skaterTemplate = &skaterTemplate;
  progress.parkEditor = &parkEditor;
  progress.DELETEDATA = CommandLine::Current().deleteData;
  attach.SetActive(true);
}

}  // namespace

void RegisterSoloPark() { kt::Application::RegisterScene(kMainScene, BuildSoloPark); }
