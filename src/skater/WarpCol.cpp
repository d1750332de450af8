#include "skater/WarpCol.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterTags.h"

Skater* WarpCol::riderOf(kt::Collider& other) {
  kt::GameObject& go = other.gameObject();
  if (!go.CompareTag(SkaterTags::kSkater)) return nullptr;
  // Looked up every time: a destroyed bot's object may be followed by a new one at the same address.
  // Something tagged as a rider that is no rider of the park warps nobody.
  currentSkaterGo = &go;
  currentSkater = ProfileOf(*this).GetSkater(&go);
  return currentSkater;
}

void WarpCol::OnTriggerEnter(kt::Collider& other) {
  Skater* rider = riderOf(other);
  if (!rider || rider->TimeBufWarp > 0.0f) return;
  rider->TimeBufWarp = 4.0f;
  if (ToWarp) rider->Warp(ToWarp->transform().position());
  else rider->SeekAndWarp(transform().position());
}

void WarpCol::OnTriggerExit(kt::Collider& other) {
  if (Skater* rider = riderOf(other)) rider->TimeBufWarp -= 2.0f;
}

