/*
 * Puts a rider's look together from a swappable body model and the clothes worn over it. SetSkater
 * has to run first: it finds the child objects, fills the parts registry and picks the man's
 * dressing. The Change methods then forward clothes to the current Avater and keep skin colour and
 * deck per body here. ChangePersons replaces the model and dresses the new one again, while
 * DesideBody picks a variant from the top and pants worn and hands it to ChangePersons.
 */
#include "appearance/SkaterEdit.h"

#include "appearance/Avater.h"
#include "appearance/PartTexture.h"
#include "platform/anim/Animator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/EventReceiver.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"

namespace {
constexpr const char* kModelName = "model";

// The variant matters for bodies 0 and 1 alone: body 0 with "t1p0" gives
// "Prefab/chara/person_man_t1p0", while body 3 has one prefab whatever the variant.
std::string BodyPath(int32_t n, const std::string& variant) {
  switch (n) {
    case 0: return "Prefab/chara/person_man_" + variant;
    case 1: return "Prefab/chara/person_women_" + variant;
    case 2: return "Prefab/chara/person_robot";
    case 3: return "Prefab/chara/person_skeleton";
    case 4: return "Prefab/chara/person_bear";
    case 5: return "Prefab/chara/person_man_low";
    case 6: return "Prefab/chara/person_woman_low";
    default: return "";
  }
}

// Texture names of the bodies' skins, and of the man's and the woman's faces.
constexpr const char* kSkinNames[SkaterEdit::kBodies] = {"male_body", "fema_body", "robo", "skul", "bear"};
constexpr const char* kFaceNames[2] = {"male_face", "fema_face"};

int32_t At(const SkaterEdit::WearTable& texs, const char* key) {
  const auto it = texs.find(key);
  return it == texs.end() ? 0 : it->second;
}
}  // namespace

void SkaterEdit::findChildren() {
  skater = GetComponent<Skater>();
  kt::GameObject& self = gameObject();
  goPerson = self.FindChild(kModelName);
  kt::GameObject* man = self.FindChild("attachAvaterMan");
  kt::GameObject* woman = self.FindChild("attachAvaterWomen");
  avMan = man ? man->GetComponent<Avater>() : nullptr;
  avWomen = woman ? woman->GetComponent<Avater>() : nullptr;
  for (Avater* a : {avMan, avWomen})
    if (a) {
      a->skedi = this;
      a->skaterTr = &a->transform();
    }
  ShoesThin = self.FindChild("ShoesThin");
  goShoes = goPerson ? goPerson->FindChild("Shoes") : nullptr;
}

void SkaterEdit::takeBodyParts() {
  kt::GameObject* body = goPerson ? goPerson->FindChild("body") : nullptr;
  skins_.PersonBody = body ? body->GetComponent<kt::SkinnedPart>() : nullptr;
}

// A part the model came dressed in moves beside the man's dressing, so it outlives a change of body.
void SkaterEdit::adoptDefaultPart(kt::SkinnedPart* part, void (SKINS::*set)(kt::SkinnedPart*)) {
  if (!part) return;
  if (avMan && part->gameObject().parent()) part->gameObject().parent()->SetParent(&avMan->gameObject(), false);
  (skins_.*set)(part);
}

// PersonBody is taken before the parts are registered, because the setters bind to it. The default
// parts are looked up before they are adopted, since adoption moves them out of the model that
// partNamed searches.
void SkaterEdit::SetSkater() {
  findChildren();
  skins_.Clear();
  if (IsUI) SKINS::SetInstanceUI(&skins_);
  takeBodyParts();
  if (goPerson) {
    auto partNamed = [this](const char* name) -> kt::SkinnedPart* {
      for (size_t i = 0; i < goPerson->childCount(); ++i)
        if (kt::GameObject* piece = goPerson->child(i).FindChild(name)) return piece->GetComponent<kt::SkinnedPart>();
      return nullptr;
    };
    defHeads = partNamed("hair");
    defTops = partNamed("tops");
    defPants = partNamed("pants");
  }
  defShoes = goShoes ? goShoes->GetComponent<kt::SkinnedPart>() : nullptr;
  kt::GameObject* deck = goPerson ? goPerson->FindChild("skateboard") : nullptr;
  defDecks = deck ? deck->GetComponent<kt::SkinnedPart>() : nullptr;
  adoptDefaultPart(defHeads, &SKINS::SetHeads);
  adoptDefaultPart(defTops, &SKINS::SetTops);
  adoptDefaultPart(defPants, &SKINS::SetPants);
  if (defShoes) skins_.SetShoes(defShoes);
  if (defDecks) skins_.SetDecks();
  if (ShoesThin) {
    skins_.SetParts(ShoesThin->GetComponentInChildren<kt::SkinnedPart>());
    ShoesThin->SetActive(false);
  }
  // A model that came without its clothes gets every part built at the first dressing.
  if (!defHeads || !defTops || !defPants)
    for (Avater* a : {avMan, avWomen})
      if (a) a->ResetModelName();
  avater = avMan;
}

void SkaterEdit::OnDestroy() {
  // Another preview rider may have registered itself since, so the pointer is cleared when it
  // still names this rider's registry.
  if (SKINS::instanceUI() == &skins_) SKINS::SetInstanceUI(nullptr);
}

// Binds the clothes kept across a body change to the new body's bones. The model's own shoes and
// the deck are not handled here; ChangePersons sees to them after the swap.
void SkaterEdit::rebindParts() {
  for (kt::SkinnedPart* part : {skins_.Heads, skins_.Tops, skins_.Pants}) skins_.SetParts(part);
  if (ShoesThin) skins_.SetParts(ShoesThin->GetComponentInChildren<kt::SkinnedPart>());
}

void SkaterEdit::showDressing(bool show) {
  for (Avater* a : {avMan, avWomen})
    if (a) a->gameObject().SetActive(show);
  if (ShoesThin && !show) ShoesThin->SetActive(false);
}

void SkaterEdit::ChangePersons(int32_t n, const std::string& tp) {
  const bool keep = tp == "keep";
  // Nothing is rebuilt when the body stays the same and its variant does too or does not matter.
  // With the man shown in "t1p1", a call with 0 and "t1p0" goes on to load a model, while 0 with
  // "keep" returns here.
  if (n == numCurrentPerson && goPerson && (n > 1 || tp == numCurrentPersonTP || keep)) return;
  if (!keep) numCurrentPersonTP = tp;
  auto body = kt::Resources::Load<kt::GameObject>(BodyPath(n, numCurrentPersonTP));
  if (!body) {
    kt::Log("No body model " + BodyPath(n, numCurrentPersonTP) + "; the rider keeps its body");
    return;
  }
  if (goPerson) {
    // The old model leaves the rider at once, so nothing finds its state machine or locators again.
    goPerson->SetActive(false);
    goPerson->SetName("");
    goPerson->SetParent(nullptr, false);
    scene().Destroy(*goPerson);
  }
  goPerson = &scene().Instantiate(*body, &gameObject());
  goPerson->SetName(kModelName);
  goPerson->AddComponent<SkaterState>();
  goPerson->AddComponent<EventReceiver>();
  // The order matters: rebindParts binds to PersonBody, which still points into the old model
  // until takeBodyParts replaces it.
  takeBodyParts();
  rebindParts();
  // Set before the dressing below, because ChangeDecks files the deck under the current body.
  numCurrentPerson = n;
  goShoes = goPerson->FindChild("Shoes");
  showDressing(n <= 1);
  if (n <= 1 && avater) {
    // The dressing being left is reset before the switch. The one then current, which is the same
    // one after a mere variant change, puts its remembered items on the new model.
    avater->ResetModelName();
    avater = n == 1 ? avWomen : avMan;
    avater->ChangeHeads(avater->numCurrentTexHeads);
    avater->ChangeTops(avater->numCurrentTexTops);
    avater->ChangePants(avater->numCurrentTexPants);
    ChangeShoes(avater->numCurrentTexShoes);
    ChangeDecks(eachDecks[n]);
  } else if (n < kBodies && avater) {
    ChangeDecks(eachDecks[n]);
  } else {
    // Bodies 5 and 6 have no slot in eachDecks, so the deck that came with the model is registered
    // as it is.
    skins_.SetDecks();
  }
  // The skater's links pointed at components of the destroyed model, so they are replaced before
  // ToState puts the new state machine in POSE.
  if (!IsUI && skater) {
    skater->skst = goPerson->GetComponent<SkaterState>();
    skater->skst->Init();
    skater->eventReceiver = goPerson->GetComponent<EventReceiver>();
    skater->skst->ToState(SkaterState::State::POSE, true);
  }
  if (n < kBodies) ChangeColorPersons(skinColors[n]);
}

void SkaterEdit::DesideBody() {
  // The digit after t follows the top: 0 gives 0, 7 gives 1, 1 to 6 give 1 or 2 by innerType, and
  // higher items keep 2. The digit after p is 0 for pants 0 and 1 otherwise. So top 3 with
  // innerType 0 and pants 2 gives "t1p1". Other bodies pass "t0p0", which ChangePersons ignores
  // for a body already shown.
  std::string variant = "t0p0";
  if (numCurrentPerson <= 1 && avater) {
    const int32_t top = avater->numCurrentTexTops;
    char a = '2';
    if (top == 0)
      a = '0';
    else if (top == 7)
      a = '1';
    else if (top <= 6)
      a = avater->innerType <= 0 ? '1' : '2';
    variant = std::string("t") + a + "p" + (avater->numCurrentTexPants == 0 ? '0' : '1');
  }
  ChangePersons(numCurrentPerson, variant);
}

void SkaterEdit::ChangeColorPersons(int32_t n) {
  if (numCurrentPerson >= kBodies) return;
  const std::string suffix = "_c" + std::to_string(n);
  SetPartTexture(skins_.PersonBody, 0, std::string("Texture/persons/") + kSkinNames[numCurrentPerson] + suffix);
  // The man and the woman have a face texture in slot 1 as well: body 1 with colour 2 uses
  // "fema_body_c2" and "fema_face_c2".
  if (numCurrentPerson <= 1)
    SetPartTexture(skins_.PersonBody, 1, std::string("Texture/persons/") + kFaceNames[numCurrentPerson] + suffix);
  skinColors[numCurrentPerson] = n;
}

// The body comes first because it decides which Avater receives the clothes, and DesideBody comes
// last because it reads the top and pants finally worn.
void SkaterEdit::SetAllTex(const WearTable& texs) {
  ChangePersons(At(texs, "Persons"), "keep");
  ChangeColorPersons(At(texs, "ColorPerson"));
  if (numCurrentPerson > 1) {
    ChangeDecks(At(texs, "TexDecks"));
    DesideBody();
    return;
  }
  const int32_t head = At(texs, "TexHeads");
  if (head < 6) {
    ChangeHeads(head);
    ChangeColorHeads(At(texs, "ColorHair"));
  } else {
    // The hair shown under the headwear takes the hair colour first.
    ChangeHeads(0);
    ChangeColorHeads(At(texs, "ColorHair"));
    ChangeHeads(head);
    ChangeColorHeads(At(texs, "ColorBousi"));
    // Headwear 6 and 7 takes its variant from TypeCap and 8 from TypeKnit; higher items have no
    // variant applied.
    if (head <= 7) ChangeTypeHeads(At(texs, "TypeCap"));
    if (head == 8) ChangeTypeHeads(At(texs, "TypeKnit"));
  }
  ChangeTops(At(texs, "TexTopsInner"));
  ChangeColorTops(At(texs, "ColorInner"));
  ChangeTypeTops(At(texs, "TypeInner"));
  // The inner shirt goes on before the outer layer: TexTopsInner 2 with TexTops 8 dresses shirt 2
  // first and then item 8. A TexTops of 6 or less is not applied, so the inner entry decides the
  // top.
  if (At(texs, "TexTops") > 6) {
    ChangeTops(At(texs, "TexTops"));
    ChangeColorTops(At(texs, "ColorOuter"));
    ChangeTypeTops(At(texs, "TypeOuter"));
  }
  ChangePants(At(texs, "TexPants"));
  ChangeColorPants(At(texs, "ColorPants"));
  ChangeShoes(At(texs, "TexShoes"));
  ChangeDecks(At(texs, "TexDecks"));
  DesideBody();
}

void SkaterEdit::ChangeHeads(int32_t n) { if (avater) avater->ChangeHeads(n); }
void SkaterEdit::ChangeTops(int32_t n) { if (avater) avater->ChangeTops(n); }
void SkaterEdit::ChangePants(int32_t n) { if (avater) avater->ChangePants(n); }
void SkaterEdit::ChangeColorHeads(int32_t n) { if (avater) avater->ChangeColorHeads(n); }
void SkaterEdit::ChangeColorTops(int32_t n) { if (avater) avater->ChangeColorTops(n); }
void SkaterEdit::ChangeColorPants(int32_t n) { if (avater) avater->ChangeColorPants(n); }
void SkaterEdit::ChangeTypeHeads(int32_t n) { if (avater) avater->ChangeTypeHeads(n); }
void SkaterEdit::ChangeTypeTops(int32_t n) { if (avater) avater->ChangeTypeTops(n); }

void SkaterEdit::ChangeShoes(int32_t n) {
  if (!goShoes && goPerson) goShoes = goPerson->FindChild("Shoes");
  if (avater) avater->ChangeShoes(n, goShoes, ShoesThin);
}

void SkaterEdit::ChangeDecks(int32_t n) {
  if (avater) avater->ChangeDecks(n);
  // Remembered per body, so that ChangePersons can put the same deck back when this body returns.
  if (numCurrentPerson < kBodies) eachDecks[numCurrentPerson] = n;
}

int32_t SkaterEdit::GetMainColorPersons() const {
  return numCurrentPerson < kBodies ? skinColors[numCurrentPerson] : 0;
}
int32_t SkaterEdit::GetMainColorHeads() const { return avater ? avater->GetMainColorHeads() : 0; }
int32_t SkaterEdit::GetMainColorTops() const { return avater ? avater->GetMainColorTops() : 0; }
int32_t SkaterEdit::GetMainColorPants() const { return avater ? avater->GetMainColorPants() : 0; }
int32_t SkaterEdit::GetCurrentTypeHeads() const { return avater ? avater->GetCurrentTypeHeads() : 0; }
int32_t SkaterEdit::GetCurrentTypeTops() const { return avater ? avater->GetCurrentTypeTops() : 0; }

void SkaterEdit::SetPose() {
  if (auto* animator = GetModelComponent<kt::Animator>()) animator->Play("Pose");
}
