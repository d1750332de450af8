// The skater editor's item panels: which buttons, colours, variants and markers each category shows, and
// the camera's framing of it.
#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "appearance/UIEditSkater.h"
#include "camera/CameraController.h"
#include "content/WearColors.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// A null object is skipped, so panels can be shown or hidden without testing each scene reference
// first.
void Show(kt::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
void ShowButton(kt::Button* b, bool show) {
  if (b) b->gameObject().SetActive(show);
}
}  // namespace

kt::Scene& UIEditSkater::ui() { return scene(); }

void UIEditSkater::Start() {
  auto bind = [](kt::Button* b, std::function<void()> act) {
    if (b) b->onClick.AddListener(std::move(act));
  };
  // The order must match btnsWearSelect: entry c opens the category of button c, numbered as in
  // getCurrentType and in openPanel's category argument.
  const std::array<void (UIEditSkater::*)(bool), kCategories> panels = {
      &UIEditSkater::toPersons, &UIEditSkater::toHeads, &UIEditSkater::toTops,
      &UIEditSkater::toPants,   &UIEditSkater::toShoes, &UIEditSkater::toDecks};
  // The member pointer is copied into the lambda, because the panels array is gone once Start
  // returns.
  for (int c = 0; c < kCategories; ++c) bind(btnsWearSelect[c], [this, open = panels[c]] { (this->*open)(true); });
  for (int i = 0; i < kButtons; ++i) {
    bind(btnsTex[i], [this, i] { changeTex(i); });
    bind(btnsColor[i], [this, i] { changeColor(i); });
  }
  for (int i = 0; i < kTypes; ++i) bind(btnsType[i], [this, i] { changeType(i); });
  // The inner-shirt marker wears the shirt it stands on.
  bind(btnInnerSelector, [this] {
    for (int i = 0; i < kButtons; ++i)
      if (innerSelector && innerSelector->parent() == &btnsTex[i]->gameObject()) return changeTex(i);
  });
  bind(BtnCheck, [this] { check(); });
  wide_.Add(goThms, -1.0f);
  // Placing the widened panel once here means it does not wait for the first regular Update.
  Update();
}

void UIEditSkater::Update() { wide_.Place(ProfileOf(*this).CurrentWideMargin()); }

// The numbers equal the category passed to openPanel by each panel. Persons falls into the
// default, so 0 stands for both the Persons panel and no open panel.
int UIEditSkater::getCurrentType() const {
  switch (open_) {
    case Open::Heads: return 1;
    case Open::Tops: return 2;
    case Open::Pants: return 3;
    case Open::Shoes: return 4;
    case Open::Decks: return 5;
    default: return 0;
  }
}

// Markers stand on their button as its child; -1 is the inner-shirt marker.
void UIEditSkater::moveMarker(int marker, kt::Button* onto) {
  // Marker 0 stands on the item, 1 on the colour and 2 on the variant. A missing marker or button
  // leaves everything as it was.
  kt::GameObject* m = marker < 0 ? innerSelector : eachSelectors[marker];
  if (!m || !onto) return;
  m->SetParent(&onto->gameObject(), false);
  m->SetActive(true);
}

// The active check matters because openPanel only hides markers: a hidden one is still the child
// of the button it last stood on.
bool UIEditSkater::markerOn(int marker, kt::Button* button) const {
  kt::GameObject* m = eachSelectors[marker];
  return m && button && m->activeSelf() && m->parent() == &button->gameObject();
}

// Resets the shared panel to a bare item list. The colour and variant frames and all markers are
// off afterwards, so callers must call showColors, showTypes and moveMarker after this, not
// before.
void UIEditSkater::openPanel(Open open, int category, int items) {
  open_ = open;
  Show(goWearRoot, false);
  Show(goThms, true);
  Show(goWakuBtnsTex, true);
  Show(goWakuBtnsColors, false);
  Show(goWakuBtnsType, false);
  for (kt::GameObject* m : eachSelectors) Show(m, false);
  Show(innerSelector, false);
  // Buttons from index items upwards are hidden: Pants passes 4, so buttons 0 to 3 remain.
  for (int i = 0; i < kButtons; ++i) ShowButton(btnsTex[i], i < items);
  showItemPictures(category);
  setPriceTags(category);
}

void UIEditSkater::closePanel(Open open) {
  // A close request for a panel that is not the open one is ignored, so it cannot take down the
  // panel that replaced it.
  if (open_ != open) return;
  open_ = Open::None;
  Show(goThms, false);
  Show(goWearRoot, true);
  // Persons is left out because toPersons never moves the camera to a framing of its own.
  if (open != Open::Persons) cameraController->SetMenuPosition();
}

// Goes through the panels' own closing branches so that their extra cleanup runs too, such as the
// inner marker and inner price in toTops. The price tag is reset whichever panel was open.
void UIEditSkater::BackRoot() {
  switch (open_) {
    case Open::Persons: toPersons(false); break;
    case Open::Heads: toHeads(false); break;
    case Open::Tops: toTops(false); break;
    case Open::Pants: toPants(false); break;
    case Open::Shoes: toShoes(false); break;
    case Open::Decks: toDecks(false); break;
    case Open::None: Show(goWearRoot, true); break;
  }
  Show(priceTagSelect, false);
  priceSelect->text = '0';
}

// Tints the swatches and shows the first count of them. Buttons past count are tinted as well,
// only hidden.
void UIEditSkater::showColors(Colors colors, int count) {
  Show(goWakuBtnsColors, true);
  for (int i = 0; i < kButtons; ++i) {
    ShowButton(btnsColor[i], i < count);
    glm::vec3 c{1.0f};
    switch (colors) {
      case Colors::Clothes: c = wear_colors::Cloth(i); break;
      case Colors::Hair: c = wear_colors::Hair(i); break;
      case Colors::Skin: c = wear_colors::Skin(i); break;
      case Colors::Creatures: {
        static const char* kKinds[] = {"robo", "skul", "bear"};
        // Creature bodies are 2 to 4, and the clamp keeps body - 2 inside both three-entry tables.
        // Body 3, for example, takes entry 1: "skul" with the shade 0.94, 0.92, 0.84.
        const int body = std::clamp(personsSelector[0], 2, 4);
        // The tint over each creature's own middle shade.
        static const glm::vec3 kShade[] = {{0.78f, 0.8f, 0.84f}, {0.94f, 0.92f, 0.84f}, {0.52f, 0.34f, 0.2f}};
        c = wear_colors::Creature(kKinds[body - 2], i) * kShade[body - 2];
        break;
      }
    }
    if (btnsColor[i])
      if (auto* swatch = btnsColor[i]->gameObject().GetComponent<kt::Image>()) swatch->color = glm::vec4(c, 1.0f);
  }
}

void UIEditSkater::showTypes(int count) {
  // With a count of 0 the whole frame goes, and callers read its active state to learn whether
  // there are variants to fill or mark.
  Show(goWakuBtnsType, count > 0);
  for (int i = 0; i < kTypes; ++i) ShowButton(btnsType[i], i < count);
}

void UIEditSkater::showItemPictures(int category) {
  // Pictures are asked for with 0 or 1 only, so bodies 2 to 4 share those of body 1.
  const int s = std::clamp(personsSelector[0], 0, 1);
  for (int i = 0; i < kButtons; ++i)
    if (thmsTex[i]) thmsTex[i]->sprite = thumbnails_.Item(ui(), category, s, i);
}

void UIEditSkater::showTypePictures(int category, int item) {
  const int s = std::clamp(personsSelector[0], 0, 1);
  // Only buttons switched on get a picture, so showTypes has to run before this.
  for (int i = 0; i < kTypes; ++i)
    if (thmsType[i] && btnsType[i]->gameObject().activeSelf()) thmsType[i]->sprite = thumbnails_.Variant(ui(), category, s, item, i);
}

void UIEditSkater::showHeadsTypes(int item) {
  // Caps come in five ways of wearing, the knit cap in three; hair and the hat in one.
  showTypes(item == 6 || item == 7 ? 5 : item == 8 ? 3 : 0);
  if (goWakuBtnsType && goWakuBtnsType->activeSelf()) showTypePictures(1, item);
  // Items 0 to 5 are tinted from the hair colours, 6 and above from the clothes colours.
  showColors(item > 5 ? Colors::Clothes : Colors::Hair, kButtons);
}

void UIEditSkater::showTopsTypes(int item) {
  // Top 0 has no variants; every other top has three.
  showTypes(item == 0 ? 0 : 3);
  if (goWakuBtnsType && goWakuBtnsType->activeSelf()) showTypePictures(2, item);
}

void UIEditSkater::toPersons(bool isshow) {
  if (!isshow) return closePanel(Open::Persons);
  openPanel(Open::Persons, 0, 5);
  const int body = personsSelector[0];
  // Bodies 0 and 1 choose among all skin colours, while creatures get five tints.
  showColors(body < 2 ? Colors::Skin : Colors::Creatures, body < 2 ? kButtons : 5);
  moveMarker(0, btnsTex[std::clamp(body, 0, 4)]);
  moveMarker(1, btnsColor[std::clamp(personsSelector[1], 0, kButtons - 1)]);
  showCategoryButtons();
}

void UIEditSkater::toHeads(bool isshow) {
  if (!isshow) {
    Show(goWakuBtnsColors, false);
    Show(goWakuBtnsType, false);
    return closePanel(Open::Heads);
  }
  openPanel(Open::Heads, 1, kButtons);
  const auto& row = headsSelector[sex];
  showHeadsTypes(row[0]);
  moveMarker(0, btnsTex[row[0]]);
  moveMarker(1, btnsColor[row[1]]);
  // Must follow showHeadsTypes, which decides whether the variant frame is active. A stored
  // variant beyond the last button is marked on the last one.
  if (goWakuBtnsType->activeSelf()) moveMarker(2, btnsType[std::min(row[2], kTypes - 1)]);
  cameraController->SetWearHeads();
}

void UIEditSkater::toTops(bool isshow) {
  // Closing also clears the inner shirt's marker and price, which the other panels do not use.
  if (!isshow) {
    Show(innerSelector, false);
    Show(priceTagSelectInner, false);
    priceSelectInner->text = '0';
    return closePanel(Open::Tops);
  }
  openPanel(Open::Tops, 2, kButtons);
  const auto& row = topsSelector[sex];
  showColors(Colors::Clothes, kButtons);
  showTopsTypes(row[0]);
  moveMarker(0, btnsTex[row[0]]);
  moveMarker(1, btnsColor[row[1]]);
  if (goWakuBtnsType->activeSelf()) moveMarker(2, btnsType[std::min(row[2], kTypes - 1)]);
  SkaterEdit* e = edit();
  // The inner marker needs a top numbered 7 or higher that is worn open, a button index in
  // lockInnerId, and an inner texture whose unlock entry is still 0. If one of these fails, the
  // marker stays hidden as openPanel left it.
  if (e && e->avater && row[0] >= 7 && WornOpen(row[0], row[2]) && lockInnerId >= 0 &&
      ProfileOf(*this).ClothUnlocks[2][e->avater->InnerTexture] == 0)
    moveMarker(-1, btnsTex[lockInnerId]);
  cameraController->SetWearTops();
}

void UIEditSkater::toPants(bool isshow) {
  if (!isshow) return closePanel(Open::Pants);
  openPanel(Open::Pants, 3, 4);
  showColors(Colors::Clothes, kButtons);
  // The clamp matches the four buttons shown, so the marker never lands on a hidden one.
  moveMarker(0, btnsTex[std::clamp(pantsSelector[sex][0], 0, 3)]);
  moveMarker(1, btnsColor[pantsSelector[sex][1]]);
  cameraController->SetWearPants();
}

void UIEditSkater::toShoes(bool isshow) {
  if (!isshow) return closePanel(Open::Shoes);
  openPanel(Open::Shoes, 4, kButtons);
  // Shoes have neither colours nor variants here, so only the item marker is placed.
  moveMarker(0, btnsTex[shoesSelector[sex][0]]);
  // Shoes and decks use the same camera framing.
  cameraController->SetWearDecks();
}

void UIEditSkater::toDecks(bool isshow) {
  if (!isshow) return closePanel(Open::Decks);
  openPanel(Open::Decks, 5, kButtons);
  // The chosen deck is kept per body, 0 to 4, whereas heads, tops, pants and shoes are looked up
  // by sex.
  moveMarker(0, btnsTex[decksSelector[std::clamp(personsSelector[0], 0, 4)][0]]);
  cameraController->SetWearDecks();
}
