#include "appearance/PosedRider.h"

#include <glm/glm.hpp>

#include "appearance/RiderDressing.h"
#include "appearance/SkaterEdit.h"
#include "platform/anim/Animator.h"
#include "platform/render/OffscreenShot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
// Riders face +x, their board along z: from the front, a little to the nose side and above, so the face,
// the clothes and the deck all show.
const glm::vec3 kLookAlong{-1.0f, -0.2f, -0.45f};
constexpr float kFieldOfView = 30.0f;
constexpr float kMargin = 0.98f;  // the board's corners reach further than the rider, who fills the height
constexpr int kWidth = 304, kHeight = 416;
const glm::vec4 kGround{0.78f, 0.84f, 0.9f, 1.0f};  // light, so dark clothes read on the dark panel
}  // namespace

SkaterEdit& AddPosedRider(kt::Scene& scene) {
  kt::GameObject& holder = scene.CreateObject("goPosedRider");
  kt::GameObject& rider = holder.AddChild("posedRider");
  if (auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1"))
    scene.Instantiate(*body, &rider).SetName("model");
  SkaterEdit& edit = AddAppearance(rider);
  edit.SetSkater();
  holder.SetActive(false);
  return edit;
}

std::shared_ptr<kt::Texture> PosedPicture(SkaterEdit& posed) {
  kt::GameObject& holder = *posed.gameObject().parent();
  // Awake for a moment: the dressing's parts join the body's bones, which take the pose at once.
  holder.SetActive(true);
  posed.SetPose();
  if (auto* animator = posed.GetModelComponent<kt::Animator>()) animator->Advance(0.0f);
  holder.SetActive(false);
  kt::OffscreenShot shot;
  shot.subjects = {&posed.gameObject()};
  shot.view = kt::ShotView::Framing(shot.subjects, kLookAlong, kFieldOfView, kMargin);
  shot.background = kGround;
  return posed.scene().System<kt::OffscreenShots>().Request(std::move(shot), kWidth, kHeight);
}
