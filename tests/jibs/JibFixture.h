#pragma once
#include <functional>
#include <memory>
#include <string>

#include "content/Content.h"
#include "park/JibTemplate.h"
#include "platform/physics/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace jibtest {

inline void RegisterAll() {
  RegisterContent();
  RegisterJibTemplates();
}

// Calls `visit` for `root` and every object below it.
inline void ForEachObject(const kt::GameObject& root, const std::function<void(const kt::GameObject&)>& visit) {
  visit(root);
  for (const auto& child : root.children()) ForEachObject(*child, visit);
}

inline bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A scene with one jib of type `id` placed at `position`, turned and scaled.
struct PlacedJib {
  std::unique_ptr<kt::Scene> scene = kt::test::MakeLinkedScene("jib test");
  kt::GameObject* jib = nullptr;

  explicit PlacedJib(int id, const glm::vec3& position = glm::vec3(0.0f), float yaw = 0.0f,
                     const glm::vec3& scale = glm::vec3(1.0f)) {
    RegisterAll();
    if (const auto model = LoadJibTemplate(id)) {
      jib = &scene->Instantiate(*model);
      jib->transform().SetPosition(position);
      jib->transform().SetEulerAngles({0.0f, yaw, 0.0f});
      jib->transform().SetLocalScale(scale);
    }
  }
};

// World bounds of what is drawn below `root` (with or without the steps for riders on foot), and of its
// solid (non-trigger, enabled) colliders.
kt::Bounds DrawnBounds(const kt::GameObject& root, bool withStepPlates = true);
kt::Bounds SolidBounds(const kt::GameObject& root);

}  // namespace jibtest
