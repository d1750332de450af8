/*
 * Places the camera for each menu page relative to the rider's menu camera point, and turns the
 * rider under a drag. Menu has to run before WearPosition and CaptureFace, which use the point and
 * the heading it stores.
 */
#include "camera/MenuFramings.h"

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "skater/Skater.h"

using kt::Transform;

void MenuFramings::Drag(const CameraRig& rig, const kt::UiSystem& ui, const kt::Input& in) {
  Transform& sk = rig.skater->transform();
  if (!in.pointerHeld()) {
    if (dragHeld_) {
      dragHeld_ = false;
      startPosX = addRotX = 0.0f;
      curRotSkaterY = sk.eulerAngles().y;
    }
    return;
  }
  if (!PointerFree(ui, in)) return;
  if (!dragHeld_) {
    dragHeld_ = true;
    startPosX = in.pointerPosition().x;
    // The turn starts from where the rider faces now, whatever turned it since the last drag.
    curRotSkaterY = sk.eulerAngles().y;
    return;
  }
  // At a ScreenRatioDrag of 1, 100 pixels turn the rider 20 degrees. The turn is measured from the
  // drag's start, so nothing adds up from frame to frame.
  addRotX = (in.pointerPosition().x - startPosX) / (rig.ScreenRatioDrag * 5.0f);
  const glm::vec3 e = sk.eulerAngles();
  sk.SetEulerAngles({e.x, curRotSkaterY - addRotX, e.z});
}

void MenuFramings::Menu(const CameraRig& rig) {
  if (const Transform* at = rig.menuLocator) {
    rig.camTra->SetPosition(at->position() + 0.4f * at->right());
    rig.camTra->SetRotation(at->rotation());
    posMenuLocator = at->position();
    posMenuLocatorRight = at->right();
    posMenuLocatorUp = at->up();
    posMenuLocatorForward = at->forward();
  }
  if (rig.skater) defRotSkaterY = curRotSkaterY = rig.skater->transform().eulerAngles().y;
}

void MenuFramings::TabTrick(const CameraRig& rig) const {
  const Transform* at = rig.menuLocator;
  if (!at || !rig.skater) return;
  rig.camTra->SetPosition(at->position() + 0.5f * at->up() - 1.4f * at->forward());
  rig.camTra->LookAt(rig.skater->transform().position());
  // Replaces the pitch LookAt gave. The sideways move comes after the aiming, so the rider stands
  // left of the middle instead of being centred again.
  rig.SetPitch(9.0f);
  rig.camTra->Translate({2.0f, 0.0f, 0.0f}, Transform::Space::Self);
}

void MenuFramings::TabPark(const CameraRig& rig) const {
  const Transform* at = rig.menuLocator;
  if (!at) return;
  rig.camTra->SetPosition(at->position() + 1.58f * at->right() + 0.5f * at->up() - 1.4f * at->forward());
  rig.SetPitch(-30.0f);
}

// Changes the position only, and works from the stored axes, so turning the rider since Menu
// doesn't shift the shot. The factor rows follow the order of Wear.
void MenuFramings::WearPosition(const CameraRig& rig, Wear part) const {
  // Along the menu camera point's right, up and forward axes.
  static constexpr glm::vec3 kFactors[] = {{0.3f, 0.6f, 1.1f}, {0.45f, 0.2f, 0.8f}, {0.45f, -0.25f, 0.8f}, {0.1f, -0.4f, 0.8f}};
  const glm::vec3 f = kFactors[static_cast<int>(part)];
  rig.camTra->SetPosition(posMenuLocator + f.x * posMenuLocatorRight + f.y * posMenuLocatorUp + f.z * posMenuLocatorForward);
}

void MenuFramings::CaptureFace(const CameraRig& rig, int person) const {
  if (rig.skater) {
    Transform& sk = rig.skater->transform();
    const glm::vec3 e = sk.eulerAngles();
    // Turned back before the locator is read, because the point is carried by the rider's model
    // and moves with it.
    sk.SetEulerAngles({e.x, defRotSkaterY, e.z});
  }
  if (const Transform* locator = rig.menuLocator) {
    Transform& cam = *rig.camTra;
    const glm::vec3 at = locator->position(), right = locator->right(), ahead = cam.forward();
    switch (person) {
      case 0:
      case 3: cam.SetPosition(at + 0.37f * kCameraUp - 0.05f * right); break;
      case 1: cam.SetPosition(at + 0.3f * kCameraUp - 0.06f * right); break;
      // Backs off along the camera's present view, not the locator's forward axis, so the result
      // depends on how the camera was turned before.
      case 2: cam.SetPosition(at - ahead - 0.08f * right); break;
      case 4: cam.SetPosition(at - 1.2f * ahead + 0.5f * kCameraUp); break;
      default: break;
    }
  }
  rig.SetPitch(0.0f);
}
