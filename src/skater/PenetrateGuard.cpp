/*
 * Sets the linked rider back along its own heading on both entry and stay reports, so a rider
 * still inside a jib is moved again until it is out.
 */
#include "skater/PenetrateGuard.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

void PenetrateGuard::OnTriggerEnter(kt::Collider& other) { touchJib(other); }
void PenetrateGuard::OnTriggerStay(kt::Collider& other) { touchJib(other); }

void PenetrateGuard::touchJib(const kt::Collider& other) {
  if (!skater || !SkaterTags::IsJib(other.gameObject())) return;
  kt::Transform& rider = skater->transform();
  // The player's rider on foot is set back but keeps its velocity; a bot skips this branch.
  if (!skater->IsAi && skater->skrun && skater->skrun->OnRun) {
    rider.SetPosition(rider.position() - rider.forward() * 0.2f);
    return;
  }
  // Lying on the board the rider slides under and along things.
  if (skater->skst && skater->skst->state == SkaterState::State::COFFIN) return;
  rider.SetPosition(rider.position() - rider.forward() / 5.0f);
  // Without this the rider's speed would carry it straight back in.
  if (skater->Rigi) skater->Rigi->SetVelocity(glm::vec3(0.0f));
}

void PenetrateGuard::RemapReferences(const kt::CloneMap& map) { skater = map.Remap(skater); }
