#include "camera/CameraController.h"

#include <cmath>

#include "core/DB.h"
#include "park/ParkEditor.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/GlowEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterState.h"

namespace {
using State = SkaterState::State;
using kt::Transform;

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr float kReferenceWidth = 1920.0f;
constexpr float kGachaSeconds = 3.0f;
constexpr float kGachaTurn = -50.0f;  // degrees per second about the rider

// Normalised interpolation along the shorter way round.
glm::quat Nlerp(const glm::quat& a, glm::quat b, float t) {
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(glm::quat(glm::mix(a.w, b.w, t), glm::mix(a.x, b.x, t), glm::mix(a.y, b.y, t), glm::mix(a.z, b.z, t)));
}

// Moves `v` into [low, high] by `step`; inside the band it stays.
void IntoBand(float& v, float low, float high, float step) {
  if (v > high) v -= step;
  else if (v < low) v += step;
}

float Heading(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }

// The point `distance` behind and `height` above `centre` for a camera of yaw `yaw`.
glm::vec3 Behind(const glm::vec3& centre, float yaw, float distance, float height) {
  const float r = glm::radians(yaw);
  return centre + glm::vec3(-std::sin(r) * distance, height, -std::cos(r) * distance);
}

bool OnFoot(State s) {
  return s == State::RUN || s == State::RUNWAIT || s == State::RUNRANDING || s == State::RUNJUMP || s == State::RUNEND;
}
bool Airborne(State s) { return s == State::AIR || s == State::OLLIE; }

bool EdgeOrRail(const Skater& sk) {
  if (!sk.grind) return false;
  const GrindType t = sk.grind->grindType;
  return t == GrindType::EDGE || t == GrindType::RAIL;
}

Transform* FindDeep(kt::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root.transform();
  for (const auto& child : root.children())
    if (Transform* t = FindDeep(*child, name)) return t;
  return nullptr;
}

bool TaggedJib(const kt::RaycastHit& hit) { return hit.gameObject() && hit.gameObject()->CompareTag("Jib"); }
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Life

void CameraController::Awake() {
  camTra = &transform();
  mainCam = GetComponent<kt::Camera>();
  glow = GetComponent<kt::GlowEffect>();
  ScreenRatioDrag = scene().System<kt::UiSystem>().screenSize().x / kReferenceWidth;
}

void CameraController::Start() {
  if (sliderH) sliderH->onValueChanged.AddListener([this](float v) { sliderHChange(v); });
  if (sliderV) sliderV->onValueChanged.AddListener([this](float v) { sliderVChange(v); });
  const DB& db = DB::instance();
  if (db.IsWide && sliderV)
    if (auto* r = sliderV->gameObject().GetComponent<kt::RectTransform>()) r->anchoredPosition.x += db.WideMargin;
}

void CameraController::Init(Skater& sk) {
  skater = &sk;
  findLocators();
}

void CameraController::findLocators() {
  boundModel_ = skater->skst;
  locator = FindDeep(skater->gameObject(), "defCamLocator");
  menuLocator = FindDeep(skater->gameObject(), "menuCamLocator");
  gachaLocator = FindDeep(skater->gameObject(), "gachaCamLocator");
  gachaNLocator = FindDeep(skater->gameObject(), "gachaNCamLocator");
}

kt::Input& CameraController::input() const { return scene().System<kt::UiSystem>().input(); }

void CameraController::FixedUpdate() {
  if (!skater) return;
  // A new rider model (the appearance editor swaps it) brings its own locators.
  if (skater->skst != boundModel_) findLocators();
  const float dt = scene().time().deltaTime;
  switch (mode) {
    case ModeCamera::SKATE: skateFixedUpdate(dt); break;
    case ModeCamera::GACHA: gachaFixedUpdate(dt); break;
    case ModeCamera::BATTLEPAUSE: battlePauseFixedUpdate(); break;
    default: break;
  }
}

void CameraController::Update() {
  if (!skater) return;
  ScreenRatioDrag = scene().System<kt::UiSystem>().screenSize().x / kReferenceWidth;
  const kt::Input& in = input();
  switch (mode) {
    case ModeCamera::SKATE: skateUpdate(in); break;
    case ModeCamera::TABTRICK:
    case ModeCamera::TABTOP: menuUpdate(in); break;
    case ModeCamera::DESIGN: designUpdate(in); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Chase camera

void CameraController::skateFixedUpdate(float dt) {
  if (WaitSkateUpdate > 0.0f) {
    WaitSkateUpdate -= dt;
    return;
  }
  const State s = skater->skst ? skater->skst->state : State::DEFAULT;
  const Transform& sk = skater->transform();
  const glm::vec3 body = skater->GetCenterOfBodyPosition();
  if (OnFoot(s)) {
    rotCam = camTra->eulerAngles().y;
    camTra->SetPosition(Behind(body, rotCam, distanceRatio, addHeight));
    velocityAngle = Heading(sk.forward());
  } else {
    chaseFraming(s);
    if (!Airborne(s) && locatorSnap(s)) return;
  }

  const glm::quat target = glm::angleAxis(glm::radians(velocityAngle), kUp) *
                           glm::angleAxis(glm::radians(addRotVertical), kRight) *
                           Transform::FromEuler({addRotDrag.y, -addRotDrag.x, 0.0f});
  camTra->SetRotation(Nlerp(camTra->rotation(), target, 0.05f));
  rotCam = camTra->eulerAngles().y;
  nextPos = Behind(body, rotCam, distanceRatio, addHeight);
  grindOffset(s, dt);
  if (timeInertiaLocator < 1.0f) {
    camTra->SetPosition(glm::mix(camTra->position(), nextPos, timeInertiaLocator));
    timeInertiaLocator += dt;
  } else {
    camTra->SetPosition(nextPos);
  }
}

// Height, pitch and heading of the chase camera in the air and on wheels.
void CameraController::chaseFraming(State s) {
  const glm::vec3 v = skater->Rigi ? skater->Rigi->velocity() : glm::vec3(0.0f);
  if (Airborne(s)) {
    const float speed = glm::length(v);
    const glm::vec3 n = speed > 0.0f ? v / speed : glm::vec3(0.0f);
    if (n.y < -0.7f) {
      // Falling steeply: look further down and rise a little so the landing stays in view.
      RotOnAir = n.y >= -0.8f ? 40.0f : n.y >= -0.9f ? 50.0f : 60.0f;
      dn = glm::clamp((speed - 10.0f) / 10.0f, 0.0f, 1.0f);
      ZureFor = camTra->up() * dn * ((n.y + 0.7f) * -7.0f);
    } else {
      RotOnAir = 34.0f;
      ZureFor = glm::vec3(0.0f);
    }
    IntoBand(addRotVertical, RotOnAir - 1.0f, RotOnAir + 1.0f, 0.5f);
    IntoBand(addHeight, 1.2f, 1.22f, 0.01f);
    return;
  }
  const glm::vec3 h(v.x, 0.0f, v.z);
  velocityAngle = glm::length(h) > 0.1f ? Heading(h) : Heading(skater->transform().forward());
  if (EdgeOrRail(*skater)) {
    IntoBand(addHeight, 1.98f, 2.0f, 0.02f);
    IntoBand(addRotVertical, 20.0f, 21.0f, 0.4f);
  } else if (skater->transform().position().y > 10000.5f) {
    if (addHeight < 2.5f) {
      const float x = (2.5f - addHeight) / 1.8f;
      const float m = std::max(0.5f - std::abs(x - 0.5f), 0.0f);
      addHeight += (0.02f + m) * 0.1f;
    }
    IntoBand(addRotVertical, 24.0f, 25.0f, 0.25f);
  } else {
    if (addHeight > 0.8f) addHeight -= 0.1f;
    addRotVertical = 3.0f;
  }
}

// Upside down in a loop, or nose down a steep wall close to it, the rider's own camera point frames the
// ride better than a chase from behind. Not in a fall: the tumbling rider carries that point into the board.
bool CameraController::locatorSnap(State s) {
  if (!locator || s == State::FALLOVER) return false;
  const Transform& sk = skater->transform();
  const glm::vec3 e = sk.localEulerAngles();
  bool snap = false;
  if (s != State::COFFIN && (std::cos(glm::radians(e.z)) < 0.0f || onTunnel)) {
    onTunnel = std::abs(sk.localRotation().x) >= 0.05f;
    snap = true;
  } else if (e.x > 30.0f && e.x < 90.0f && skater->DisHigh < 0.5f) {
    snap = true;
  }
  if (!snap) return false;
  camTra->SetPosition(glm::mix(camTra->position(), locator->position(), 0.2f));
  camTra->SetRotation(Nlerp(camTra->rotation(), locator->rotation(), 0.2f));
  timeInertiaLocator = 0.1f;
  return true;
}

// On a rail or an edge the camera slides out to the side the rider faces; after it, back in.
void CameraController::grindOffset(State s, float dt) {
  const glm::vec3 v = skater->Rigi ? skater->Rigi->velocity() : glm::vec3(0.0f);
  const glm::vec3 h(v.x, 0.0f, v.z);
  velocityNormHoriz = glm::length(h) > 1e-4f ? glm::normalize(h) : glm::vec3(0.0f);
  ZureDir = glm::angleAxis(glm::radians(90.0f), kUp) * velocityNormHoriz * addRightOnGrind;
  const bool regular = skater->transform().localScale().x != -1.0f;
  if (EdgeOrRail(*skater)) {
    if (addRightOnGrind < 0.5f) addRightOnGrind += 0.5f * dt;
    nextPos += regular ? ZureDir : -ZureDir;
  } else if (addRightOnGrind > 0.0f) {
    addRightOnGrind = std::max(addRightOnGrind - 0.25f * dt, 0.0f);
    nextPos += regular != skater->IsNollie ? ZureDir : -ZureDir;
  }
  if (Airborne(s)) nextPos += ZureFor;
}

// Dragging the screen swings the view around the rider; it springs back when let go.
void CameraController::skateUpdate(const kt::Input& in) {
  if (!in.pointerHeld()) {
    orbitHeld_ = false;
    startPos = addRotDrag = glm::vec3(0.0f);
    return;
  }
  if (!pointerFree(in)) return;
  const glm::vec3 at(in.pointerPosition(), 0.0f);
  if (!orbitHeld_) {
    orbitHeld_ = true;
    startPos = at;
    return;
  }
  addRotDrag = (at - startPos) / (ScreenRatioDrag * 20.0f);
}

bool CameraController::pointerFree(const kt::Input& in) const {
  const kt::UiSystem& ui = scene().System<kt::UiSystem>();
  return !ui.IsPointerOverUI(in.primaryPointer()) && in.GetAxis("Horizontal") == 0.0f && in.GetAxis("Vertical") == 0.0f;
}

// ---------------------------------------------------------------------------------------------------------
// Menus

void CameraController::menuUpdate(const kt::Input& in) {
  Transform& sk = skater->transform();
  if (!in.pointerHeld()) {
    if (menuDragHeld_) {
      menuDragHeld_ = false;
      startPosX = addRotX = 0.0f;
      curRotSkaterY = sk.eulerAngles().y;
    }
    return;
  }
  if (!pointerFree(in)) return;
  if (!menuDragHeld_) {
    menuDragHeld_ = true;
    startPosX = in.pointerPosition().x;
    // The turn starts from where the rider faces now, whatever turned it since the last drag.
    curRotSkaterY = sk.eulerAngles().y;
    return;
  }
  addRotX = (in.pointerPosition().x - startPosX) / (ScreenRatioDrag * 5.0f);
  const glm::vec3 e = sk.eulerAngles();
  sk.SetEulerAngles({e.x, curRotSkaterY - addRotX, e.z});
}

void CameraController::setPitch(float degrees) {
  const glm::vec3 e = camTra->eulerAngles();
  camTra->SetEulerAngles({degrees, e.y, e.z});
}

void CameraController::SetSkatePosition() {
  if (mode != ModeCamera::SKATE) mode = ModeCamera::SKATE;
}

void CameraController::SetMenuPosition() {
  mode = ModeCamera::TABTOP;
  if (menuLocator) {
    camTra->SetPosition(menuLocator->position() + 0.4f * menuLocator->right());
    camTra->SetRotation(menuLocator->rotation());
    posMenuLocator = menuLocator->position();
    posMenuLocatorRight = menuLocator->right();
    posMenuLocatorUp = menuLocator->up();
    posMenuLocatorForward = menuLocator->forward();
  }
  if (skater) defRotSkaterY = curRotSkaterY = skater->transform().eulerAngles().y;
  SetSlider(false);
}

void CameraController::SetTabTrickPosition() {
  mode = ModeCamera::TABTRICK;
  if (!menuLocator || !skater) return;
  camTra->SetPosition(menuLocator->position() + 0.5f * menuLocator->up() - 1.4f * menuLocator->forward());
  camTra->LookAt(skater->transform().position());
  setPitch(9.0f);
  camTra->Translate({2.0f, 0.0f, 0.0f}, Transform::Space::Self);
}

void CameraController::SetTabParkPosition() {
  mode = ModeCamera::TABPARK;
  if (!menuLocator) return;
  camTra->SetPosition(menuLocator->position() + 1.58f * menuLocator->right() + 0.5f * menuLocator->up() -
                      1.4f * menuLocator->forward());
  setPitch(-30.0f);
}

void CameraController::wearPosition(const glm::vec3& f) {
  camTra->SetPosition(posMenuLocator + f.x * posMenuLocatorRight + f.y * posMenuLocatorUp + f.z * posMenuLocatorForward);
}
void CameraController::SetWearHeads() { wearPosition({0.3f, 0.6f, 1.1f}); }
void CameraController::SetWearTops() { wearPosition({0.45f, 0.2f, 0.8f}); }
void CameraController::SetWearPants() { wearPosition({0.45f, -0.25f, 0.8f}); }
void CameraController::SetWearDecks() { wearPosition({0.1f, -0.4f, 0.8f}); }

void CameraController::SetCaptureFacePosition(int person) {
  if (skater) {
    Transform& sk = skater->transform();
    const glm::vec3 e = sk.eulerAngles();
    sk.SetEulerAngles({e.x, defRotSkaterY, e.z});
  }
  if (menuLocator) {
    const glm::vec3 at = menuLocator->position(), right = menuLocator->right(), ahead = camTra->forward();
    switch (person) {
      case 0:
      case 3: camTra->SetPosition(at + 0.37f * kUp - 0.05f * right); break;
      case 1: camTra->SetPosition(at + 0.3f * kUp - 0.06f * right); break;
      case 2: camTra->SetPosition(at - ahead - 0.08f * right); break;
      case 4: camTra->SetPosition(at - 1.2f * ahead + 0.5f * kUp); break;
      default: break;
    }
  }
  setPitch(0.0f);
}

void CameraController::battlePauseFixedUpdate() {
  camTra->SetPosition({-72.0f, 5.0f, 64.0f});
  camTra->LookAt({-71.0f, 0.0f, 71.0f});
}

// ---------------------------------------------------------------------------------------------------------
// Trick draw

void CameraController::SetGachaPosition() {
  mode = ModeCamera::GACHA;
  if (gachaLocator && locator) gachaLocator->SetPosition(locator->position());
  OnGachaEnterSec = kGachaSeconds;
}

void CameraController::gachaFixedUpdate(float dt) {
  Transform& sk = skater->transform();
  const glm::vec3 at = sk.position() + kUp;
  if (OnGachaEnterSec > 0.0f) {
    OnGachaEnterSec -= dt;
    if (skater->skst) skater->skst->ToState(State::PUSH, true);
    axisOnGacha = 0.1f * sk.forward() + 0.9f * sk.up();
    if (gachaLocator) {
      gachaLocator->RotateAround(sk.position(), axisOnGacha, kGachaTurn * dt);
      if (gachaNLocator) {
        glm::vec3 mirrored = gachaLocator->localPosition();
        mirrored.z = -mirrored.z;
        gachaNLocator->SetLocalPosition(mirrored);
      }
      camTra->SetPosition(gachaLocator->position());
    }
    camTra->LookAt(at + sk.right());
    return;
  }
  const bool switched = sk.localScale().x == -1.0f;
  Transform* from = switched ? gachaNLocator : gachaLocator;
  if (from) {
    const glm::vec3 p = from->position();
    camTra->SetPosition({p.x, camTra->position().y, p.z});
  }
  camTra->LookAt(switched ? at - sk.right() : at + sk.right());
}

// ---------------------------------------------------------------------------------------------------------
// Design camera

void CameraController::SetDesignPosition(float dis) {
  if (mode == ModeCamera::DESIGN) return;
  mode = ModeCamera::DESIGN;
  setDesignDefPosition(dis);
  sliderVChange(0.6f);
  if (sliderV) sliderV->SetValueWithoutNotify(0.6f);  // the handle shows the tilt just set
  disCamFront = glm::distance(GetFrontPosition(false), camTra->position());
  cursorScaling(disCamFront, true);
}

void CameraController::setDesignDefPosition(float dis) {
  const glm::vec3 from = menuLocator ? menuLocator->position() : skater ? skater->transform().position() : glm::vec3(0.0f);
  camTra->SetPosition({from.x, 20.0f, from.z});
  SetSlider(true);
  camTra->LookAt(glm::vec3(0.0f));
  camTra->SetPosition(-camTra->forward() * (dis + 50.0f));
  float yaw = camTra->eulerAngles().y;
  if (yaw > 180.0f) yaw -= 360.0f;
  if (sliderH) sliderH->SetValue(yaw / 180.0f);
}

glm::vec3 CameraController::getBasePosition() {
  if (parkEditor && parkEditor->SelectTransform) return parkEditor->SelectTransform->transform().position();
  return GetFrontPosition(false);
}

void CameraController::sliderHChange(float val) {
  float yaw = camTra->eulerAngles().y;
  if (yaw > 180.0f) yaw -= 360.0f;
  camTra->RotateAround(getBasePosition(), kUp, val * 180.0f - yaw);
}

void CameraController::sliderVChange(float val) {
  camTra->RotateAround(getBasePosition(), camTra->right(), val * 90.0f - camTra->eulerAngles().x);
}

void CameraController::designUpdate(const kt::Input& in) {
  if (bufPinch > 0) --bufPinch;
  pinch(in);
  mouseZoomAndOrbit(in);
  autoZoom();
}

// Two fingers: spreading them moves the camera in, closing them out, within 4 … 300 of the base point.
void CameraController::pinch(const kt::Input& in) {
  const kt::Pointer* touch[2] = {nullptr, nullptr};
  int found = 0;
  for (const kt::Pointer& p : in.pointers())
    if (p.id != kt::Input::kMousePointer && p.held && found < 2) touch[found++] = &p;
  if (found < 2) return;
  const float apart = glm::distance(touch[0]->position, touch[1]->position);
  if (touch[0]->pressed || touch[1]->pressed) {
    disPinchStart = apart;
    posCamPinchStart = camTra->position();
    pinchStartDistance_ = glm::distance(getBasePosition(), posCamPinchStart);
    return;
  }
  if (touch[0]->delta == glm::vec2(0.0f) && touch[1]->delta == glm::vec2(0.0f)) return;
  bufPinch = kPinchPanBlock;
  disPinch = apart;
  const float d = (disPinch - disPinchStart) / ScreenRatioDrag;
  const glm::vec3 base = getBasePosition();
  const float distance = glm::distance(base, camTra->position());
  if ((d < 0.0f && distance < kPinchFar) || (d > 0.0f && distance > kPinchNear)) {
    disCamFront = distance;
    // The zoom scales with the distance the pinch started at: scaled by the distance of each frame, the
    // camera would feed its own move back and swing to and fro under a wide pinch. A fast pinch stops at
    // the limits rather than leaping past them (or through the ground point).
    const glm::vec3 forward = camTra->forward();
    const float ahead = glm::dot(base - posCamPinchStart, forward);
    const float travel = glm::clamp((d / 10.0f) * (pinchStartDistance_ / 100.0f), ahead - kPinchFar, ahead - kPinchNear);
    camTra->SetPosition(posCamPinchStart + forward * travel);
    cursorScaling(disCamFront, false);
  }
}

void CameraController::SetAutoZoom(float dis) {
  const float distance = glm::distance(getBasePosition(), camTra->position());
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

void CameraController::autoZoom() {
  if (!flgAutoZoom) return;
  const glm::vec3 base = getBasePosition();
  const float distance = glm::distance(base, camTra->position());
  if (std::abs(distance - disAutoZoom) < kAutoZoomDone) {
    flgAutoZoom = false;
  } else {
    const float step = distance > disAutoZoom ? kAutoZoomStep : -kAutoZoomStep;
    camTra->SetPosition(camTra->position() + camTra->forward() * step);
  }
  cursorScaling(glm::distance(base, camTra->position()), false);
}

void CameraController::SetCameraDrag() {
  defPosCamera = camTra->position();
  defPosMouse = glm::vec3(input().pointerPosition(), 0.0f);
  panRecorded_ = true;
}

void CameraController::DragCameraUpdate() {
  if (bufPinch > 0 || !panRecorded_) return;
  disCamFront = glm::distance(getBasePosition(), camTra->position());
  const glm::vec3 pointer(input().pointerPosition(), 0.0f);
  const float screenHeight = static_cast<float>(scene().System<kt::UiSystem>().screenSize().y);
  // A pointer's travel moves the ground under it by about as much, whatever the camera's distance.
  const glm::vec3 move = (defPosMouse - pointer) / (screenHeight / std::max(disCamFront, 1e-3f));
  const glm::vec3 step = camTra->right() * move.x + camTra->up() * move.y;
  camTra->SetPosition(camTra->position() + step);
  camDragX = step.x;
  camDragZ = step.z;
  defPosMouse = pointer;
  const glm::vec3 p = camTra->position();
  camTra->SetPosition({glm::clamp(p.x, -kPanHalfWidth, kPanHalfWidth), glm::clamp(p.y, 0.0f, kPanHeight),
                       glm::clamp(p.z, -kPanHalfWidth, kPanHalfWidth)});
}

float CameraController::EndCameraDrag() {
  if (!panRecorded_) return 0.0f;
  const float moved = glm::distance(camTra->position(), defPosCamera);
  panRecorded_ = false;
  cursorScaling(GetCamDist(), false);
  return moved;
}

void CameraController::PreparePosAddJib() {
  const glm::vec3 p = camTra->position();
  if (p.y < 3.0f) camTra->SetPosition({p.x, 3.0f, p.z});
  if (camTra->eulerAngles().x < 30.0f) setPitch(30.0f);
}

glm::vec3 CameraController::GetFrontPosition(bool isNoJib) {
  kt::PhysicsWorld& physics = scene().System<kt::PhysicsWorld>();
  auto cast = [&] { physics.RaycastAll(camTra->position(), camTra->forward(), hits_); };
  auto jibInTheWay = [&] {
    for (const kt::RaycastHit& h : hits_)
      if (TaggedJib(h)) return true;
    return false;
  };
  cast();
  // A warp gate goes where no jib stands: the camera steps aside until its view is clear.
  for (int shift = 0; isNoJib && shift < 100 && jibInTheWay(); ++shift) {
    camTra->SetPosition(camTra->position() + camTra->right());
    cast();
  }
  const kt::RaycastHit* ground = nullptr;
  for (const kt::RaycastHit& h : hits_)
    if (h.gameObject() && h.gameObject()->CompareTag("Ground")) {
      ground = &h;
      break;
    }
  if (!ground || ground->gameObject()->name() == "wallguard") {
    if (parkEditor && parkEditor->SelectTransform) return parkEditor->SelectTransform->transform().position();
    return camTra->position() + 30.0f * camTra->forward();
  }
  return {ground->point.x, 0.0f, ground->point.z};
}

glm::vec3 CameraController::EyePosition() const { return camTra->position(); }
glm::vec3 CameraController::EyeForward() const { return camTra->forward(); }

float CameraController::GetCamDist() {
  disCamFront = glm::distance(getBasePosition(), camTra->position());
  return disCamFront;
}

void CameraController::cursorScaling(float distance, bool all) {
  if (CursorScaling) CursorScaling(distance, all);
}

// ---------------------------------------------------------------------------------------------------------
// Small services

void CameraController::SetSlider(bool isAct) {
  for (kt::Slider* s : {sliderH, sliderV})
    if (s) s->gameObject().SetActive(isAct);
}

void CameraController::SetGlow(bool isglow) {
  if (glow) glow->SetEnabled(isglow);
}

glm::vec3 CameraController::GetHorizontalPosition() const {
  const glm::vec3 p = camTra->position();
  return {p.x, 0.0f, p.z};
}

void CameraController::lookAtLerp(const glm::vec3& at, float rotateSpeed) {
  const glm::quat target = Transform::LookRotation(at - camTra->position());
  camTra->SetRotation(Nlerp(camTra->rotation(), target, glm::clamp(scene().time().deltaTime * rotateSpeed, 0.0f, 1.0f)));
}
