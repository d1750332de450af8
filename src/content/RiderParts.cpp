// The wardrobe's part models by name: "head_" + sex + item (+ "_tp" + variant for caps and the knit cap),
// "tops_" + sex + model (+ "_tp" + variant, + "s" for the snug hood), "pants_" + sex + item, and the slim
// shoes "shoes_thin". Sex is "m" or "w".
#include <cctype>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <string>

#include "content/Content.h"
#include "content/RiderBuild.h"
#include "content/RiderWear.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace {

using kt::GameObject;
using rider::Sex;

struct PartName {
  Sex sex = Sex::Man;
  int item = 0;
  int variant = 0;
  bool snug = false;
};

// "<m|w><item>[_tp<variant>][s]" with item and variant in range for the part, or nothing.
std::optional<PartName> ParsePart(const std::string& text, int items, int (*variants)(int item)) {
  if (text.size() < 2 || (text[0] != 'm' && text[0] != 'w')) return std::nullopt;
  PartName p;
  p.sex = text[0] == 'w' ? Sex::Woman : Sex::Man;
  size_t at = 1;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == 1 || at > 3) return std::nullopt;
  p.item = std::stoi(text.substr(1, at - 1));
  if (p.item >= items) return std::nullopt;
  const int count = variants(p.item);
  if (count < 0) return std::nullopt;
  if (count == 0) return at == text.size() ? std::optional(p) : std::nullopt;
  if (text.compare(at, 3, "_tp") != 0 || at + 3 >= text.size()) return std::nullopt;
  const char v = text[at + 3];
  if (v < '0' || v >= '0' + count) return std::nullopt;
  p.variant = v - '0';
  const std::string rest = text.substr(at + 4);
  p.snug = rest == "s";
  if (!rest.empty() && !(p.snug && p.item == 9 && p.variant == 2)) return std::nullopt;
  return p;
}

int HeadVariants(int item) { return item == 6 || item == 7 ? 5 : item == 8 ? 3 : 0; }
// Shirts 1–6 share model 1; models 2–6 do not exist.
int TopVariants(int item) { return item == 0 ? 0 : item == 1 || item >= 7 ? 3 : -1; }
int NoVariants(int) { return 0; }

// A part model: a root named after the part with one skinned child; one material per piece, dressed in
// the textures of the starting look so an undressed part still looks right.
std::shared_ptr<GameObject> MakePartModel(const std::string& name, const std::string& child,
                                          std::shared_ptr<kt::Mesh> mesh, const std::vector<std::string>& textures) {
  auto root = std::make_shared<GameObject>(name);
  rider::MaterialList materials;
  for (size_t i = 0; i < mesh->submeshCount(); ++i) {
    auto m = rider::Cloth(name + "_" + std::to_string(i), glm::vec4(1.0f));
    m->mainTexture = kt::Resources::Load<kt::Texture>(textures[std::min(i, textures.size() - 1)]);
    materials.push_back(std::move(m));
  }
  rider::AddPart(*root, child, std::move(mesh), std::move(materials), nullptr);
  return root;
}

// Round the head: u once round it (0.5 in front), v from the crown down.
glm::vec2 HeadUv(const glm::vec3& p, const glm::vec3&) {
  return {std::atan2(p.x, p.z) / glm::two_pi<float>() + 0.5f, (1.85f - p.y) / 0.5f};
}

std::shared_ptr<GameObject> MakeHead(const std::string& name, const PartName& p) {
  auto mesh = rider::BuildMesh([&](RiderMeshBuilder& b) { rider::AddHead(b, p.sex, p.item, p.variant); });
  rider::MapUvs(*mesh, -1, HeadUv);
  const std::string hair = "Texture/heads/hair_mid_c1";
  std::vector<std::string> textures = {hair};
  if (p.item >= 6) {
    const std::string wear = std::string("Texture/heads/") + (p.item <= 7 ? "cap" : p.item == 8 ? "knit" : "hat") + "_black";
    textures = p.sex == Sex::Man && p.item >= 8 ? std::vector{wear, hair} : std::vector{hair, wear};
  }
  return MakePartModel(name, "hair", mesh, textures);
}

std::shared_ptr<GameObject> MakeTop(const std::string& name, const PartName& p) {
  auto mesh = rider::BuildMesh([&](RiderMeshBuilder& b) { rider::AddTop(b, p.sex, p.item, p.variant, p.snug); });
  rider::MapUvs(*mesh, -1, [](const glm::vec3& at, const glm::vec3& n) { return rider::GarmentUv(at, n, 1.72f, 0.95f); });
  static const char* kOuter[] = {"flannel", "flannel", "hoodie"};
  const std::string own = p.item >= 7 ? kOuter[p.item - 7] : "t_muji";
  return MakePartModel(name, "tops", mesh, {"Texture/tops/" + own + "_white", "Texture/tops/t_muji_white"});
}

std::shared_ptr<GameObject> MakePants(const std::string& name, const PartName& p) {
  auto mesh = rider::BuildMesh([&](RiderMeshBuilder& b) { rider::AddPantsCut(b, p.sex, p.item); });
  rider::MapUvs(*mesh, -1, [](const glm::vec3& at, const glm::vec3& n) { return rider::GarmentUv(at, n, 1.0f, 0.85f); });
  return MakePartModel(name, "pants", mesh, {"Texture/pants/pants_blue"});
}

template <class Make>
void RegisterParts(const std::string& kind, int items, int (*variants)(int), Make make) {
  const std::string prefix = "Prefab/chara/" + kind;
  kt::Resources::RegisterPrefix<GameObject>(prefix, [=](const std::string& path) -> std::shared_ptr<GameObject> {
    const std::string name = path.substr(prefix.size() - kind.size());
    const auto part = ParsePart(path.substr(prefix.size()), items, variants);
    return part ? make(name, *part) : nullptr;
  });
}

}  // namespace

void RegisterRiderParts() {
  RegisterParts("head_", 10, HeadVariants, MakeHead);
  RegisterParts("tops_", 10, TopVariants, MakeTop);
  RegisterParts("pants_", 4, NoVariants, MakePants);
  kt::Resources::Register<GameObject>("Prefab/chara/shoes_thin", [](const std::string&) {
    auto mesh = rider::BuildMesh(rider::AddThinShoes);
    rider::MapShoeUvs(*mesh);
    return MakePartModel("shoes_thin", "shoes", mesh, {"Texture/shoes/shoes1_gray"});
  });
}
