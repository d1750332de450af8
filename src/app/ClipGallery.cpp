/*
 * Builds the gallery scene in which riders play animation clips to be looked at. BuildClipGallery
 * picks one of two layouts from the command line: a named clip on all the bodies at once, or a
 * grid of showcase clips with their names on a canvas. Both go through AddRider, which puts model,
 * parts, rail and label together under one root object. A ClipLooper on that root then plays the
 * clip, and a ClipLabel follows the root across the screen.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "content/RiderModel.h"
#include "content/RiderMotions.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

namespace {

// Keeps a clip's name above its rider on the screen.
class ClipLabel : public kt::Behaviour<ClipLabel> {
 public:
  kt::Transform* rider = nullptr;
  kt::RectTransform* canvas = nullptr;

  void LateUpdate() override {
    const kt::Camera* camera = kt::Camera::Main(scene());
    if (!camera || !rider || !canvas) return;
    // The point lies 2 units above the rider's root, which ClipLooper moves during a hop, so the
    // name rises with the rider.
    const glm::vec3 screen = camera->WorldToScreenPoint(rider->position() + glm::vec3(0.0f, 2.0f, 0.0f));
    auto& rect = *GetComponent<kt::RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
    // Pixels become canvas units by way of the fraction of the view: pixel 640 of 1280 on a canvas
    // 1920 wide gives 960. The anchors sit at the zero corner, so the position counts from there.
    rect.anchoredPosition = glm::vec2(screen) / camera->pixelSize * canvas->rect().size();
  }
};

// A model and the separate parts worn on it; with no parts the model stands by itself.
struct Body {
  const char* path;
  std::vector<const char*> parts;
};
// The order matters: the first body stands in front when one clip is named, and the six after it
// form the row behind.
const Body kBodies[] = {
    {"Prefab/chara/person_man_t1p1", {"Prefab/chara/head_m2", "Prefab/chara/tops_m1_tp0", "Prefab/chara/pants_m2"}},
    {"Prefab/chara/person_women_t1p1", {"Prefab/chara/head_w2", "Prefab/chara/tops_w1_tp0", "Prefab/chara/pants_w2"}},
    {"Prefab/chara/person_robot", {}},
    {"Prefab/chara/person_skeleton", {}},
    {"Prefab/chara/person_bear", {}},
    {"Prefab/chara/person_man_low", {}},
    {"Prefab/chara/person_woman_low", {}},
};

// A steel rail under a grinding rider; the trucks' axles sit on its top.
constexpr float kRailTop = 0.45f, kAxleHeight = 0.035f;
// `at` is the point on the floor. The post fills heights 0 to 0.40 and the bar 0.40 to 0.45, so
// the bar's top is at kRailTop. The rail is a mesh without a collider.
void AddRail(kt::Scene& scene, const glm::vec3& at) {
  kt::GameObject& rail = scene.CreateObject("rail");
  rail.transform().SetPosition(at);
  auto mesh = std::make_shared<kt::Mesh>();
  kt::MeshBuilder builder(*mesh);
  builder.AddBox({0.0f, kRailTop * 0.5f - 0.025f, 0.0f}, {0.05f, kRailTop - 0.05f, 0.05f});  // post
  builder.AddBox({0.0f, kRailTop - 0.025f, 0.0f}, {0.05f, 0.05f, 3.0f});
  builder.Finish();
  auto steel = kt::Material::Make("rail", {0.62f, 0.64f, 0.68f, 1.0f});
  steel->specular = 0.6f;
  steel->smoothness = 0.6f;
  rail.AddComponent<kt::MeshRenderer>(mesh, steel);
}

// A body whose model does not load adds nothing to the scene. `labels` may be null, which leaves
// the rider without a name.
void AddRider(kt::Scene& scene, const Body& body, const std::string& clip, const glm::vec3& position,
              kt::GameObject* labels) {
  const auto model = kt::Resources::Load<kt::GameObject>(body.path);
  if (!model) return;
  kt::GameObject& rider = scene.CreateObject(std::string("rider ").append(clip));
  if (clip.rfind("Grind", 0) == 0) AddRail(scene, position);
  if (labels) {
    kt::Text& text = kt::ui::CreateText(labels->AddChild(clip), "Text", clip, 34.0f);
    kt::GameObject& label = *text.gameObject().parent();
    kt::ui::RectOf(label).sizeDelta = {420.0f, 50.0f};
    auto& follow = label.AddComponent<ClipLabel>();
    follow.rider = &rider.transform();
    follow.canvas = labels->GetComponent<kt::RectTransform>();
  }
  // A grinding rider's root goes to 0.45 - 0.035 = 0.415 above the floor. The position must be set
  // before ClipLooper::Start runs, since that takes it as the ground of the hop.
  rider.transform().SetPosition(clip.rfind("Grind", 0) == 0 ? position + glm::vec3(0.0f, kRailTop - kAxleHeight, 0.0f) : position);
  kt::GameObject& person = scene.Instantiate(*model, &rider);
  auto* animator = person.GetComponent<kt::Animator>();
  // Parts are bound to the person's own Animator, so one Play moves body and clothes together; a
  // part that does not load is left out.
  for (const char* path : body.parts)
    if (const auto part = kt::Resources::Load<kt::GameObject>(path)) BindRiderPart(scene.Instantiate(*part, &rider), *animator);
  auto& looper = rider.AddComponent<ClipLooper>();
  looper.animator = animator;
  looper.clip = clip;
}

// The clips the gallery shows side by side when none is named, each on another body.
const char* const kShowcase[] = {"Push", "Ollie", "KickFlip", "Indy", "Grind", "FallOver",
                                 "Coffin", "360Flip", "Method", "BrakeSlide", "Running", "GrindDark"};

void BuildClipGallery(kt::Scene& scene) {
  AddGalleryFloor(scene, "Ground", 80.0f);
  const std::string& clip = CommandLine::Current().clip;
  if (!clip.empty()) {
    // A missing clip is only logged: the riders are still built, but their loopers stay idle.
    if (!kt::Resources::Load<kt::AnimationClip>(kRiderClipPath + clip)) kt::Log(std::string("gallery/clips: no clip ").append(clip));
    // The man up close, every other body in a row behind him, across the view.
    const glm::vec3 eye(2.5f, 1.75f, 2.0f), across = glm::normalize(glm::vec3(-eye.z, 0.0f, eye.x));
    AddRider(scene, kBodies[0], clip, {0, 0, 0}, nullptr);
    for (size_t i = 1; i < std::size(kBodies); ++i) {
      const glm::vec3 behind = -glm::normalize(glm::vec3(eye.x, 0.0f, eye.z)) * 3.5f;
      // For i from 1 to 6 the offset runs from 1.6 * -2.5 = -4 to 1.6 * 2.5 = 4, centred behind
      // the man. Another body in kBodies needs a new middle in place of 3.5.
      AddRider(scene, kBodies[i], clip, behind + across * (1.6f * (static_cast<float>(i) - 3.5f)), nullptr);
    }
    AddGalleryCamera(scene, eye, {0.0f, 1.0f, 0.0f});
    return;
  }
  // Three rows of four, facing the camera; the row behind stands higher in the picture.
  constexpr int kColumns = 4;
  kt::GameObject& labels = kt::ui::CreateCanvas(scene, "Labels");
  std::string lines = "gallery/clips:";
  for (size_t i = 0; i < std::size(kShowcase); ++i) {
    const int row = static_cast<int>(i) / kColumns, column = static_cast<int>(i) % kColumns;
    // Index 6 falls in row 1, column 2, and stands at x = -3, z = 1.2.
    const glm::vec3 at(-3.0f * row, 0.0f, 2.4f * (column - 1.5f));
    AddRider(scene, kBodies[i % std::size(kBodies)], kShowcase[i], at, &labels);
    lines.append(" ").append(kShowcase[i]);
  }
  kt::Log(lines);
  AddGalleryCamera(scene, {5.0f, 4.0f, 0.0f}, {-3.0f, 0.4f, 0.0f});
}

}  // namespace

void RegisterClipGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "clips", BuildClipGallery); }
