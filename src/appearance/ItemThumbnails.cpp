#include "appearance/ItemThumbnails.h"

#include <glm/glm.hpp>

#include "appearance/Avater.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenShot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kPictureSize = 160;
const std::string kChara = "Prefab/chara/";

// The item names of the dressing, as the riders wear them.
const Avater& Names() {
  // A default dressing, read for its name tables and name builders. Its sex is the man's and its
  // head is 2, which the open hood doesn't fit, so names come out with m and without the trailing
  // s.
  static const Avater names;
  return names;
}

std::string Sex(int sex) { return sex == 1 ? "w" : "m"; }

// Tops are pictured each in a colour of its own from the wardrobe's brighter ones, so the panel reads as
// clothes in colour rather than a row of white shapes.
std::string ShowcaseColour(int item) {
  static const char* kBright[] = {"_red", "_blue", "_yellow", "_green", "_purple", "_gb"};
  return kBright[item % 6];
}

// The starting look's parts of a body.
std::vector<std::string> DressedBody(int body) {
  if (body == 1) return {"person_women_t1p1", "head_w4", "tops_w1_tp0", "pants_w1"};
  if (body == 0) return {"person_man_t1p1", "head_m2", "tops_m1_tp0", "pants_m2"};
  // Bodies 2 to 4 map to entries 0 to 2; Item turns away numbers from 5 up before calling.
  static const char* kCreatures[] = {"person_robot", "person_skeleton", "person_bear"};
  return {kCreatures[body - 2]};
}
}  // namespace

std::shared_ptr<kt::Texture> ItemThumbnails::shot(kt::Scene& scene, const std::string& key,
                                                  std::vector<std::string> models,
                                                  const std::vector<std::pair<std::string, std::string>>& textures,
                                                  bool fromBelow) {
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  kt::OffscreenShot s;
  for (const std::string& name : models) {
    auto model = kt::Resources::Load<kt::GameObject>(kChara + name);
    if (!model) continue;
    kt::CloneMap map;
    // Hiding children and replacing materials happens on a clone, so the loaded model keeps its
    // own state.
    subjects_.push_back(std::shared_ptr<kt::GameObject>(model->CloneTree(map)));
    kt::GameObject& subject = *subjects_.back();
    // A picture of a deck or of shoes shows only that child of the body; textures go on its first material.
    for (const auto& [child, texture] : textures) {
      kt::GameObject* piece = child.empty() ? &subject : subject.FindChild(child);
      if (!piece) continue;
      // Asking for skateboard hides body and Shoes. An empty child name means the whole model, so
      // nothing is hidden then.
      for (const char* hide : {"body", "Shoes", "skateboard"})
        if (kt::GameObject* other = subject.FindChild(hide); other && other != piece && !child.empty()) other->SetActive(false);
      std::vector<kt::MeshRenderer*> renderers;
      piece->GetComponentsInChildren(renderers);
      for (kt::MeshRenderer* r : renderers) {
        auto own = std::make_shared<kt::Material>(*r->materials[0]);
        own->mainTexture = kt::Resources::Load<kt::Texture>(texture);
        own->color = glm::vec4(1.0f);
        r->materials[0] = own;
      }
    }
    s.subjects.push_back(&subject);
  }
  // This happens when none of the models loaded. The null isn't kept, so the next request tries
  // the load again.
  if (s.subjects.empty()) return nullptr;
  // From the front and a little to the side; decks from below, nose up.
  const glm::vec3 direction = fromBelow ? glm::vec3(0.0f, 1.0f, 0.15f) : glm::vec3(0.45f, -0.15f, -1.0f);
  s.view = kt::ShotView::Framing(s.subjects, glm::normalize(direction), 30.0f, 1.08f);
  s.background = {0.78f, 0.84f, 0.9f, 1.0f};  // a light ground, so dark items read on the dark panel
  auto picture = scene.System<kt::OffscreenShots>().Request(std::move(s), kPictureSize, kPictureSize);
  // Kept as soon as it is requested, so asking again returns the same texture instead of queueing
  // another shot.
  pictures_[key] = picture;
  return picture;
}

std::shared_ptr<kt::Texture> ItemThumbnails::Item(kt::Scene& scene, int category, int sex, int item) {
  const Avater& n = Names();
  const std::string s = Sex(sex);
  const std::string key = std::to_string(category) + s + std::to_string(item);
  switch (category) {
    case 0: return item < 5 ? shot(scene, key, DressedBody(item), {}, false) : nullptr;
    case 1: return Variant(scene, 1, sex, item, 0);
    case 2: {
      const std::string model = n.getNameModelTops(item, 0).replace(5, 1, s);
      return shot(scene, key, {model}, {{"tops", "Texture/tops/" + n.topsTextureNames[item] + ShowcaseColour(item)}}, false);
    }
    case 3: return shot(scene, key, {"pants_" + s + std::to_string(item)}, {}, false);
    case 4:
      if (item < 5) return shot(scene, key, {"person_man_t1p1"}, {{"Shoes", "Texture/shoes/shoes" + n.shoesTextureNames[item]}}, false);
      return shot(scene, key, {"shoes_thin"}, {{"shoes", "Texture/shoes/shoes" + n.shoesTextureNames[item]}}, false);
    case 5:
      return shot(scene, key, {"person_man_t1p1"}, {{"skateboard", "Texture/decks/deck_" + n.decksTextureNames[item]}}, true);
    default: return nullptr;
  }
}

std::shared_ptr<kt::Texture> ItemThumbnails::Variant(kt::Scene& scene, int category, int sex, int item, int variant) {
  const Avater& n = Names();
  const std::string s = Sex(sex);
  const std::string key = 'v' + std::to_string(category) + s + std::to_string(item) + "_" + std::to_string(variant);
  if (category == 1) {
    std::string model = n.getNameModelHeads(item, variant).replace(5, 1, s);
    return shot(scene, key, {model}, {}, false);
  }
  std::string model = n.getNameModelTops(item, variant).replace(5, 1, s);
  return shot(scene, key, {model}, {{"tops", "Texture/tops/" + n.topsTextureNames[item] + ShowcaseColour(item)}}, false);
}
