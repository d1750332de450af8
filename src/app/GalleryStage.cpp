/*
 * Makes the floor, rail line and camera that gallery scenes are put together from, and plays clips
 * on their riders. The Add functions each create objects in the given scene and return a reference
 * for further changes. ClipLooper works in two steps: Start looks up the clip and its length, and
 * Update replays it and moves the rider.
 */
#include "app/GalleryStage.h"

#include <algorithm>
#include <memory>

#include "content/RiderModel.h"
#include "content/RiderMotions.h"
#include "platform/anim/AnimationClip.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Resources.h"
#include "skater/GrindCol.h"

kt::GameObject& AddGalleryFloor(kt::Scene& scene, const std::string& name, float halfSize, const std::string& texture,
                                float tile) {
  kt::GameObject& floor = scene.CreateObject(name);
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  const float h = halfSize;
  // The corners run counter-clockwise seen from above, so the face points up.
  builder.AddQuad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
  builder.Finish();
  auto material = kt::Material::Make("ground", glm::vec4(1.0f));
  material->mainTexture = kt::Resources::Load<kt::Texture>(texture);
  material->textureScale = glm::vec2(1.0f / tile);
  floor.AddComponent<kt::MeshRenderer>(mesh, material).castShadows = false;
  return floor;
}

kt::GameObject& AddRailGrindLine(kt::Scene& scene, const glm::vec3& middle, float length, float depth,
                                 kt::GameObject* parent) {
  kt::GameObject& line = scene.CreateObject("col", parent);
  line.SetTag("GrindCollider");
  line.transform().SetPosition(middle);
  // Only z is scaled, and both boxes are 1 long in z, so bar and trigger stretch to `length` while
  // their other sizes stay in plain units.
  line.transform().SetLocalScale({1.0f, 1.0f, length});
  auto& bar = line.AddComponent<kt::BoxCollider>();
  bar.SetSize({0.1f, depth, 1.0f});
  // Half the depth down puts the bar's top on the line: with depth 0.4 it spans -0.4 to 0.
  bar.SetCenter({0.0f, -depth * 0.5f, 0.0f});
  kt::GameObject& trigger = scene.CreateObject("grindRail", &line);
  trigger.SetTag("GrindCollider");
  auto& box = trigger.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({0.9f, 0.8f, 1.0f});
  // Reaches from 0.25 below the line to 0.55 above it.
  box.SetCenter({0.0f, 0.15f, 0.0f});
  trigger.AddComponent<GrindCol>().type = GrindType::RAIL;
  return line;
}

kt::Camera& AddGalleryCamera(kt::Scene& scene) {
  kt::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  return camera.AddComponent<kt::Camera>();
}

kt::Camera& AddGalleryCamera(kt::Scene& scene, const glm::vec3& position, const glm::vec3& target) {
  kt::Camera& camera = AddGalleryCamera(scene);
  camera.transform().SetPosition(position);
  camera.transform().LookAt(target);
  return camera;
}

void ClipLooper::Start() {
  const auto asset = kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + clip);
  // Leaves length_ at 0, which keeps Update from doing anything, so the animator is not used when
  // null.
  if (!asset || !animator) return;
  length_ = asset->length;
  loop_ = asset->loop;
  hop_ = rider::IsAirTrick(clip);
  ground_ = transform().localPosition();
  animator->Play(clip);
}

void ClipLooper::Update() {
  if (length_ <= 0.0f) return;
  elapsed_ += scene().time().deltaTime;
  // Replays a clip that does not loop 0.7 s after its end; a looping one is left to the animator.
  if (!loop_ && elapsed_ > length_ + kPause) {
    elapsed_ = 0.0f;
    animator->Play(clip);
  }
  if (hop_) {
    // A ballistic hop that spans the trick, as an ollie would.
    const float u = std::clamp(elapsed_ / length_, 0.0f, 1.0f);
    // The parabola is 0 at both ends and highest at u = 0.5: 3.6 * 0.8 * 0.25 * 1.1 = 0.792. The
    // clamp on u keeps the rider on the ground during the pause.
    transform().SetLocalPosition(ground_ + glm::vec3(0.0f, 3.6f * kHopHeight * u * (1.0f - u) * 1.1f, 0.0f));
  }
}
