/*
 * Lands an airborne rider: entering reports and, at intervals, staying reports reach checkRand,
 * which calls Randing when the rider's state and the touched object allow it.
 */
#include "skater/UnderCol.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

using State = SkaterState::State;

void UnderCol::OnTriggerEnter(kt::Collider& other) { checkRand(other); }

void UnderCol::OnTriggerStay(kt::Collider& other) {
  if (++frameSpan <= 10) return;
  frameSpan = 0;
  checkRand(other);
}

void UnderCol::checkRand(const kt::Collider& other) {
  if (!skater->skst) return;
  const State s = skater->skst->state;
  // A contact counts in these four states only; in others it is ignored.
  if (s != State::AIR && s != State::OLLIE && s != State::RUNJUMP && s != State::COFFINJUMP) return;
  if (SkaterTags::IsSurface(other.gameObject())) skater->Randing();
}

