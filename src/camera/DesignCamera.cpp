/*
 * Moves the editor camera by zooming along its own view line, turning it about a base point, or
 * panning. That point is the selected jib or else the ground the view ray meets, looked up afresh
 * rather than stored. Update takes pinch, then mouse, then automatic zoom; the sliders and the pan
 * have their own calls. They share disCamFront, which sets the pan's speed, and bufPinch, which
 * holds the pan off after a pinch. A pan needs SetCameraDrag first: without it DragCameraUpdate
 * and EndCameraDrag do nothing.
 */
#include "camera/DesignCamera.h"

#include <algorithm>
#include <cmath>

#include "park/ParkEditor.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"

namespace {
constexpr float kWheelZoom = 0.85f;            // each notch away brings the camera this share nearer
constexpr float kOrbitDegreesPerPixel = 0.25f;  // at a 1920-wide window
// Limits of the mouse orbit, in degrees; 89 stops short of straight down, where yaw and roll can't
// be told apart.
constexpr float kLowestPitch = 5.0f, kHighestPitch = 89.0f;

bool TaggedJib(const kt::RaycastHit& hit) { return hit.gameObject() && hit.gameObject()->CompareTag("Jib"); }
}  // namespace

void DesignCamera::Enter(const CameraRig& rig, kt::Scene& scene, float dis) {
  setDefPosition(rig, dis);
  SliderV(rig, scene, 0.6f);
  if (rig.sliderV) rig.sliderV->SetValueWithoutNotify(0.6f);  // the handle shows the tilt just set
  disCamFront = glm::distance(GetFrontPosition(rig, scene, false), rig.camTra->position());
  rig.ScaleCursors(disCamFront, true);
}

// The starting point only picks the side to look from: the camera ends on the line from the origin
// through it, dis + 50 away, facing the origin.
void DesignCamera::setDefPosition(const CameraRig& rig, float dis) {
  kt::Transform& cam = *rig.camTra;
  const glm::vec3 from = rig.menuLocator ? rig.menuLocator->position()
                         : rig.skater    ? rig.skater->transform().position()
                                         : glm::vec3(0.0f);
  cam.SetPosition({from.x, 20.0f, from.z});
  rig.ShowSliders(true);
  cam.LookAt(glm::vec3(0.0f));
  cam.SetPosition(-cam.forward() * (dis + 50.0f));
  if (rig.sliderH) rig.sliderH->SetValue(SignedDegrees(cam.eulerAngles().y) / 180.0f);
}

glm::vec3 DesignCamera::getBasePosition(const CameraRig& rig, kt::Scene& scene) {
  if (rig.parkEditor && rig.parkEditor->SelectTransform) return rig.parkEditor->SelectTransform->transform().position();
  return GetFrontPosition(rig, scene, false);
}

// The value is an absolute yaw, so only the difference is turned: 0.5 asks for 90 degrees, and
// from yaw 30 the camera turns 60.
void DesignCamera::SliderH(const CameraRig& rig, kt::Scene& scene, float val) {
  const float yaw = SignedDegrees(rig.camTra->eulerAngles().y);
  rig.camTra->RotateAround(getBasePosition(rig, scene), kCameraUp, val * 180.0f - yaw);
}

void DesignCamera::SliderV(const CameraRig& rig, kt::Scene& scene, float val) {
  kt::Transform& cam = *rig.camTra;
  cam.RotateAround(getBasePosition(rig, scene), cam.right(), val * 90.0f - cam.eulerAngles().x);
}

void DesignCamera::Update(const CameraRig& rig, kt::Scene& scene, const kt::Input& in) {
  // Counted down before the pinch is read, so a frame that zooms leaves the full kPinchPanBlock
  // for the pan to see.
  if (bufPinch > 0) --bufPinch;
  pinch(rig, scene, in);
  mouseZoomAndOrbit(rig, scene, in);
  autoZoom(rig, scene);
}

// Two fingers: spreading them moves the camera in, closing them out, within 4 … 300 of the base point.
void DesignCamera::pinch(const CameraRig& rig, kt::Scene& scene, const kt::Input& in) {
  kt::Transform& cam = *rig.camTra;
  const kt::Pointer* touch[2] = {nullptr, nullptr};
  int found = 0;
  for (const kt::Pointer& p : in.pointers())
    if (p.id != kt::Input::kMousePointer && p.held && found < 2) touch[found++] = &p;
  if (found < 2) return;
  const float apart = glm::distance(touch[0]->position, touch[1]->position);
  // A finger landing restarts the measure, so the zoom begins at zero and doesn't jump when the
  // second finger joins.
  if (touch[0]->pressed || touch[1]->pressed) {
    disPinchStart = apart;
    posCamPinchStart = cam.position();
    pinchStartDistance_ = glm::distance(getBasePosition(rig, scene), posCamPinchStart);
    return;
  }
  // Resting fingers return before bufPinch is refilled, so the pan block runs out under them.
  if (touch[0]->delta == glm::vec2(0.0f) && touch[1]->delta == glm::vec2(0.0f)) return;
  bufPinch = kPinchPanBlock;
  const float d = (apart - disPinchStart) / rig.ScreenRatioDrag;
  const glm::vec3 base = getBasePosition(rig, scene);
  const float distance = glm::distance(base, cam.position());
  if ((d < 0.0f && distance < kPinchFar) || (d > 0.0f && distance > kPinchNear)) {
    disCamFront = distance;
    // The zoom scales with the distance the pinch started at: scaled by the distance of each frame, the
    // camera would feed its own move back and swing to and fro under a wide pinch. A fast pinch stops at
    // the limits rather than leaping past them (or through the ground point).
    const glm::vec3 forward = cam.forward();
    // How far along the view the base point lay at the start; the clamp keeps it kPinchNear to
    // kPinchFar ahead. Starting 100 away and looking straight at it, d = 200 travels 20, while d =
    // 2000 asks for 200 and gets 96.
    const float ahead = glm::dot(base - posCamPinchStart, forward);
    const float travel = glm::clamp((d / 10.0f) * (pinchStartDistance_ / 100.0f), ahead - kPinchFar, ahead - kPinchNear);
    cam.SetPosition(posCamPinchStart + forward * travel);
    rig.ScaleCursors(disCamFront, false);
  }
}

// The mouse: the wheel zooms like a pinch, a drag with the right (or middle) button orbits the base point like
// the two sliders (the left button pans through the park editor).
void DesignCamera::mouseZoomAndOrbit(const CameraRig& rig, kt::Scene& scene, const kt::Input& in) {
  const kt::Pointer& mouse = in.pointer(kt::Input::kMousePointer);
  if (scene.System<kt::UiSystem>().IsPointerOverUI(mouse.position)) return;
  kt::Transform& cam = *rig.camTra;
  const glm::vec3 base = getBasePosition(rig, scene);
  if (const float notches = in.scrollWheel(); notches != 0.0f) {
    const float distance = glm::distance(base, cam.position());
    // One notch at distance 100 wants 85, so the camera moves 15 ahead; one notch back wants about
    // 117.6.
    const float wanted = std::clamp(distance * std::pow(kWheelZoom, notches), kPinchNear, kPinchFar);
    cam.SetPosition(cam.position() + cam.forward() * (distance - wanted));
    disCamFront = wanted;
    // A running automatic zoom would otherwise pull the camera towards its own target later in the
    // same Update.
    flgAutoZoom = false;
    rig.ScaleCursors(wanted, false);
  }
  const bool orbiting = in.GetMouseButton(kt::MouseButton::Right) || in.GetMouseButton(kt::MouseButton::Middle);
  if (!orbiting || mouse.delta == glm::vec2(0.0f)) return;
  const glm::vec2 turn = mouse.delta * (kOrbitDegreesPerPixel / std::max(rig.ScreenRatioDrag, 1e-3f));
  cam.RotateAround(base, kCameraUp, turn.x);
  const float pitch = SignedDegrees(cam.eulerAngles().x);
  // Only the allowed part is turned: pitch 80 with turn.y at -20 wants 100, gets 89, and the
  // camera tilts by 9.
  const float newPitch = std::clamp(pitch - turn.y, kLowestPitch, kHighestPitch);
  cam.RotateAround(base, cam.right(), newPitch - pitch);
  // The sliders show the view the mouse made.
  if (rig.sliderH) rig.sliderH->SetValueWithoutNotify(SignedDegrees(cam.eulerAngles().y) / 180.0f);
  if (rig.sliderV) rig.sliderV->SetValueWithoutNotify(newPitch / 90.0f);
}

// Aims at the nearer edge of the band around dis, not at dis itself. With dis 60, a camera 100
// away heads for 80, one 30 away heads for 40, and one 70 away stays.
void DesignCamera::SetAutoZoom(const CameraRig& rig, kt::Scene& scene, float dis) {
  const float distance = glm::distance(getBasePosition(rig, scene), rig.camTra->position());
  if (distance > dis + kAutoZoomBand) {
    disAutoZoom = dis + kAutoZoomBand;
  } else if (distance < dis - kAutoZoomBand) {
    disAutoZoom = dis - kAutoZoomBand;
  } else {
    flgAutoZoom = false;  // already framed: a zoom still running would only leave the band
    return;
  }
  flgAutoZoom = true;
}

void DesignCamera::autoZoom(const CameraRig& rig, kt::Scene& scene) {
  if (!flgAutoZoom) return;
  kt::Transform& cam = *rig.camTra;
  const glm::vec3 base = getBasePosition(rig, scene);
  const float distance = glm::distance(base, cam.position());
  if (std::abs(distance - disAutoZoom) < kAutoZoomDone) {
    flgAutoZoom = false;
  } else {
    // A step of 7 can't leap the stopping window, which reaches 5 to either side. Looking straight
    // at the base point, a zoom from 100 to 80 passes 93 and 86, reaches 79, and ends on the next
    // call.
    const float step = distance > disAutoZoom ? kAutoZoomStep : -kAutoZoomStep;
    cam.SetPosition(cam.position() + cam.forward() * step);
  }
  rig.ScaleCursors(glm::distance(base, cam.position()), false);
}

// defPosCamera stays at the start for EndCameraDrag to measure from, while defPosMouse moves on
// with each pan frame.
void DesignCamera::SetCameraDrag(const CameraRig& rig, kt::Scene& scene) {
  defPosCamera = rig.camTra->position();
  defPosMouse = glm::vec3(scene.System<kt::UiSystem>().input().pointerPosition(), 0.0f);
  panRecorded_ = true;
}

void DesignCamera::DragCameraUpdate(const CameraRig& rig, kt::Scene& scene) {
  if (bufPinch > 0 || !panRecorded_) return;
  kt::Transform& cam = *rig.camTra;
  disCamFront = glm::distance(getBasePosition(rig, scene), cam.position());
  kt::UiSystem& ui = scene.System<kt::UiSystem>();
  const glm::vec3 pointer(ui.input().pointerPosition(), 0.0f);
  const float screenHeight = static_cast<float>(ui.screenSize().y);
  // A pointer's travel moves the ground under it by about as much, whatever the camera's distance.
  const glm::vec3 move = (defPosMouse - pointer) / (screenHeight / std::max(disCamFront, 1e-3f));
  // At distance 100 on a screen 1000 pixels high, 50 pixels move the camera 5 units against the
  // pointer. The up axis tilts with the camera, so a vertical drag can change its height too.
  const glm::vec3 step = cam.right() * move.x + cam.up() * move.y;
  cam.SetPosition(cam.position() + step);
  // Moved on even when the clamp below stops the camera, so a drag that turns back at the edge
  // responds at once.
  defPosMouse = pointer;
  const glm::vec3 p = cam.position();
  cam.SetPosition({glm::clamp(p.x, -kPanHalfWidth, kPanHalfWidth), glm::clamp(p.y, 0.0f, kPanHeight),
                   glm::clamp(p.z, -kPanHalfWidth, kPanHalfWidth)});
}

float DesignCamera::EndCameraDrag(const CameraRig& rig, kt::Scene& scene) {
  if (!panRecorded_) return 0.0f;
  // The straight line from start to end, not the path: a pan that returns to its start gives 0.
  const float moved = glm::distance(rig.camTra->position(), defPosCamera);
  panRecorded_ = false;
  rig.ScaleCursors(GetCamDist(rig, scene), false);
  return moved;
}

// Makes sure the view meets the ground close ahead: from height 3 at pitch 30 it reaches y = 0
// after 6 units.
void DesignCamera::PreparePosAddJib(const CameraRig& rig) const {
  const glm::vec3 p = rig.camTra->position();
  if (p.y < 3.0f) rig.camTra->SetPosition({p.x, 3.0f, p.z});
  if (rig.camTra->eulerAngles().x < 30.0f) rig.SetPitch(30.0f);
}

// With isNoJib set this really moves the camera, up to 100 steps to its right, and goes on even if
// a jib is still in view.
glm::vec3 DesignCamera::GetFrontPosition(const CameraRig& rig, kt::Scene& scene, bool isNoJib) {
  kt::Transform& cam = *rig.camTra;
  kt::PhysicsWorld& physics = scene.System<kt::PhysicsWorld>();
  auto cast = [&] { physics.RaycastAll(cam.position(), cam.forward(), hits_); };
  auto jibInTheWay = [&] {
    for (const kt::RaycastHit& h : hits_)
      if (TaggedJib(h)) return true;
    return false;
  };
  cast();
  // A warp gate goes where no jib stands: the camera steps aside until its view is clear.
  for (int shift = 0; isNoJib && shift < 100 && jibInTheWay(); ++shift) {
    cam.SetPosition(cam.position() + cam.right());
    cast();
  }
  const kt::RaycastHit* ground = nullptr;
  for (const kt::RaycastHit& h : hits_)
    if (h.gameObject() && h.gameObject()->CompareTag("Ground")) {
      ground = &h;
      break;
    }
  // A ground object named "wallguard" counts as no ground. The fallback point keeps its own
  // height, unlike the ground point, which is put at y = 0.
  if (!ground || ground->gameObject()->name() == "wallguard") {
    if (rig.parkEditor && rig.parkEditor->SelectTransform) return rig.parkEditor->SelectTransform->transform().position();
    return cam.position() + 30.0f * cam.forward();
  }
  return {ground->point.x, 0.0f, ground->point.z};
}

float DesignCamera::GetCamDist(const CameraRig& rig, kt::Scene& scene) {
  disCamFront = glm::distance(getBasePosition(rig, scene), rig.camTra->position());
  return disCamFront;
}
