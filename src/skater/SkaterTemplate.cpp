/*
 * Assembles a complete rider as an inactive prototype and turns it into usable copies.
 * BuildSkaterTemplate puts the body and rider components on one root, hangs sensors, effects and
 * foot triggers under it as children, and leaves the person model to AddModel. Sensors and feet
 * are wired to the Skater and SkaterFootColliders created earlier in the same call, so those come
 * first. InstantiateSkater then copies the finished tree and activates only the copy's root, so
 * parts switched off here by their own flag stay off.
 */
#include "skater/SkaterTemplate.h"

#include <array>

#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/CenterCol.h"
#include "skater/DustPuff.h"
#include "skater/EventReceiver.h"
#include "skater/NoseTailCol.h"
#include "skater/PenetrateGuard.h"
#include "skater/Skater.h"
#include "skater/SkaterFootColliders.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "skater/SlideMarks.h"
#include "skater/SpeedTrail.h"
#include "skater/SkaterTags.h"
#include "skater/SkaterTuning.h"
#include "skater/Sparks.h"
#include "skater/UnderCol.h"

namespace {
using namespace SkaterTuning;
using FootArea = SkaterFootColliders::FootArea;

// `at` is relative to `parent`, so the point moves with the rider; the returned child is there for
// the caller to put components on.
kt::GameObject& Point(kt::GameObject& parent, const char* name, const glm::vec3& at) {
  kt::GameObject& point = parent.AddChild(name);
  point.transform().SetLocalPosition(at);
  return point;
}

// As a trigger the sphere reports overlaps but pushes nothing, so sensors do not disturb the ride.
kt::SphereCollider& SphereTrigger(kt::GameObject& o, float radius) {
  auto& sphere = o.AddComponent<kt::SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(true);
  return sphere;
}

// The person model with the rider's state machine and event relay beside its clip player.
void AddModel(kt::Scene& scene, kt::GameObject& peer, const std::string& modelPath) {
  kt::GameObject* model = nullptr;
  if (auto body = kt::Resources::Load<kt::GameObject>(modelPath)) {
    model = &scene.Instantiate(*body, &peer);
  } else {
    // A missing prefab is not fatal: an empty child stands in, and the Animator and SkaterState
    // below still get an object to live on.
    kt::Log("No rider model at " + modelPath + "; the rider rides unseen");
    model = &peer.AddChild("model");
  }
  model->SetName("model");
  kt::Animator* animator = model->GetComponent<kt::Animator>();
  // A clip player that came with the prefab is kept; one is added only when the model root has
  // none.
  if (!animator) animator = &model->AddComponent<kt::Animator>();
  model->AddComponent<SkaterState>();
  model->AddComponent<EventReceiver>();
  // The default look: the body's own shoes and board, with the default head, top and pants bound to it
  // (they are made for the default body only).
  if (modelPath != kDefaultRiderModel) return;
  for (const char* partPath : kDefaultRiderParts) {
    auto part = kt::Resources::Load<kt::GameObject>(partPath);
    // A part that fails to load is skipped by itself; the remaining parts are still attached.
    if (!part) continue;
    std::vector<kt::SkinnedPart*> pieces;
    scene.Instantiate(*part, model).GetComponentsInChildren(pieces);
    for (kt::SkinnedPart* piece : pieces) piece->Bind(animator);
  }
}
}  // namespace

kt::GameObject& BuildSkaterTemplate(kt::Scene& scene, const std::string& modelPath) {
  kt::GameObject& peer = scene.CreateObject("SkaterPeer");
  // Switched off before anything is added, so no part of the template runs while it is being
  // built.
  peer.SetActive(false);
  peer.SetTag(SkaterTags::kSkater);

  // A rider made from the template starts inert (display only): kinematic, without gravity, its own
  // collider and its sensors off, its rider components disabled. Going live switches them on.
  auto& body = peer.AddComponent<kt::Rigidbody>();
  body.SetMass(kMass);
  body.SetDrag(kDrag);
  body.SetFreezeRotation(kFreezeRotation);
  body.SetKinematic(true);
  body.SetUseGravity(false);
  auto& sphere = peer.AddComponent<kt::SphereCollider>();
  sphere.SetRadius(kBodyRadius);
  sphere.SetCenter(kBodyCenter);
  sphere.SetFriction(kBodyFriction);
  sphere.SetFrictionCombine(kt::Collider::FrictionCombine::Minimum);
  sphere.SetEnabled(false);

  auto& skater = peer.AddComponent<Skater>();
  skater.SetEnabled(false);
  peer.AddComponent<SkaterGrind>().SetEnabled(false);
  peer.AddComponent<SkaterScore>().SetEnabled(false);
  peer.AddComponent<SkaterRun>();
  auto& feet = peer.AddComponent<SkaterFootColliders>();

  kt::GameObject& center = Point(peer, "CenterOfBalance", kCenterOfBalance);
  SphereTrigger(center, kCenterSensorRadius);
  center.AddComponent<CenterCol>().skater = &skater;
  // The sensor has its own off switch: activating the rider's root does not wake it.
  center.SetActive(false);

  kt::GameObject& under = Point(peer, "UnderOfBalance", kUnderOfBalance);
  SphereTrigger(under, kUnderSensorRadius);
  under.AddComponent<UnderCol>().skater = &skater;
  under.SetActive(false);

  kt::GameObject& guard = Point(peer, "penetrateGuard", kGuardCenter);
  auto& capsule = guard.AddComponent<kt::CapsuleCollider>();
  capsule.SetRadius(kGuardRadius);
  capsule.SetHeight(kGuardHeight);
  capsule.SetTrigger(true);
  guard.AddComponent<PenetrateGuard>().skater = &skater;
  guard.SetActive(false);

  // The spheres sit 0.4 ahead of and behind the middle, so with radius 0.12 each reaches 0.52
  // along the board. Unlike the sensors above, these two stay active.
  for (const auto& [name, at] : {std::pair{"colNose", kNose}, std::pair{"colTail", kTail}}) {
    kt::GameObject& end = Point(peer, name, at);
    SphereTrigger(end, kNoseTailRadius);
    end.AddComponent<NoseTailCol>();
  }
  AddGrindSparks(peer);
  AddLandingDust(peer);
  // Must hang directly under the object carrying Skater, because SlideMarks looks for its rider on
  // its parent only.
  AddSlideMarks(peer);
  AddSpeedTrail(peer);

  struct Foot {
    const char* name;
    FootArea area;
    glm::vec3 at;
  };
  // Half the radius: with 0.08 the centre is 0.04 above the wheels' contact level and the sphere
  // reaches 0.04 below it, so it overlaps the floor the board stands on.
  const float y = kFootRadius / 2.0f;
  // Keep one row per area: a surplus row fails to compile, but a lacking one would leave a zeroed
  // entry with a null name.
  const std::array<Foot, SkaterFootColliders::kAreaCount> areas = {{
      {"footCenter", FootArea::CENTER, {0.0f, y, 0.0f}},
      {"footFrontRight", FootArea::FRONTRIGHT, {kFootHalfTrack, y, kFootHalfBase}},
      {"footFrontLeft", FootArea::FRONTLEFT, {-kFootHalfTrack, y, kFootHalfBase}},
      {"footBackRight", FootArea::BACKRIGHT, {kFootHalfTrack, y, -kFootHalfBase}},
      {"footBackLeft", FootArea::BACKLEFT, {-kFootHalfTrack, y, -kFootHalfBase}},
  }};
  for (const Foot& f : areas) {
    kt::GameObject& foot = Point(peer, f.name, f.at);
    SphereTrigger(foot, kFootRadius);
    auto& col = foot.AddComponent<FootCol>();
    col.sfc = &feet;
    col.footArea = f.area;
  }

  AddModel(scene, peer, modelPath);
  return peer;
}

// The quaternion is written w first, so this is no rotation: the copy faces +z.
Skater& InstantiateSkater(kt::Scene& scene, const kt::GameObject& skaterTemplate, const glm::vec3& position) {
  kt::GameObject& rider = scene.Instantiate(skaterTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  rider.SetActive(true);
  // Dereferenced unchecked, so `skaterTemplate` must carry a Skater on its root, as
  // BuildSkaterTemplate's result does.
  return *rider.GetComponent<Skater>();
}
