/*
 * Turns item, colour and variant numbers into prefab and texture paths and puts the results on a
 * rider's parts. Heads, tops and pants go through replacePart, which builds a model only when its
 * name differs from the one shown; a new model is then painted, since it arrives with the prefab's
 * own materials. The parts themselves are held by SKINS, reached through `skedi`; without it the
 * numbers still change but no part is swapped or painted. Item and colour numbers index arrays of
 * ten names, so they must lie between 0 and 9.
 */
#include "appearance/Avater.h"

#include "appearance/PartTexture.h"
#include "appearance/SKINS.h"
#include "appearance/SkaterEdit.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/anim/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr int kFirstHeadwear = 6;  // heads 0–5 are hair styles
constexpr int kFirstOuter = 7;     // tops 0–6 are shirts
constexpr int kKnit = 8;
constexpr int kHoodie = 9, kHoodUp = 2;

const std::string kHeadsPath = "Texture/heads/";
const std::string kTopsPath = "Texture/tops/";
}  // namespace

// Values set beforehand are kept. Otherwise the editor is looked for on the parent object and the
// part models go under this object itself.
void Avater::Awake() {
  if (!skedi && gameObject().parent()) skedi = gameObject().parent()->GetComponent<SkaterEdit>();
  if (!skaterTr) skaterTr = &transform();
}

SKINS* Avater::skins() const { return skedi ? &skedi->GetSkins() : nullptr; }

// No part name is empty, so the next replacePart cannot take the model for one already shown.
void Avater::ResetModelName() { strCurrentModelHeads = strCurrentModelTops = strCurrentModelPants = ""; }

int32_t Avater::GetCurrentTypeHeads() const {
  if (numCurrentTexHeads == 6 || numCurrentTexHeads == 7) return capType;
  return numCurrentTexHeads == kKnit ? knitType : 0;
}

// Only caps and the knit cap have variants: item 8 with variant 2 gives "head_m8_tp2", while hat 9
// gives "head_m9" whatever `ty` is.
std::string Avater::getNameModelHeads(int32_t te, int32_t ty) const {
  std::string name = std::string("head_") + sexLetter() + std::to_string(te);
  if (te >= 6 && te <= 8) name += "_tp" + std::to_string(ty);
  return name;
}

bool Avater::hoodFitsHead(int32_t head) const {
  if (numThisPerson == 1) return head >= 2 && head <= 5;
  return head == 0 || head == 1 || head == 4 || head == 5;
}

// Shirts 1 to 6 share one model and differ by texture: item 4 with variant 2 gives "tops_m1_tp2".
// The hood's "s" depends on numCurrentTexHeads, so that must be up to date when this is called.
std::string Avater::getNameModelTops(int32_t te, int32_t ty) const {
  const int32_t number = te >= 1 && te <= 6 ? 1 : te;
  std::string name = std::string("tops_") + sexLetter() + std::to_string(number);
  if (number != 0) name += "_tp" + std::to_string(ty);
  if (number == kHoodie && ty == kHoodUp && hoodFitsHead(numCurrentTexHeads)) name += "s";
  return name;
}

// `old` must be a direct child of its prefab's root, because the parent is what gets destroyed.
// The old model goes before the new one is loaded, so a missing prefab leaves the part empty.
kt::SkinnedPart* Avater::replaceModel(const std::string& name, const char* child, kt::SkinnedPart* old) {
  if (old) {
    // The old part goes at once: it must neither draw nor be found again this frame.
    kt::GameObject& root = *old->gameObject().parent();
    root.SetActive(false);
    scene().Destroy(root);
  }
  auto model = kt::Resources::Load<kt::GameObject>("Prefab/chara/" + name);
  if (!model || !skaterTr) return nullptr;
  kt::GameObject& made = scene().Instantiate(*model, &skaterTr->gameObject());
  kt::GameObject* piece = made.FindChild(child);
  return piece ? piece->GetComponent<kt::SkinnedPart>() : nullptr;
}

// The member pointers choose the SKINS slot and its setter. False means nothing was swapped, and
// so nothing painted. The name is recorded even when no model came, so the same name is not tried
// again until ResetModelName.
bool Avater::replacePart(const std::string& name, const char* child, std::string& shown,
                         kt::SkinnedPart* SKINS::*slot, void (SKINS::*set)(kt::SkinnedPart*)) {
  SKINS* s = skins();
  if (!s || name == shown) return false;
  (s->*set)(replaceModel(name, child, s->*slot));
  shown = name;
  return true;
}

bool Avater::replaceModelHeads(const std::string& name) {
  if (!replacePart(name, "hair", strCurrentModelHeads, &SKINS::Heads, &SKINS::SetHeads)) return false;
  ChangeColorHeads(GetMainColorHeads());
  return true;
}

bool Avater::replaceModelTops(const std::string& name) {
  if (!replacePart(name, "tops", strCurrentModelTops, &SKINS::Tops, &SKINS::SetTops)) return false;
  applyTopTextures();
  return true;
}

bool Avater::replaceModelPants(const std::string& name) {
  if (!replacePart(name, "pants", strCurrentModelPants, &SKINS::Pants, &SKINS::SetPants)) return false;
  ChangeColorPants(pantsColor);
  return true;
}

void Avater::applyTopTextures() {
  SKINS* s = skins();
  if (!s) return;
  SetPartTexture(s->Tops, 0, kTopsPath + topsTextureNames[numCurrentTexTops] + colorNames[GetMainColorTops()]);
  // An outer layer worn open shows the shirt under it.
  if (PartMaterialCount(s->Tops) >= 2)
    SetPartTexture(s->Tops, 1, kTopsPath + topsTextureNames[InnerTexture] + colorNames[innerColor]);
}

// The hood is settled while numCurrentTexHeads still holds the old head, for the two to be
// compared. Going from head 2 to 0 on the man swaps "tops_m9_tp2" for "tops_m9_tp2s"; from 0 to 1
// both fit and the top stays.
void Avater::ChangeHeads(int32_t n) {
  // An open hood follows the head: snug over some heads, roomy over the others.
  if (numCurrentTexTops == kHoodie && outerType == kHoodUp && hoodFitsHead(n) != hoodFitsHead(numCurrentTexHeads)) {
    // Spelled out here because getNameModelTops would still judge by the old head.
    const std::string hood = std::string("tops_") + sexLetter() + "9_tp2";
    replaceModelTops(hoodFitsHead(n) ? hood + "s" : hood);
  }
  numCurrentTexHeads = n;
  replaceModelHeads(getNameModelHeads(n, GetCurrentTypeHeads()));
}

void Avater::ChangeColorHeads(int32_t n) {
  SKINS* s = skins();
  if (!s) return;
  const Names& names = headNames();
  const int32_t item = numCurrentTexHeads;
  if (item < kFirstHeadwear) {
    hairColor = n;
    SetPartTexture(s->Heads, 0, kHeadsPath + names[item] + "_c" + std::to_string(hairColor));
    return;
  }
  bousiColor = n;
  // Under headwear the hair uses entry 3, "hair_mid" for both sexes, in the rider's own hair
  // colour.
  const std::string hair = kHeadsPath + names[3] + "_c" + std::to_string(hairColor);
  const std::string wear = kHeadsPath + (item == kKnit && knitType == 2 ? std::string("knitC") : names[item]) +
                           colorNames[bousiColor];
  // The man's knit cap and hat are drawn headwear first.
  const bool wearFirst = numThisPerson == 0 && item >= kKnit;
  SetPartTexture(s->Heads, wearFirst ? 1 : 0, hair);
  SetPartTexture(s->Heads, wearFirst ? 0 : 1, wear);
}

void Avater::ChangeTypeHeads(int32_t n) {
  if (numCurrentTexHeads == 6 || numCurrentTexHeads == 7)
    capType = n;
  else
    knitType = n;
  // A swap has already painted the new model; without one the colours are put on here.
  if (!replaceModelHeads(getNameModelHeads(numCurrentTexHeads, n))) ChangeColorHeads(GetMainColorHeads());
}

// A shirt is also remembered in InnerTexture, so an outer layer chosen later is worn over it. From
// shirt 1 to shirt 4 the model name stays the same, and only the textures are renewed.
void Avater::ChangeTops(int32_t n) {
  numCurrentTexTops = n;
  int32_t type = outerType;
  if (n < kFirstOuter) {
    InnerTexture = n;
    type = innerType;
  }
  if (!replaceModelTops(getNameModelTops(n, type))) applyTopTextures();
}

void Avater::ChangeColorTops(int32_t n) {
  if (numCurrentTexTops < kFirstOuter)
    innerColor = n;
  else
    outerColor = n;
  if (SKINS* s = skins())
    SetPartTexture(s->Tops, 0, kTopsPath + topsTextureNames[numCurrentTexTops] + colorNames[n]);
}

// Variants do not enter the texture names, so nothing needs painting when the model stays.
void Avater::ChangeTypeTops(int32_t n) {
  if (numCurrentTexTops >= kFirstOuter)
    outerType = n;
  else
    innerType = n;
  replaceModelTops(getNameModelTops(numCurrentTexTops, n));
}

void Avater::ChangePants(int32_t n) {
  numCurrentTexPants = n;
  replaceModelPants(std::string("pants_") + sexLetter() + std::to_string(n));
}

void Avater::ChangeColorPants(int32_t n) {
  pantsColor = n;
  if (SKINS* s = skins()) SetPartTexture(s->Pants, 0, "Texture/pants/pants" + colorNames[n]);
}

// Either object may be null. The slot is set before the texture because the texture goes on
// whatever s->Shoes then holds: item 7 is thin and gets "shoes1_blbr".
void Avater::ChangeShoes(int32_t n, kt::GameObject* shoes, kt::GameObject* shoesThin) {
  numCurrentTexShoes = n;
  const bool thin = n >= 5;
  kt::GameObject* shown = thin ? shoesThin : shoes;
  SKINS* s = skins();
  if (s) s->SetShoes(shown ? shown->GetComponentInChildren<kt::SkinnedPart>() : nullptr);
  if (shoes) shoes->SetActive(!thin);
  if (shoesThin) shoesThin->SetActive(thin);
  if (s) SetPartTexture(s->Shoes, 0, "Texture/shoes/shoes" + shoesTextureNames[n]);
}

void Avater::ChangeDecks(int32_t n) {
  numCurrentTexDecks = n;
  SKINS* s = skins();
  if (!s) return;
  s->SetDecks();
  SetPartTexture(s->Decks, 0, "Texture/decks/deck_" + decksTextureNames[n]);
}

// A key not yet saved counts as different. Pants, shoes, decks and the shirt's variant are left
// out, and headwear colour and the cap, knit and outer variants count only while such an item is
// worn. Hair colour is compared regardless, as headwear has a hair material too.
bool Avater::IsChangeFace() const {
  const auto& saved = ProfileOf(*this).Textures;
  auto differs = [&saved](const char* key, int32_t value) {
    const auto it = saved.find(key);
    return it == saved.end() || it->second != value;
  };
  const int32_t head = numCurrentTexHeads, top = numCurrentTexTops;
  const int32_t body = skedi ? skedi->numCurrentPerson : numThisPerson;
  const int32_t skin = skedi ? skedi->GetMainColorPersons() : 0;
  return differs("Persons", body) || differs("TexHeads", head) || differs("TexTops", top) ||
         differs("TexTopsInner", InnerTexture) || differs("ColorPerson", skin) ||
         (head >= kFirstHeadwear && differs("ColorBousi", bousiColor)) || differs("ColorHair", hairColor) ||
         differs("ColorOuter", outerColor) || differs("ColorInner", innerColor) ||
         (top >= kFirstOuter && differs("TypeOuter", outerType)) ||
         ((head == 6 || head == 7) && differs("TypeCap", capType)) || (head == kKnit && differs("TypeKnit", knitType));
}

// The order is the wear code's and must match the Slot names in WearGallery.cpp. The body comes
// from the editor when there is one, since numThisPerson tells only man from woman and bodies 2 to
// 4 are creatures.
std::array<int32_t, 17> Avater::WearCode() const {
  const int32_t body = skedi ? skedi->numCurrentPerson : numThisPerson;
  const int32_t skin = skedi ? skedi->GetMainColorPersons() : 0;
  return {body, numCurrentTexHeads, numCurrentTexTops, InnerTexture, numCurrentTexPants, numCurrentTexShoes,
          numCurrentTexDecks, skin, bousiColor, hairColor, outerColor, innerColor, pantsColor, outerType, innerType,
          capType, knitType};
}

void Avater::ReserveTextures() const { ProfileOf(*this).SetTextures(WearCode()); }
