/*
 * Works out where a picture of chosen objects is taken from, and keeps a queue of such pictures.
 * Framing gathers the subjects' mesh renderers, boxes them in world space and backs the view off
 * until the box's sphere fits. Request hands out the target texture at once, while the shot waits
 * in the queue until TakePending empties it or Drop removes it.
 */
#include "platform/render/OffscreenShot.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace kt {
namespace {

// The world-space box around the mesh bounds of every shot renderer of the subjects.
bool WorldBounds(const std::vector<const GameObject*>& subjects, glm::vec3& lo, glm::vec3& hi) {
  std::vector<MeshRenderer*> renderers;
  CollectShotRenderers(subjects, renderers);
  bool any = false;
  // The box starts inside out so that the first corner sets both ends; when no renderer is found
  // it stays that way, and the false result tells the caller not to use it.
  lo = glm::vec3(1e30f);
  hi = glm::vec3(-1e30f);
  for (const MeshRenderer* r : renderers) {
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const glm::vec3& a = r->mesh->boundsMin;
    const glm::vec3& b = r->mesh->boundsMax;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the corner number pick the low or high end of each axis: corner 5
      // (binary 101) is b.x, a.y, b.z.
      const glm::vec3 local(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
      const glm::vec3 world = glm::vec3(model * glm::vec4(local, 1.0f));
      lo = glm::min(lo, world);
      hi = glm::max(hi, world);
    }
    any = true;
  }
  return any;
}

void CollectTree(const GameObject& object, std::vector<MeshRenderer*>& out) {
  // An inactive object cuts off its whole branch.
  if (!object.activeSelf()) return;
  for (const auto& c : object.components())
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get()); r && r->enabled() && r->mesh && !r->materials.empty())
      out.push_back(r);
  for (const auto& child : object.children()) CollectTree(*child, out);
}

}  // namespace

void CollectShotRenderers(const std::vector<const GameObject*>& subjects, std::vector<MeshRenderer*>& out) {
  for (const GameObject* subject : subjects)
    if (subject) CollectTree(*subject, out);
}

ShotView ShotView::Of(const Camera& camera) {
  const Transform& t = camera.transform();
  return {t.position(), t.rotation(), camera.fieldOfView, camera.nearClip, camera.farClip};
}

ShotView ShotView::Framing(const std::vector<const GameObject*>& subjects, const glm::vec3& direction,
                           float fieldOfView, float margin) {
  ShotView view;
  view.fieldOfView = fieldOfView;
  const glm::vec3 forward = glm::normalize(direction);
  view.rotation = Transform::LookRotation(forward);
  glm::vec3 lo, hi;
  // With nothing to frame, the view keeps the default position and clip distances.
  if (!WorldBounds(subjects, lo, hi)) return view;
  const glm::vec3 center = (lo + hi) * 0.5f;
  // With radius 1 and a 30 degree view, the distance is 1 / sin(15) = 3.86, and the clip planes
  // lie at 2.36 and 5.36.
  const float radius = std::max(glm::length(hi - lo) * 0.5f * margin, 0.01f);
  // The sphere touches the narrower (vertical, for square or wide pictures) edge of the view.
  const float distance = radius / std::sin(glm::radians(fieldOfView) * 0.5f);
  view.position = center - forward * distance;
  view.nearClip = std::max(distance - radius * 1.5f, 0.01f);
  view.farClip = distance + radius * 1.5f;
  return view;
}

std::shared_ptr<Texture> OffscreenShots::Request(OffscreenShot shot, int width, int height) {
  if (!shot.target) {
    shot.target = std::make_shared<Texture>(width, height);
    std::fill(shot.target->pixels.begin(), shot.target->pixels.end(), 0);
    shot.target->repeat = false;
  }
  std::shared_ptr<Texture> target = shot.target;
  pending_.push_back(std::move(shot));
  return target;
}

void OffscreenShots::Drop(const GameObject& subject) {
  // A shot goes as a whole even if this is just one of its subjects.
  std::erase_if(pending_, [&](const OffscreenShot& shot) {
    return std::find(shot.subjects.begin(), shot.subjects.end(), &subject) != shot.subjects.end();
  });
}

std::vector<OffscreenShot> OffscreenShots::TakePending() {
  std::vector<OffscreenShot> taken;
  taken.swap(pending_);
  return taken;
}

}  // namespace kt
