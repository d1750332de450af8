#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ProfileFixture.h"
#include "park/JibList.h"
#include "park/JibName.h"
#include "park/ParkEditor.h"
#include "park/ParkGenerator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "skater/WarpCol.h"
#include "support/TestProfile.h"

// Plain stand-ins for the jib models: a root tagged "Jib" with a touch collider child; a warp also has its
// gate sensor and a collider on the root; a section two parts tagged "JibChild".
inline std::shared_ptr<kt::GameObject> StandInJibModel(int id) {
  auto model = std::make_shared<kt::GameObject>("model_" + std::to_string(id));
  model->SetTag("Jib");
  model->AddChild("touchCol").AddComponent<kt::BoxCollider>();
  if (id == ParkEditor::kWarpId) {
    model->AddComponent<kt::BoxCollider>();
    kt::GameObject& gate = model->AddChild("gate");
    gate.AddComponent<kt::BoxCollider>().SetTrigger(true);
    gate.AddComponent<WarpCol>();
  }
  if (id >= ParkEditor::kFirstSectionId) {
    model->AddComponent<kt::BoxCollider>();
    for (int part : {2, 5}) model->AddChild(JibObjectName(0, part)).SetTag("JibChild");
  }
  return model;
}

// A game on a fresh data folder with the park scene's root: JibList (stand-in models for every type),
// ParkEditor, ParkGenerator, and the textured "ground" and "backfield".
class ParkSceneTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    kt::Resources::RegisterPrefix<kt::Texture>("Texture/jib/floor_",
                                               [](const std::string&) { return std::make_shared<kt::Texture>(1, 1); });
    BuildScene();
  }

  // A new scene, as a reload or a new start of the game makes.
  void BuildScene() {
    scene = kt::test::MakeLinkedScene("SoloPark");
    root = &scene->CreateObject("Park");
    for (const char* name : {"ground", "backfield"}) {
      auto material = kt::Material::Make(name, glm::vec4(1));
      material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/floor_01");
      scene->CreateObject(name, root).AddComponent<kt::MeshRenderer>(nullptr, material);
    }
    list = &root->AddComponent<JibList>();
    for (int id = 0; id < 100; ++id) list->JibObjectModels.push_back(StandInJibModel(id));
    for (int id = 500; id < 550; ++id) list->JibSectionModels.push_back(StandInJibModel(id));
    editor = &root->AddComponent<ParkEditor>();
    generator = &root->AddComponent<ParkGenerator>();
    editor->generator = generator;
    generator->editor = editor;
  }

  std::vector<kt::GameObject*> Jibs() const {
    std::vector<kt::GameObject*> jibs;
    editor->ForEachJib([&](kt::GameObject& jib) { jibs.push_back(&jib); });
    return jibs;
  }
  kt::GameObject* Jib(const std::string& name) const { return root->FindChild(name); }
  const std::shared_ptr<kt::Material>& GroundMaterial(const char* name) const {
    return root->FindChild(name)->GetComponent<kt::MeshRenderer>()->materials[0];
  }
  std::string ParkFileText() const;
  void WriteParkFile(const std::string& text) const;

  std::unique_ptr<kt::Scene> scene;
  kt::GameObject* root = nullptr;
  JibList* list = nullptr;
  ParkEditor* editor = nullptr;
  ParkGenerator* generator = nullptr;
};

// A park document of entries "type@x,y,z" (rotation 0, unit scale) with ground texture `idmg`.
std::string ParkText(const std::vector<std::pair<int, std::string>>& entries, int idmg = 2);
