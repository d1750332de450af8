/*
 * Holds a touch flag for one second after the latest entry by a grind collider.
 */
#include "skater/NoseTailCol.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/SkaterTags.h"

void NoseTailCol::OnTriggerEnter(kt::Collider& other) {
  if (!other.gameObject().CompareTag(SkaterTags::kGrindCollider)) return;
  IsTouched = true;
  // Another entry restarts the second rather than adding to it.
  cnt = 1.0f;
}

void NoseTailCol::Update() {
  if (!IsTouched) return;
  cnt -= scene().time().deltaTime;
  if (cnt <= 0.0f) IsTouched = false;
}
