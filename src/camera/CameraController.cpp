/*
 * Runs the scene camera by its current mode. The Set…Position methods choose a mode and mostly let
 * that mode's object frame the view; afterwards FixedUpdate advances the modes that move over
 * time, Update passes input to those that answer it, and LateUpdate sets the view angle. The mode
 * objects receive this controller as their shared rig, so Awake has to fill camTra before any of
 * them moves the camera, and Init has to supply the rider.
 */
#include "camera/CameraController.h"

#include "camera/BattleShot.h"
#include "core/ControlSettings.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/render/Camera.h"
#include "platform/render/GlowEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"

namespace {
using kt::Transform;

constexpr float kReferenceWidth = 1920.0f;

// Searches depth first, starting with the root itself, so the first of several equal names wins.
// Returns null when no object has the name.
Transform* FindDeep(kt::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root.transform();
  for (const auto& child : root.children())
    if (Transform* t = FindDeep(*child, name)) return t;
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Life

void CameraController::Awake() {
  camTra = &transform();
  mainCam = GetComponent<kt::Camera>();
  glow = GetComponent<kt::GlowEffect>();
  // Taken before LateUpdate first writes the chase camera's angle over it; read later, the scene's
  // own value could be lost.
  if (mainCam) framingFieldOfView_ = mainCam->fieldOfView;
  // A screen 1280 pixels wide gives 0.667. Update refreshes this, so a resized window is followed.
  ScreenRatioDrag = scene().System<kt::UiSystem>().screenSize().x / kReferenceWidth;
}

void CameraController::Start() {
  if (sliderH) sliderH->onValueChanged.AddListener([this](float v) { sliderHChange(v); });
  if (sliderV) sliderV->onValueChanged.AddListener([this](float v) { sliderVChange(v); });
  if (sliderV) wide_.Add(&sliderV->gameObject(), 1.0f);
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
}

void CameraController::Init(Skater& sk) {
  skater = &sk;
  findLocators();
}

void CameraController::findLocators() {
  // Kept only to compare addresses in FixedUpdate. A point the new model lacks becomes null rather
  // than staying on the old model.
  boundModel_ = skater->skst;
  locator = FindDeep(skater->gameObject(), "defCamLocator");
  menuLocator = FindDeep(skater->gameObject(), "menuCamLocator");
  gachaLocator = FindDeep(skater->gameObject(), "gachaCamLocator");
  gachaNLocator = FindDeep(skater->gameObject(), "gachaNCamLocator");
}

void CameraController::FixedUpdate() {
  if (!skater) return;
  // A new rider model (the appearance editor swaps it) brings its own locators.
  if (skater->skst != boundModel_) findLocators();
  const float dt = scene().time().deltaTime;
  switch (mode) {
    case ModeCamera::SKATE:
      // Copied at each step, even during the wait below, so changed settings show at once. Without
      // controls the view keeps its values.
      if (controls) chase.view = controls->settings().camera;
      // The wait runs down only in SKATE mode, and the step that uses it up still doesn't move the
      // camera: 1 second at steps of 0.02 holds it for about 50 steps.
      if (WaitSkateUpdate > 0.0f) WaitSkateUpdate -= dt;
      else chase.Step(*this, dt);
      break;
    case ModeCamera::GACHA: draw.Step(*this, dt); break;
    case ModeCamera::BATTLEPAUSE: FrameBattleEntries(*camTra); break;
    default: break;
  }
}

void CameraController::Update() {
  // Comes before the rider check so that the layout follows the screen even while there is no
  // rider.
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
  if (!skater) return;
  kt::UiSystem& ui = scene().System<kt::UiSystem>();
  ScreenRatioDrag = ui.screenSize().x / kReferenceWidth;
  const kt::Input& in = ui.input();
  switch (mode) {
    case ModeCamera::SKATE: chase.Drag(*this, ui, in); break;
    case ModeCamera::TABTRICK:
    case ModeCamera::TABTOP: menu.Drag(*this, ui, in); break;
    case ModeCamera::DESIGN: design.Update(*this, scene(), in); break;
    default: break;
  }
}

// After every screen had its say this frame, the mode it left the camera in gives the frame's view angle.
void CameraController::LateUpdate() {
  if (mainCam) mainCam->fieldOfView = mode == ModeCamera::SKATE ? chase.view.fieldOfView : framingFieldOfView_;
}

// ---------------------------------------------------------------------------------------------------------
// Entering the modes

void CameraController::SetSkatePosition() {
  // Only the mode changes here; the chase moves the camera from the next FixedUpdate, once any
  // wait is over.
  if (mode != ModeCamera::SKATE) mode = ModeCamera::SKATE;
}

void CameraController::SetMenuPosition() {
  mode = ModeCamera::TABTOP;
  menu.Menu(*this);
  SetSlider(false);
}

void CameraController::SetTabTrickPosition() {
  mode = ModeCamera::TABTRICK;
  menu.TabTrick(*this);
}

void CameraController::SetTabParkPosition() {
  mode = ModeCamera::TABPARK;
  menu.TabPark(*this);
}

// Leaves the mode as it is, so the current mode's steps and drags go on after this framing.
void CameraController::SetCaptureFacePosition(int person) { menu.CaptureFace(*this, person); }

void CameraController::SetGachaPosition() {
  mode = ModeCamera::GACHA;
  draw.Enter(*this);
}

void CameraController::SetDesignPosition(float dis) {
  // A repeated call is dropped along with its dis, so Enter runs once per visit to the editor.
  if (mode == ModeCamera::DESIGN) return;
  mode = ModeCamera::DESIGN;
  design.Enter(*this, scene(), dis);
}

// ---------------------------------------------------------------------------------------------------------
// Small services

void CameraController::SetGlow(bool isglow) {
  if (glow) glow->SetEnabled(isglow);
}

glm::vec3 CameraController::EyePosition() const { return camTra->position(); }
glm::vec3 CameraController::EyeForward() const { return camTra->forward(); }

glm::vec3 CameraController::GetHorizontalPosition() const {
  const glm::vec3 p = camTra->position();
  return {p.x, 0.0f, p.z};
}

