#include "skater/PenetrateGuard.h"

#include <glm/geometric.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

namespace {
constexpr float kStepBack = 0.2f;

// The rider's forward, level with the ground. A board pitched on a ramp points up or down it: stepping back
// along that would press the rider into the ground on every step it touches the jib, and with its velocity
// zeroed nothing would lift it again.
glm::vec3 LevelForward(const kt::Transform& rider) {
  const glm::vec3 f = rider.forward();
  const glm::vec2 level{f.x, f.z};
  const float length = glm::length(level);
  return length > 1e-4f ? glm::vec3(level.x, 0.0f, level.y) / length : glm::vec3(0.0f);
}
}  // namespace

void PenetrateGuard::OnTriggerEnter(kt::Collider& other) { touchJib(other); }
void PenetrateGuard::OnTriggerStay(kt::Collider& other) { touchJib(other); }

void PenetrateGuard::touchJib(const kt::Collider& other) {
  if (!SkaterTags::IsJib(other.gameObject())) return;
  kt::Transform& rider = skater->transform();
  if (!skater->IsAi && skater->skrun && skater->skrun->OnRun) {
    rider.SetPosition(rider.position() - LevelForward(rider) * kStepBack);
    return;
  }
  // Lying on the board the rider slides under and along things.
  if (skater->skst && skater->skst->state == SkaterState::State::COFFIN) return;
  rider.SetPosition(rider.position() - LevelForward(rider) * kStepBack);
  if (skater->Rigi) skater->Rigi->SetVelocity(glm::vec3(0.0f));
}

