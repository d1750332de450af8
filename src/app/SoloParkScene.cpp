#include <glm/gtc/quaternion.hpp>

#include "app/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

namespace {

std::shared_ptr<kt::Mesh> BoxMesh(const glm::vec3& size) {
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder(*mesh).AddBox(glm::vec3(0, size.y * 0.5f, 0), size);
  kt::MeshBuilder(*mesh).Finish();
  return mesh;
}

void AddBlock(kt::Scene& scene, const std::string& name, const glm::vec3& position, float heading,
              const glm::vec3& size, const glm::vec4& color) {
  kt::GameObject& o = scene.CreateObject(name);
  o.transform().SetPosition(position);
  o.transform().SetEulerAngles({0, heading, 0});
  auto material = kt::Material::Make(name, color);
  material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_04");
  material->textureScale = glm::vec2(0.25f);
  o.AddComponent<kt::MeshRenderer>(BoxMesh(size), material);
}

// Until the park is built from its file: a concrete ground with a few blocks under the sun.
void BuildSoloPark(kt::Scene& scene) {
  kt::GameObject& ground = scene.CreateObject("Ground");
  ground.SetTag("Ground");
  auto groundMesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*groundMesh);
  builder.AddQuad({-260, 0, -260}, {-260, 0, 260}, {260, 0, 260}, {260, 0, -260});
  builder.Finish();
  auto groundMaterial = kt::Material::Make("ground", glm::vec4(1.0f));
  groundMaterial->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_01");
  groundMaterial->textureScale = glm::vec2(1.0f / 6.0f);
  ground.AddComponent<kt::MeshRenderer>(groundMesh, groundMaterial).castShadows = false;

  AddBlock(scene, "box", {-96, 0, 8}, 20, {3, 1, 6}, {0.85f, 0.84f, 0.80f, 1});
  AddBlock(scene, "ledge", {-104, 0, 12}, -15, {1.2f, 0.6f, 8}, {0.95f, 0.78f, 0.20f, 1});
  AddBlock(scene, "bank", {-92, 0, 18}, 0, {6, 2, 2}, {0.78f, 0.78f, 0.76f, 1});
  AddBlock(scene, "wall", {-110, 0, 24}, 40, {1, 3.5f, 10}, {0.75f, 0.35f, 0.25f, 1});

  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<kt::Camera>();
  camera.transform().SetPosition({-100, 3.2f, -4});
  camera.transform().LookAt({-100, 0.8f, 12});
}

}  // namespace

void RegisterSoloPark() { kt::Application::RegisterScene(kMainScene, BuildSoloPark); }
