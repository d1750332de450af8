#include "app/GalleryStage.h"

#include <memory>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

kt::GameObject& AddGalleryFloor(kt::Scene& scene, const std::string& name, float halfSize, const std::string& texture,
                                float tile) {
  kt::GameObject& floor = scene.CreateObject(name);
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  const float h = halfSize;
  builder.AddQuad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
  builder.Finish();
  auto material = kt::Material::Make("ground", glm::vec4(1.0f));
  material->mainTexture = kt::Resources::Load<kt::Texture>(texture);
  material->textureScale = glm::vec2(1.0f / tile);
  floor.AddComponent<kt::MeshRenderer>(mesh, material).castShadows = false;
  return floor;
}

kt::Camera& AddGalleryCamera(kt::Scene& scene) {
  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  return camera.AddComponent<kt::Camera>();
}

kt::Camera& AddGalleryCamera(kt::Scene& scene, const glm::vec3& position, const glm::vec3& target) {
  kt::Camera& camera = AddGalleryCamera(scene);
  camera.transform().SetPosition(position);
  camera.transform().LookAt(target);
  return camera;
}
