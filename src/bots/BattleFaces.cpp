#include "bots/BattleFaces.h"

#include "platform/render/OffscreenShot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"

namespace {
// From in front of the rider at chest height, looking slightly down at the head: the riders' bodies stand
// 1.2 to 1.8 high, so the upper body of each fills the picture.
constexpr float kEyeDistance = 2.2f;
constexpr float kEyeHeight = 1.55f;
constexpr float kLookHeight = 1.25f;
constexpr float kFieldOfView = 30.0f;
constexpr int kPictureSide = 192;
}  // namespace

std::shared_ptr<kt::Texture> BattleFace(const Skater& rider) {
  const kt::Transform& t = rider.transform();
  glm::vec3 flatForward(t.forward().x, 0.0f, t.forward().z);
  flatForward = glm::dot(flatForward, flatForward) > 1e-6f ? glm::normalize(flatForward) : glm::vec3(0.0f, 0.0f, 1.0f);
  kt::OffscreenShot shot;
  shot.subjects = {&rider.gameObject()};
  shot.view.position = t.position() + flatForward * kEyeDistance + glm::vec3(0.0f, kEyeHeight, 0.0f);
  const glm::vec3 look = t.position() + glm::vec3(0.0f, kLookHeight, 0.0f) - shot.view.position;
  shot.view.rotation = kt::Transform::LookRotation(look);
  shot.view.fieldOfView = kFieldOfView;
  shot.background = {0.17f, 0.20f, 0.26f, 1.0f};
  return rider.scene().System<kt::OffscreenShots>().Request(std::move(shot), kPictureSide, kPictureSide);
}
