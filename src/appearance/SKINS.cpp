/*
 * Looks up the registry of skinned parts of a park rider or of the preview rider, and ties parts
 * to the bones of the rider's body. The slot setters record a part and then hand it to SetParts,
 * which needs PersonBody to be set already; without a body the part is recorded but left unbound.
 */
#include "appearance/SKINS.h"

#include "appearance/SkaterEdit.h"
#include "core/DB.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"

namespace {
SKINS* previewSkins = nullptr;
}

SKINS* SKINS::GetSkinsInstance(int index) {
  const auto& riders = DB::instance().Skaters;
  if (index < 0 || index >= kRiders || index >= static_cast<int>(riders.size()) || !riders[index]) return nullptr;
  auto* edit = dynamic_cast<SkaterEdit*>(riders[index]->skedi);
  return edit ? &edit->GetSkins() : nullptr;
}

SKINS* SKINS::instanceUI() { return previewSkins; }
void SKINS::SetInstanceUI(SKINS* skins) { previewSkins = skins; }

void SKINS::SetParts(kt::SkinnedPart* part) const {
  if (part && PersonBody) part->Bind(PersonBody->body());
}

void SKINS::SetHeads(kt::SkinnedPart* part) {
  Heads = part;
  SetParts(part);
}
void SKINS::SetTops(kt::SkinnedPart* part) {
  Tops = part;
  SetParts(part);
}
void SKINS::SetPants(kt::SkinnedPart* part) {
  Pants = part;
  SetParts(part);
}
void SKINS::SetShoes(kt::SkinnedPart* part) {
  Shoes = part;
  SetParts(part);
}

void SKINS::SetDecks() {
  // The search starts at the body's parent, so a missing body leaves Decks null.
  kt::GameObject* model = PersonBody ? PersonBody->gameObject().parent() : nullptr;
  kt::GameObject* deck = model ? model->FindChild("skateboard") : nullptr;
  Decks = deck ? deck->GetComponent<kt::SkinnedPart>() : nullptr;
  SetParts(Decks);
}
