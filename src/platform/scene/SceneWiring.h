#pragma once
#include <string>
#include <vector>

namespace kt {

class Scene;

// Every link (see Link.h) a component of the scene needs and that is not set, one line each naming the
// object (its path from the root), the component and the link:
//   object "Canvas Skate/goScore", component UISkate: link "txScore" is not set
// Inactive objects count too: a screen that is hidden now is shown later.
std::vector<std::string> UnsetLinks(const Scene& scene);

}  // namespace kt
