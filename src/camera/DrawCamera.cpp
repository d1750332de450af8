/*
 * Circles the camera round the rider on a timer that Enter starts and Step runs down, then holds
 * it at the rider's side, using the orbit point where the circling left it.
 */
#include "camera/DrawCamera.h"

#include "platform/scene/Transform.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"

namespace {
constexpr float kOrbitSeconds = 3.0f;
// Over kOrbitSeconds this makes about -150 degrees, not a full circle.
constexpr float kOrbitTurn = -50.0f;  // degrees per second about the rider
}  // namespace

void DrawCamera::Enter(const CameraRig& rig) {
  if (rig.gachaLocator && rig.locator) rig.gachaLocator->SetPosition(rig.locator->position());
  OnGachaEnterSec = kOrbitSeconds;
}

void DrawCamera::Step(const CameraRig& rig, float dt) {
  kt::Transform& cam = *rig.camTra;
  kt::Transform& sk = rig.skater->transform();
  const glm::vec3 at = sk.position() + kCameraUp;
  if (OnGachaEnterSec > 0.0f) {
    OnGachaEnterSec -= dt;
    if (rig.skater->skst) rig.skater->skst->ToState(SkaterState::State::PUSH, true);
    axisOnGacha = 0.1f * sk.forward() + 0.9f * sk.up();
    if (rig.gachaLocator) {
      rig.gachaLocator->RotateAround(sk.position(), axisOnGacha, kOrbitTurn * dt);
      if (rig.gachaNLocator) {
        glm::vec3 mirrored = rig.gachaLocator->localPosition();
        // The second point is kept as the mirror image of the first, ready for a rider whose x
        // scale is -1 once the orbit ends.
        mirrored.z = -mirrored.z;
        rig.gachaNLocator->SetLocalPosition(mirrored);
      }
      cam.SetPosition(rig.gachaLocator->position());
    }
    cam.LookAt(at + sk.right());
    return;
  }
  const bool switched = sk.localScale().x == -1.0f;
  if (const kt::Transform* from = switched ? rig.gachaNLocator : rig.gachaLocator) {
    const glm::vec3 p = from->position();
    // Only x and z follow the point; the camera keeps its height.
    cam.SetPosition({p.x, cam.position().y, p.z});
  }
  cam.LookAt(switched ? at - sk.right() : at + sk.right());
}
