/*
 * Sets the given camera to one fixed position and aim.
 */
#include "camera/BattleShot.h"

#include "platform/scene/Transform.h"

void FrameBattleEntries(kt::Transform& camera) {
  camera.SetPosition({-72.0f, 5.0f, 64.0f});
  camera.LookAt({-71.0f, 0.0f, 71.0f});
}
