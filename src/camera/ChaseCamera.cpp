#include "camera/ChaseCamera.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"

namespace {
using State = SkaterState::State;
using kt::Transform;

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};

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

glm::vec3 Velocity(const Skater& sk) { return sk.Rigi ? sk.Rigi->velocity() : glm::vec3(0.0f); }
}  // namespace

void ChaseCamera::Step(const CameraRig& rig, float dt) {
  Transform& cam = *rig.camTra;
  Skater& skater = *rig.skater;
  const State s = skater.skst ? skater.skst->state : State::DEFAULT;
  const glm::vec3 body = skater.GetCenterOfBodyPosition();
  if (OnFoot(s)) {
    rotCam = cam.eulerAngles().y;
    cam.SetPosition(Behind(body, rotCam, kDistance * view.distance, addHeight + view.height));
    velocityAngle = Heading(skater.transform().forward());
  } else {
    framing(rig, s);
    if (!Airborne(s) && locatorSnap(rig, s)) return;
  }

  const glm::quat target = glm::angleAxis(glm::radians(velocityAngle), kCameraUp) *
                           glm::angleAxis(glm::radians(addRotVertical + view.Tilt(kDistance)), kRight) *
                           Transform::FromEuler({addRotDrag.y, -addRotDrag.x, 0.0f});
  cam.SetRotation(Nlerp(cam.rotation(), target, 0.05f));
  rotCam = cam.eulerAngles().y;
  nextPos = Behind(body, rotCam, kDistance * view.distance, addHeight + view.height);
  grindOffset(rig, s, dt);
  if (timeInertiaLocator < 1.0f) {
    cam.SetPosition(glm::mix(cam.position(), nextPos, timeInertiaLocator));
    timeInertiaLocator += dt;
  } else {
    cam.SetPosition(nextPos);
  }
}

// Height, pitch and heading of the camera in the air and on wheels.
void ChaseCamera::framing(const CameraRig& rig, State s) {
  Skater& skater = *rig.skater;
  const glm::vec3 v = Velocity(skater);
  if (Airborne(s)) {
    const float speed = glm::length(v);
    const glm::vec3 n = speed > 0.0f ? v / speed : glm::vec3(0.0f);
    if (n.y < -0.7f) {
      // Falling steeply: look further down and rise a little so the landing stays in view.
      RotOnAir = n.y >= -0.8f ? 40.0f : n.y >= -0.9f ? 50.0f : 60.0f;
      dn = glm::clamp((speed - 10.0f) / 10.0f, 0.0f, 1.0f);
      ZureFor = rig.camTra->up() * dn * ((n.y + 0.7f) * -7.0f);
    } else {
      RotOnAir = 34.0f;
      ZureFor = glm::vec3(0.0f);
    }
    IntoBand(addRotVertical, RotOnAir - 1.0f, RotOnAir + 1.0f, 0.5f);
    IntoBand(addHeight, 1.2f, 1.22f, 0.01f);
    return;
  }
  const glm::vec3 h(v.x, 0.0f, v.z);
  velocityAngle = glm::length(h) > 0.1f ? Heading(h) : Heading(skater.transform().forward());
  if (EdgeOrRail(skater)) {
    IntoBand(addHeight, 1.98f, 2.0f, 0.02f);
    IntoBand(addRotVertical, 20.0f, 21.0f, 0.4f);
  } else if (skater.transform().position().y > 10000.5f) {
    if (addHeight < 2.5f) {
      const float x = (2.5f - addHeight) / 1.8f;
      const float m = std::max(0.5f - std::abs(x - 0.5f), 0.0f);
      addHeight += (0.02f + m) * 0.1f;
    }
    IntoBand(addRotVertical, 24.0f, 25.0f, 0.25f);
  } else {
    if (addHeight > kFlatHeight) addHeight -= 0.1f;
    addRotVertical = 3.0f;
  }
}

// Upside down in a loop, or nose down a steep wall close to it, the rider's own camera point frames the
// ride better than a chase from behind. Not in a fall: the tumbling rider carries that point into the board.
bool ChaseCamera::locatorSnap(const CameraRig& rig, State s) {
  if (!rig.locator || s == State::FALLOVER) return false;
  const Transform& sk = rig.skater->transform();
  const glm::vec3 e = sk.localEulerAngles();
  bool snap = false;
  if (s != State::COFFIN && (std::cos(glm::radians(e.z)) < 0.0f || onTunnel)) {
    onTunnel = std::abs(sk.localRotation().x) >= 0.05f;
    snap = true;
  } else if (e.x > 30.0f && e.x < 90.0f && rig.skater->DisHigh < 0.5f) {
    snap = true;
  }
  if (!snap) return false;
  Transform& cam = *rig.camTra;
  cam.SetPosition(glm::mix(cam.position(), rig.locator->position(), 0.2f));
  cam.SetRotation(Nlerp(cam.rotation(), rig.locator->rotation(), 0.2f));
  timeInertiaLocator = 0.1f;
  return true;
}

// On a rail or an edge the camera slides out to the side the rider faces; after it, back in.
void ChaseCamera::grindOffset(const CameraRig& rig, State s, float dt) {
  Skater& skater = *rig.skater;
  const glm::vec3 v = Velocity(skater);
  const glm::vec3 h(v.x, 0.0f, v.z);
  velocityNormHoriz = glm::length(h) > 1e-4f ? glm::normalize(h) : glm::vec3(0.0f);
  ZureDir = glm::angleAxis(glm::radians(90.0f), kCameraUp) * velocityNormHoriz * addRightOnGrind;
  const bool regular = skater.transform().localScale().x != -1.0f;
  if (EdgeOrRail(skater)) {
    if (addRightOnGrind < 0.5f) addRightOnGrind += 0.5f * dt;
    nextPos += regular ? ZureDir : -ZureDir;
  } else if (addRightOnGrind > 0.0f) {
    addRightOnGrind = std::max(addRightOnGrind - 0.25f * dt, 0.0f);
    nextPos += regular != skater.IsNollie ? ZureDir : -ZureDir;
  }
  if (Airborne(s)) nextPos += ZureFor;
}

// Dragging the screen (or holding a look control) swings the view around the rider; it springs back when
// let go.
void ChaseCamera::Drag(const CameraRig& rig, const kt::UiSystem& ui, const kt::Input& in) {
  if (!in.pointerHeld()) {
    orbitHeld_ = false;
    startPos = glm::vec3(0.0f);
    // A drag moves the view like the world under the finger; a look control turns it the way it points.
    addRotDrag = glm::vec3(-in.GetLook() * kLookDegrees, 0.0f);
    return;
  }
  if (!PointerFree(ui, in)) return;
  const glm::vec3 at(in.pointerPosition(), 0.0f);
  if (!orbitHeld_) {
    orbitHeld_ = true;
    startPos = at;
    return;
  }
  addRotDrag = (at - startPos) / (rig.ScreenRatioDrag * 20.0f);
  if (in.stickFeel().invertLook) addRotDrag.y = -addRotDrag.y;
}
