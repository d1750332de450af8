/*
 * Builds whole rider models from the text at the end of a resource path. That text picks a Make
 * function, which fills a Look with mesh functions and materials, and MakeBodyModel turns the Look
 * into an object. The root carries the Animator that the body, shoes and skateboard parts are
 * bound to, along with four camera locators. Separately made parts are joined to such an Animator
 * through BindRiderPart.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/RiderBuild.h"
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
using rider::AddPart;
using rider::BuildMesh;
using rider::Cloth;
using rider::MaterialList;

// Both points are in the root's space. They must differ, as the rotation comes from the direction
// between them.
void AddLocator(GameObject& root, const std::string& name, const glm::vec3& position, const glm::vec3& lookAt) {
  GameObject& locator = root.AddChild(name);
  locator.transform().SetLocalPosition(position);
  locator.transform().SetLocalRotation(kt::Transform::LookRotation(lookAt - position));
}

// What differs from one body to another; skeleton, clips, board and cameras are common to them.
// The material lists follow the submesh order of the mesh made beside them, so the second body
// material belongs to what is added after BeginSubmesh, such as a face or a visor.
struct Look {
  std::function<void(RiderMeshBuilder&)> body;
  MaterialList bodyMaterials;
  std::function<void(RiderMeshBuilder&)> shoes = [](RiderMeshBuilder& b) { rider::AddShoes(b); };
  bool paintedShoes = false;  // the shoes take the wardrobe's textures
  MaterialList shoeMaterials = {Cloth("shoes", glm::vec4(1.0f))};
};

// The Animator is made and given its skeleton before the parts, because each AddPart call takes
// its address to bind the piece.
std::shared_ptr<GameObject> MakeBodyModel(const std::string& name, const Look& look) {
  auto root = std::make_shared<GameObject>(name);
  auto& animator = root->AddComponent<kt::Animator>();
  animator.skeleton = rider::Skeleton();
  animator.clipPath = kRiderClipPath;
  animator.defaultClip = "IdleHigh";
  AddPart(*root, "body", BuildMesh(look.body), look.bodyMaterials, &animator);
  auto shoes = BuildMesh(look.shoes);
  if (look.paintedShoes) rider::MapShoeUvs(*shoes);
  AddPart(*root, "Shoes", shoes, look.shoeMaterials, &animator);
  // The board's mesh is built on the first call and shared by later models, so changing it through
  // one model would change it in the others. Body and shoe meshes are built anew on each call.
  static const auto board = [] {
    auto mesh = BuildMesh(rider::AddSkateboard);
    rider::MapDeckUvs(*mesh);
    return mesh;
  }();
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
  // The length is tested first, which keeps the indexing inside the text. "t1p0" gives {1, 0},
  // while "t3p0" is refused and leaves `shown` untouched.
  if (text.size() != 4 || text[0] != 't' || text[2] != 'p' || text[1] < '0' || text[1] > '2' || text[3] < '0' ||
      text[3] > '1')
    return false;
  shown = {text[1] - '0', text[3] - '0'};
  return true;
}

// The body leaves out the skin that `shown` says is covered, and the clothes themselves are not
// added here. The shoes are built white and given texture coordinates, so that a wardrobe texture
// can colour them.
std::shared_ptr<GameObject> MakePerson(const std::string& name, rider::Sex sex, rider::SkinShown shown) {
  Look look;
  look.body = [=](RiderMeshBuilder& b) { rider::AddPersonBody(b, sex, shown); };
  look.bodyMaterials = PersonMaterials(name);
  look.shoes = [](RiderMeshBuilder& b) { rider::AddShoes(b, true); };
  look.paintedShoes = true;
  return MakeBodyModel(name, look);
}

// Bots' bodies: fewer facets and the default clothes and hair in the body itself.
std::shared_ptr<GameObject> MakeLowPerson(const std::string& name, rider::Sex sex) {
  Look look;
  // Clothes and hair go in before AddPersonBody, because that function begins the face's submesh;
  // added later they would be drawn with the face's material. The {1, 1} leaves out the legs,
  // which the pants cover, but keeps the arms below the short sleeves.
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
  // The visor comes second because AddRobot puts it in its second submesh.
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

// Women's variants are keyed "women_" but the low body "woman_low", and the names must match
// exactly. "man_t2p1" passes "t2p1" to ParseVariant and yields an object called "person_man_t2p1".
// Text that fits nothing gives nullptr.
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

}  // namespace

// A part may hold several skinned pieces, so its children are searched and each piece found is
// bound to the same Animator.
void BindRiderPart(kt::GameObject& part, kt::Animator& body) {
  std::vector<kt::SkinnedPart*> parts;
  part.GetComponentsInChildren(parts);
  for (kt::SkinnedPart* p : parts) p->Bind(&body);
}

void RegisterRiders() {
  const std::string prefix = "Prefab/chara/";
  // The 7 is the length of "person_", so "Prefab/chara/person_bear" reaches MakeBody as "bear".
  // The count is captured by value because `prefix` is gone once this function returns.
  kt::Resources::RegisterPrefix<GameObject>(prefix + "person_", [n = prefix.size() + 7](const std::string& path) {
    return MakeBody(path.substr(n));
  });
  RegisterRiderParts();
}
