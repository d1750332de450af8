/*
 * Supplies jib templates by type id, made on demand from plain models. The first LoadJibTemplate
 * call registers a loader for the template prefix; that loader finds the model, clones it and adds
 * the rider sensors according to object names.
 */
#include "park/JibTemplate.h"

#include <cstdio>

#include "platform/resources/Resources.h"
#include "platform/scene/CloneMap.h"
#include "skater/GrindCol.h"
#include "skater/WarpCol.h"

namespace {

constexpr const char* kTemplatePrefix = "Prefab/jib/";

// The grind kind a trigger's name stands for; NONE for any other object.
GrindType GrindTypeOfTrigger(const std::string& name) {
  if (name == "grindEdge") return GrindType::EDGE;
  if (name == "grindPipe") return GrindType::PIPE;
  if (name == "grindRail") return GrindType::RAIL;
  if (name == "grindBoost") return GrindType::BOOST;
  return GrindType::NONE;
}

// Visits the whole tree. Grind triggers count at any depth, but "warp" only directly under the
// root, which is why jibRoot is passed down unchanged.
void AddRiderSensors(kt::GameObject& object, const kt::GameObject* jibRoot) {
  if (const GrindType type = GrindTypeOfTrigger(object.name()); type != GrindType::NONE)
    object.AddComponent<GrindCol>().type = type;
  else if (object.name() == "warp" && object.parent() == jibRoot)
    object.AddComponent<WarpCol>();
  for (const auto& child : object.children()) AddRiderSensors(*child, jibRoot);
}

std::string ModelPathOf(const std::string& templatePath) {
  // Swaps the prefix and keeps the rest: "Prefab/jib/021" becomes "Model/jib/021". The path must
  // start with kTemplatePrefix.
  return "Model/jib/" + templatePath.substr(std::string(kTemplatePrefix).size());
}

}  // namespace

void RegisterJibTemplates() {
  kt::Resources::RegisterPrefix<kt::GameObject>(kTemplatePrefix, [](const std::string& path) -> std::shared_ptr<kt::GameObject> {
    const auto model = kt::Resources::Load<kt::GameObject>(ModelPathOf(path));
    if (!model) return nullptr;
    kt::CloneMap map;
    // Works on a clone so that the sensors are not added to the loaded model itself.
    std::shared_ptr<kt::GameObject> jib = model->CloneTree(map);
    AddRiderSensors(*jib, jib.get());
    return jib;
  });
}

std::string JibTemplatePath(int id) {
  char path[24];
  std::snprintf(path, sizeof path, "%s%03d", kTemplatePrefix, id);
  return path;
}

std::shared_ptr<kt::GameObject> LoadJibTemplate(int id) {
  // A static local is initialised once, so the loader is registered on the first call, before any
  // template is requested.
  static const bool registered = (RegisterJibTemplates(), true);
  (void)registered;
  // Keeps the number in the path at exactly three digits.
  if (id < 0 || id > 999) return nullptr;
  return kt::Resources::Load<kt::GameObject>(JibTemplatePath(id));
}
