/*
 * Builds the view and projection matrices on demand from the object's transform and the camera
 * fields, so nothing is cached to go stale. Both screen conversions use the same product, one
 * forwards and one inverted, and read pixelSize for the scale to pixels. Main picks the drawing
 * camera from those RenderList holds.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/RenderList.h"
#include "platform/scene/Scene.h"

namespace kt {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float aspect = pixelSize.y > 0.0f ? pixelSize.x / pixelSize.y : 16.0f / 9.0f;
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
  // Distance along forward, so it is negative behind the eye, where dividing by a negative w still
  // gives x and y; callers need z to tell.
  const float distance = glm::dot(world - transform().position(), transform().forward());
  if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, distance};
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * pixelSize.x, (ndc.y * 0.5f + 0.5f) * pixelSize.y, distance};
}

Camera::Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
  const glm::vec2 ndc = screen / pixelSize * 2.0f - 1.0f;
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  // The ray starts on the near plane, not at the eye.
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Camera* Camera::Main(Scene& scene) {
  const std::vector<Camera*>& cameras = scene.System<RenderList>().cameras();
  Camera* best = nullptr;
  // The strict comparison keeps the earlier camera when two tagged ones share a depth.
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera") && (!best || c->depth > best->depth)) best = c;
  if (!best && !cameras.empty()) best = cameras.front();
  return best;
}

}  // namespace kt
