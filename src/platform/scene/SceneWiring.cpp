/*
 * Walks the object tree depth first from each root and collects one line of text per unset link, a
 * parent's lines before its children's. The path grows by "/" and the child's name at each level.
 */
#include "platform/scene/SceneWiring.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// The class name as the source spells it.
std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter; if it fails, the
  // raw typeid name is returned.
  std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 && plain ? plain.get() : mangled;
}

void CollectUnset(const GameObject& object, const std::string& path, std::vector<std::string>& out) {
  // Skips a destroyed object together with its whole subtree.
  if (object.destroyed()) return;
  for (const auto& component : object.components()) {
    component->links().ForEachUnset(component.get(), [&](const char* link) {
      out.push_back("object \"" + path + "\", component " + ClassName(*component) + ": link \"" + link +
                    "\" is not set");
    });
  }
  for (const auto& child : object.children()) CollectUnset(*child, path + "/" + child->name(), out);
}

}  // namespace

std::vector<std::string> UnsetLinks(const Scene& scene) {
  std::vector<std::string> unset;
  for (const auto& root : scene.roots()) CollectUnset(*root, root->name(), unset);
  return unset;
}

}  // namespace kt
