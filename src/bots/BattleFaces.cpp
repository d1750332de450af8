#include "bots/BattleFaces.h"

#include "platform/render/OffscreenShot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"

namespace {
// From the side the rider's face looks to (riders stand sideways on the board), at head height: the riders'
// bodies stand 1.2 to 1.8 high, so the head and shoulders of each fill the picture.
constexpr float kEyeDistance = 1.4f;
constexpr float kEyeHeight = 1.5f;
constexpr float kLookHeight = 1.4f;
constexpr float kFieldOfView = 30.0f;
constexpr int kPictureSide = 192;
}  // namespace

std::shared_ptr<kt::Texture> BattleFace(const Skater& rider) {
  const kt::Transform& t = rider.transform();
  // A rider riding switch is mirrored: its face looks the other way.
  const float side = t.lossyScale().x < 0.0f ? -1.0f : 1.0f;
  glm::vec3 facing(side * t.right().x, 0.0f, side * t.right().z);
  facing = glm::dot(facing, facing) > 1e-6f ? glm::normalize(facing) : glm::vec3(1.0f, 0.0f, 0.0f);
  kt::OffscreenShot shot;
  shot.subjects = {&rider.gameObject()};
  shot.view.position = t.position() + facing * kEyeDistance + glm::vec3(0.0f, kEyeHeight, 0.0f);
  const glm::vec3 look = t.position() + glm::vec3(0.0f, kLookHeight, 0.0f) - shot.view.position;
  shot.view.rotation = kt::Transform::LookRotation(look);
  shot.view.fieldOfView = kFieldOfView;
  shot.background = {0.17f, 0.20f, 0.26f, 1.0f};
  return rider.scene().System<kt::OffscreenShots>().Request(std::move(shot), kPictureSide, kPictureSide);
}
