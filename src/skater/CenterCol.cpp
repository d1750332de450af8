/*
 * Passes trigger entries, whatever the collider, to the linked rider's balance test.
 */
#include "skater/CenterCol.h"

#include "platform/scene/CloneMap.h"
#include "skater/Skater.h"

void CenterCol::OnTriggerEnter(kt::Collider&) {
  if (skater) skater->TouchBalance();
}

void CenterCol::RemapReferences(const kt::CloneMap& map) { skater = map.Remap(skater); }
