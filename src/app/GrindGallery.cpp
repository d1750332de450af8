// "gallery/grind": a rider grinding a long rail fast enough for the large sparks, with a camera riding
// along beside it. Everything on the rail is the game's own: the rider from the skater template, the rail
// trigger, the grind step and its sparks.
#include <algorithm>

#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "content/RiderModel.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTemplate.h"

namespace {

constexpr float kRailHeight = 0.6f;
constexpr float kRailStart = -10.0f, kRailEnd = 50.0f;
constexpr float kEntrySpeed = 14.0f;  // a rail's 1.4 makes it 19.6: the large sparks

// Keeps the camera beside the rider, a little ahead, looking back at the board.
class GrindFollow : public kt::Behaviour<GrindFollow> {
 public:
  kt::Transform* target = nullptr;
  void LateUpdate() override {
    if (!target) return;
    const glm::vec3 at = target->position();
    transform().SetPosition(at + glm::vec3(2.4f, 1.1f, 2.6f));
    transform().LookAt(at + glm::vec3(0.0f, 0.55f, -0.4f));
  }
};

// The gallery's rider is one of the park's riders while the gallery stands.
class GalleryRider : public kt::Behaviour<GalleryRider> {
 public:
  void OnDestroy() override { ProfileOf(*this).LeaveRider(GetComponent<Skater>()); }
};

void AddGround(kt::Scene& scene) {
  kt::GameObject& ground = AddGalleryFloor(scene, "Ground", 80.0f);
  ground.SetTag("Ground");
  auto& floor = ground.AddComponent<kt::BoxCollider>();
  floor.SetCenter({0.0f, -0.5f, 0.0f});
  floor.SetSize({160.0f, 1.0f, 160.0f});
}

// A round steel rail on posts along +z at x = 0, with its grind line as a jib carries it: the bar under
// the line tagged "GrindCollider" and the rail trigger with its GrindCol.
void AddRail(kt::Scene& scene) {
  const float length = kRailEnd - kRailStart;
  const glm::vec3 middle(0.0f, kRailHeight, (kRailStart + kRailEnd) * 0.5f);
  kt::GameObject& rail = scene.CreateObject("rail");
  rail.SetTag("Jib");
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  builder.SetPose(middle - glm::vec3(0.0f, 0.04f, 0.0f), glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  builder.AddCylinder(glm::vec3(0.0f), 0.04f, length, 16);
  builder.SetPose(glm::vec3(0.0f));
  for (float z = kRailStart + 1.0f; z < kRailEnd; z += 4.0f) builder.AddBox({0.0f, (kRailHeight - 0.08f) * 0.5f, z}, {0.06f, kRailHeight - 0.08f, 0.06f});
  builder.Finish();
  auto steel = kt::Material::Make("steel", glm::vec4(0.72f, 0.74f, 0.78f, 1.0f));
  steel->specular = 0.8f;
  steel->smoothness = 0.8f;
  rail.AddComponent<kt::MeshRenderer>(mesh, steel);
  AddRailGrindLine(scene, middle, length, kRailHeight, &rail);
}

// The player's rider in its clothes, just above the start of the rail and travelling along it.
Skater& AddRider(kt::Scene& scene) {
  const kt::GameObject& peer = BuildSkaterTemplate(scene);
  Skater& rider = InstantiateSkater(scene, peer, glm::vec3(0.0f, kRailHeight + 0.1f, kRailStart + 1.5f));
  rider.gameObject().AddComponent<GalleryRider>();
  ProfileOf(scene).JoinRider(rider);
  rider.SetMySkater();
  if (kt::Animator* body = rider.skst ? rider.skst->Anm : nullptr)
    for (const char* path : {"Prefab/chara/head_m2", "Prefab/chara/tops_m1_tp0", "Prefab/chara/pants_m2"})
      if (const auto part = kt::Resources::Load<kt::GameObject>(path)) BindRiderPart(scene.Instantiate(*part, &rider.gameObject()), *body);
  rider.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  rider.yy = 0.0f;
  rider.skst->ToState(SkaterState::State::AIR, true);
  rider.Rigi->SetVelocity({0.0f, 0.0f, kEntrySpeed});
  return rider;
}

void BuildGrindGallery(kt::Scene& scene) {
  AddGround(scene);
  AddRail(scene);
  Skater& rider = AddRider(scene);
  AddGalleryCamera(scene).gameObject().AddComponent<GrindFollow>().target = &rider.transform();
}

}  // namespace

void RegisterGrindGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "grind", BuildGrindGallery); }
