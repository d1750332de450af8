/*
 * Keeps a rider's current skinned parts and binds each one to the body's bones as it is set, so
 * PersonBody has to be set first: without it a part is recorded but stays unbound.
 */
#include "appearance/SKINS.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace {
SKINS* previewSkins = nullptr;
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

// The body's parent is searched for the deck; when there is no body or no such child, Decks
// becomes null and nothing is bound.
void SKINS::SetDecks() {
  kt::GameObject* model = PersonBody ? PersonBody->gameObject().parent() : nullptr;
  kt::GameObject* deck = model ? model->FindChild("skateboard") : nullptr;
  Decks = deck ? deck->GetComponent<kt::SkinnedPart>() : nullptr;
  SetParts(Decks);
}
