// Where the park editor puts a jib just added: on free ground where the design camera looks.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "park/FreeGround.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

// The ground rectangle (x, z) the solid colliders of `object` cover, or none.
std::optional<free_ground::Rect> Footprint(const kt::GameObject& object, std::vector<kt::Collider*>& colliders) {
  // Callers hand the same scratch vector to one call after another, so it is emptied before each
  // search.
  colliders.clear();
  object.GetComponentsInChildren(colliders);
  std::optional<free_ground::Rect> area;
  for (const kt::Collider* c : colliders) {
    // Triggers, such as the touch colliders used for picking, take up no ground. An object with
    // nothing but triggers or disabled colliders has no footprint at all.
    if (c->isTrigger() || !c->isActiveAndEnabled()) continue;
    const kt::Bounds b = c->bounds();
    const free_ground::Rect r{{b.min.x, b.min.z}, {b.max.x, b.max.z}};
    // The first box seeds the area; starting from a zero rectangle would stretch every footprint
    // to the origin.
    if (!area) area = r;
    area->min = glm::min(area->min, r.min);
    area->max = glm::max(area->max, r.max);
  }
  return area;
}

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

// Tries four headings a quarter turn apart, starting with the jib's own forward, and takes the
// first whose start lies on the ground and clear of the other active jibs.
std::pair<glm::vec3, float> ParkEditor::RideUpTo(const kt::GameObject& jib) const {
  // Room to push to speed before the jib's side, and the room a standing rider takes.
  constexpr float kRunUp = 8.0f;
  constexpr float kRiderHalf = 0.75f;
  const kt::Transform& t = jib.transform();
  glm::vec3 forward = t.forward();
  forward.y = 0.0f;
  // A jib facing straight up or down has no flat heading, and normalising a near-zero vector would
  // give NaN, so +z stands in.
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
  std::vector<kt::Collider*> colliders;
  const std::optional<free_ground::Rect> area = Footprint(jib, colliders);
  // Without a solid collider the jib counts as a point at its own position.
  const glm::vec2 centre = area ? (area->min + area->max) * 0.5f : Flat(t.position());
  const glm::vec2 half = area ? (area->max - area->min) * 0.5f : glm::vec2(0.0f);
  std::vector<free_ground::Rect> taken;
  for (const auto& child : gameObject().children())
    if (child.get() != &jib && child->activeInHierarchy() && child->CompareTag("Jib"))
      if (const auto other = Footprint(*child, colliders)) taken.push_back(*other);
  const kt::GameObject* groundObject = scene().FindWithTag("Ground");
  const std::optional<free_ground::Rect> ground = groundObject ? Footprint(*groundObject, colliders) : std::nullopt;
  // Up its ramps first (they rise towards its forward), else from the first free side, a quarter turn at a time.
  std::optional<std::pair<glm::vec3, float>> first;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const glm::vec3 way = glm::vec3(glm::angleAxis(glm::radians(90.0f * static_cast<float>(quarter)), glm::vec3(0, 1, 0)) *
                                    glm::vec4(forward, 0.0f));
    // Half the rectangle's extent along the heading. With half sizes 2 by 5, heading along z gives
    // 5 and along x gives 2, so the starts lie 13 and 10 from the centre.
    const float reach = std::abs(way.x) * half.x + std::abs(way.z) * half.y;
    const glm::vec2 start = centre - glm::vec2(way.x, way.z) * (reach + kRunUp);
    // The heading is in degrees from +z towards +x: 0 faces +z, 90 faces +x.
    const std::pair<glm::vec3, float> ride{{start.x, 0.0f, start.y}, glm::degrees(std::atan2(way.x, way.z))};
    if (!first) first = ride;
    const free_ground::Rect rider{start - kRiderHalf, start + kRiderHalf};
    // The rider's square must lie strictly inside the ground, so touching the edge fails. Without
    // a ground object only the other jibs can rule a side out.
    bool free = !ground || (rider.min.x > ground->min.x && rider.min.y > ground->min.y && rider.max.x < ground->max.x &&
                            rider.max.y < ground->max.y);
    for (const free_ground::Rect& other : taken) free = free && !rider.Overlaps(other);
    if (free) return ride;
  }
  // The first pass always fills this, so it holds a value here: with all four sides blocked, the
  // ride along the jib's own forward is returned all the same.
  return *first;
}

// Needs cameraController to be set. The jib stays where it is when it has no solid collider, when
// there is no ground, or when no spot is found.
void ParkEditor::placeOnFreeGround(kt::GameObject& jib) {
  std::vector<kt::Collider*> colliders;
  const std::optional<free_ground::Rect> own = Footprint(jib, colliders);
  kt::GameObject* groundObject = scene().FindWithTag("Ground");
  const std::optional<free_ground::Rect> ground = groundObject ? Footprint(*groundObject, colliders) : std::nullopt;
  if (!own || !ground) return;
  const glm::vec2 at = Flat(jib.transform().position());
  // The footprint relative to the jib's position, which need not be its middle: a jib at (10, 4)
  // covering 8..13 by 3..5 gives -2..3 by -1..1.
  const free_ground::Rect footprint{own->min - at, own->max - at};
  std::vector<free_ground::Rect> taken;
  for (const auto& child : gameObject().children()) {
    // The jib must not block itself, and inactive jibs, the stored ones among them, take no room.
    if (child.get() == &jib || !child->activeInHierarchy() || !child->CompareTag("Jib")) continue;
    if (const auto area = Footprint(*child, colliders)) taken.push_back(*area);
  }
  const glm::vec3 forward = cameraController->EyeForward();
  const glm::vec2 ahead = glm::length(Flat(forward)) > 1e-4f ? glm::normalize(Flat(forward)) : glm::vec2(0.0f, 1.0f);
  if (const auto spot = free_ground::NearestFreeSpot(at, footprint, taken, *ground, Flat(cameraController->EyePosition()), ahead))
    jib.transform().SetPosition({spot->x, jib.transform().position().y, spot->y});
}
