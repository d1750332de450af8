/*
 * Measures an object tree as two world-space boxes, one around its active drawn meshes and one
 * around its solid colliders, so that tests can compare them. Both walks merge what they find
 * through Grow.
 */
#include "jibs/JibFixture.h"

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace jibtest {
namespace {
// The first call overwrites `b`, so its initial value never widens the result.
void Grow(kt::Bounds& b, bool& any, const glm::vec3& lo, const glm::vec3& hi) {
  b.min = any ? glm::min(b.min, lo) : lo;
  b.max = any ? glm::max(b.max, hi) : hi;
  any = true;
}
}  // namespace

kt::Bounds DrawnBounds(const kt::GameObject& root, bool withStepPlates) {
  kt::Bounds b;
  bool any = false;
  ForEachObject(root, [&](const kt::GameObject& o) {
    const auto* r = o.GetComponent<kt::MeshRenderer>();
    if (!r || !r->mesh || !o.activeInHierarchy()) return;
    if (!withStepPlates && o.CompareTag("RunPlate")) return;
    const glm::mat4 m = o.transform().localToWorldMatrix();
    // Bits 0, 1 and 2 of c choose max over min for x, y and z: 5 is max x, min y, max z. Once
    // turned, any corner may be the outermost.
    for (int c = 0; c < 8; ++c) {
      const kt::Mesh& mesh = *r->mesh;
      const glm::vec3 p(c & 1 ? mesh.boundsMax.x : mesh.boundsMin.x, c & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                        c & 4 ? mesh.boundsMax.z : mesh.boundsMin.z);
      const glm::vec3 w(m * glm::vec4(p, 1.0f));
      Grow(b, any, w, w);
    }
  });
  return b;
}

kt::Bounds SolidBounds(const kt::GameObject& root) {
  kt::Bounds b;
  bool any = false;
  ForEachObject(root, [&](const kt::GameObject& o) {
    for (const auto& c : o.components())
      if (const auto* col = dynamic_cast<const kt::Collider*>(c.get()); col && !col->isTrigger() && col->isActiveAndEnabled()) {
        const kt::Bounds cb = col->bounds();
        Grow(b, any, cb.min, cb.max);
      }
  });
  return b;
}

}  // namespace jibtest
