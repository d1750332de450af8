#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/RiderLooks.h"
#include "content/RiderModel.h"
#include "content/RiderSkeleton.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using kt::GameObject;
using kt::Material;
using MaterialList = std::vector<std::shared_ptr<Material>>;

const std::shared_ptr<const std::vector<glm::mat4>>& InverseBind() {
  static const auto inverse =
      std::make_shared<const std::vector<glm::mat4>>(rider::Skeleton()->InverseBindMatrices());
  return inverse;
}

std::shared_ptr<kt::Mesh> BuildMesh(const std::function<void(RiderMeshBuilder&)>& build) {
  auto mesh = std::make_shared<kt::Mesh>();
  RiderMeshBuilder builder(*mesh);
  build(builder);
  builder.Finish();
  return mesh;
}

std::shared_ptr<Material> Cloth(const std::string& name, const glm::vec4& color, float specular = 0.04f) {
  auto m = Material::Make(name, color);
  m->specular = specular;
  return m;
}

// A child holding one skinned piece, moved by `body` (if given).
GameObject& AddPart(GameObject& parent, const std::string& name, std::shared_ptr<kt::Mesh> mesh,
                    MaterialList materials, kt::Animator* body) {
  GameObject& part = parent.AddChild(name);
  auto& renderer = part.AddComponent<kt::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = std::move(materials);
  auto& skinned = part.AddComponent<kt::SkinnedPart>();
  skinned.inverseBind = InverseBind();
  skinned.Bind(body);
  return part;
}

void AddLocator(GameObject& root, const std::string& name, const glm::vec3& position, const glm::vec3& lookAt) {
  GameObject& locator = root.AddChild(name);
  locator.transform().SetLocalPosition(position);
  locator.transform().SetLocalRotation(kt::Transform::LookRotation(lookAt - position));
}

struct Look {
  std::function<void(RiderMeshBuilder&)> body;
  MaterialList bodyMaterials;
  std::function<void(RiderMeshBuilder&)> shoes = rider::AddShoes;
  MaterialList shoeMaterials = {Cloth("shoes", glm::vec4(1.0f))};
};

std::shared_ptr<GameObject> MakeBodyModel(const std::string& name, const Look& look) {
  auto root = std::make_shared<GameObject>(name);
  auto& animator = root->AddComponent<kt::Animator>();
  animator.skeleton = rider::Skeleton();
  animator.clipPath = kRiderClipPath;
  animator.defaultClip = "IdleHigh";
  AddPart(*root, "body", BuildMesh(look.body), look.bodyMaterials, &animator);
  AddPart(*root, "Shoes", BuildMesh(look.shoes), look.shoeMaterials, &animator);
  static const auto board = BuildMesh(rider::AddSkateboard);
  AddPart(*root, "skateboard", board,
          {Cloth("deck", rider::colors::kDeck, 0.12f), Cloth("deck_grip", glm::vec4(1.0f), 0.01f),
           Cloth("deck_hardware", glm::vec4(1.0f), 0.35f)}, &animator);
  // Camera framings: the chase view from behind and above, the menu close-up in front (the rider faces
  // +x), the draw's orbit starting behind and its mirror in front.
  const glm::vec3 chest(0.0f, 1.0f, 0.0f);
  AddLocator(*root, "defCamLocator", {0.0f, 1.9f, -3.2f}, chest);
  AddLocator(*root, "menuCamLocator", {2.0f, 1.15f, 0.1f}, chest);
  AddLocator(*root, "gachaCamLocator", {0.0f, 1.9f, -3.2f}, chest);
  AddLocator(*root, "gachaNCamLocator", {0.0f, 1.9f, 3.2f}, chest);
  return root;
}

MaterialList PersonMaterials(const std::string& name) {
  return {Cloth(name + "_body", rider::colors::kSkin), Cloth(name + "_face", rider::colors::kSkin)};
}

// "t<0-2>p<0-1>" into the skin shown; false when the text is no variant.
bool ParseVariant(const std::string& text, rider::SkinShown& shown) {
  if (text.size() != 4 || text[0] != 't' || text[2] != 'p' || text[1] < '0' || text[1] > '2' || text[3] < '0' ||
      text[3] > '1')
    return false;
  shown = {text[1] - '0', text[3] - '0'};
  return true;
}

std::shared_ptr<GameObject> MakePerson(const std::string& name, rider::Sex sex, rider::SkinShown shown) {
  Look look;
  look.body = [=](RiderMeshBuilder& b) { rider::AddPersonBody(b, sex, shown); };
  look.bodyMaterials = PersonMaterials(name);
  return MakeBodyModel(name, look);
}

// Bots' bodies: fewer facets and the default clothes and hair in the body itself.
std::shared_ptr<GameObject> MakeLowPerson(const std::string& name, rider::Sex sex) {
  Look look;
  look.body = [=](RiderMeshBuilder& b) {
    rider::AddShirt(b, sex, 5, rider::colors::kShirt);
    rider::AddPants(b, sex, 5, rider::colors::kPants);
    rider::AddHair(b, sex, rider::colors::kHair);
    rider::AddPersonBody(b, sex, {1, 1}, 5, rider::colors::kSkin);
  };
  // Colours live in the vertices here, so both materials are white.
  look.bodyMaterials = {Cloth(name + "_body", glm::vec4(1.0f)), Cloth(name + "_face", glm::vec4(1.0f))};
  return MakeBodyModel(name, look);
}

std::shared_ptr<GameObject> MakeRobot() {
  Look look;
  look.body = rider::AddRobot;
  auto visor = Cloth("robo_visor", {0.2f, 0.9f, 1.0f, 1.0f});
  visor->emission = {0.15f, 0.75f, 0.9f};
  look.bodyMaterials = {Cloth("robo", glm::vec4(1.0f), 0.5f), visor};
  look.shoes = rider::AddRobotFeet;
  return MakeBodyModel("person_robot", look);
}

std::shared_ptr<GameObject> MakeSkeleton() {
  Look look;
  look.body = rider::AddSkeletonBody;
  look.bodyMaterials = {Cloth("skul", glm::vec4(1.0f), 0.15f), Cloth("skul_face", glm::vec4(1.0f))};
  return MakeBodyModel("person_skeleton", look);
}

std::shared_ptr<GameObject> MakeBear() {
  Look look;
  look.body = rider::AddBear;
  look.bodyMaterials = {Cloth("bear", glm::vec4(1.0f)), Cloth("bear_face", glm::vec4(1.0f))};
  look.shoes = rider::AddBearFeet;
  return MakeBodyModel("person_bear", look);
}

std::shared_ptr<GameObject> MakeBody(const std::string& which) {
  rider::SkinShown shown;
  if (which == "robot") return MakeRobot();
  if (which == "skeleton") return MakeSkeleton();
  if (which == "bear") return MakeBear();
  if (which == "man_low") return MakeLowPerson("person_man_low", rider::Sex::Man);
  if (which == "woman_low") return MakeLowPerson("person_woman_low", rider::Sex::Woman);
  if (which.rfind("man_", 0) == 0 && ParseVariant(which.substr(4), shown))
    return MakePerson("person_" + which, rider::Sex::Man, shown);
  if (which.rfind("women_", 0) == 0 && ParseVariant(which.substr(6), shown))
    return MakePerson("person_" + which, rider::Sex::Woman, shown);
  return nullptr;
}

// A part model: a root named after the part with one skinned child.
std::shared_ptr<GameObject> MakePartModel(const std::string& name, const std::string& child,
                                          const std::function<void(RiderMeshBuilder&)>& build,
                                          const glm::vec4& color) {
  auto root = std::make_shared<GameObject>(name);
  AddPart(*root, child, BuildMesh(build), {Cloth(name, color)}, nullptr);
  return root;
}

std::shared_ptr<GameObject> MakePart(const std::string& name) {
  using rider::Sex;
  // The default look: hair style 2, the plain shirt model, the long pants model.
  if (name == "head_m2" || name == "head_w2") {
    const Sex sex = name == "head_m2" ? Sex::Man : Sex::Woman;
    return MakePartModel(name, "hair", [=](RiderMeshBuilder& b) { rider::AddHair(b, sex); }, rider::colors::kHair);
  }
  if (name == "tops_m1_tp0" || name == "tops_w1_tp0") {
    const Sex sex = name == "tops_m1_tp0" ? Sex::Man : Sex::Woman;
    return MakePartModel(name, "tops", [=](RiderMeshBuilder& b) { rider::AddShirt(b, sex); }, rider::colors::kShirt);
  }
  if (name == "pants_m2" || name == "pants_w2") {
    const Sex sex = name == "pants_m2" ? Sex::Man : Sex::Woman;
    return MakePartModel(name, "pants", [=](RiderMeshBuilder& b) { rider::AddPants(b, sex); }, rider::colors::kPants);
  }
  return nullptr;
}

}  // namespace

void BindRiderPart(kt::GameObject& part, kt::Animator& body) {
  std::vector<kt::SkinnedPart*> parts;
  part.GetComponentsInChildren(parts);
  for (kt::SkinnedPart* p : parts) p->Bind(&body);
}

void RegisterRiders() {
  const std::string prefix = "Prefab/chara/";
  kt::Resources::RegisterPrefix<GameObject>(prefix + "person_", [n = prefix.size() + 7](const std::string& path) {
    return MakeBody(path.substr(n));
  });
  for (const char* part : {"head_m2", "head_w2", "tops_m1_tp0", "tops_w1_tp0", "pants_m2", "pants_w2"})
    kt::Resources::Register<GameObject>(prefix + part, [](const std::string& path) {
      return MakePart(path.substr(std::string("Prefab/chara/").size()));
    });
}
