/*
 * Applies the player's choices of item, colour and variant to the rider and tracks what the
 * unowned ones cost. A choice moves its marker, changes the rider through SkaterEdit and updates
 * the selectors; an item or a top's variant can also change a pending price in cordinatePrices,
 * whose row for the current body makes up the total. The check button's visibility doubles as the
 * sign that something unpaid is worn. Buying grants the items and stores the look, while
 * ShowRootMenu(false) puts the stored one back.
 */
#include "appearance/UIEditSkater.h"

#include <algorithm>
#include <numeric>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ScreenText.h"
#include "ui/UIController.h"

namespace {
void Show(kt::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
void SetText(kt::Text* t, int32_t value) {
  if (t) t->text = std::to_string(value);
}
bool Owned(const DB& profile, int category, int item) { return profile.ClothUnlocks[category][item] == 1; }
int32_t Price(const DB& profile, int category, int item) { return profile.ClothPrices[category][item]; }
int32_t At(const std::unordered_map<std::string, int32_t>& texs, const char* key) {
  const auto it = texs.find(key);
  return it == texs.end() ? 0 : it->second;
}
}  // namespace

SkaterEdit* UIEditSkater::edit() const {
  SkaterView* rider = uiController->skater;
  return rider ? dynamic_cast<SkaterEdit*>(rider->Appearance()) : nullptr;
}

void UIEditSkater::SetAllSelector(const std::unordered_map<std::string, int32_t>& texs) {
  sex = At(texs, "Persons");
  // The deck row is picked before a creature body is folded to 0: decks have five rows, one per
  // body, but the clothes selectors have two. Body 3 fills decksSelector[3] and then clothes row
  // 0.
  decksSelector[std::clamp(sex, 0, 4)][0] = At(texs, "TexDecks");
  if (sex > 1) sex = 0;
  personsSelector = {At(texs, "Persons"), At(texs, "ColorPerson"), personsSelector[2]};
  const int32_t head = At(texs, "TexHeads"), top = At(texs, "TexTops");
  // The item decides which keys count: head 5 takes its colour from ColorHair and head 6 from
  // ColorBousi; top 6 reads the Inner keys and top 7 the Outer ones.
  headsSelector[sex] = {head, At(texs, head < 6 ? "ColorHair" : "ColorBousi"), At(texs, "TypeCap")};
  topsSelector[sex] = {top, At(texs, top < 7 ? "ColorInner" : "ColorOuter"), At(texs, top < 7 ? "TypeInner" : "TypeOuter")};
  pantsSelector[sex][0] = At(texs, "TexPants");
  pantsSelector[sex][1] = At(texs, "ColorPants");
  shoesSelector[sex][0] = At(texs, "TexShoes");
}

// Sums the current body's row alone, so a price still pending on another body is left out. With
// 300 for a head and 200 for a deck in that row, the total is 500.
int32_t UIEditSkater::CheckTotal() const {
  const auto& row = cordinatePrices[std::clamp(sex, 0, 4)];
  return std::accumulate(row.begin(), row.end(), 0);
}

void UIEditSkater::ShowRootMenu(bool isStart) {
  if (isStart) {
    Show(goWearRoot, true);
    if (sex > 1) sex = 0;
    const int body = personsSelector[0];
    defaultCordinate = {body, headsSelector[sex][0], topsSelector[sex][0], pantsSelector[sex][0], shoesSelector[sex][0],
                        decksSelector[std::clamp(body, 0, 4)][0]};
    if (lockInnerId >= 0) defaultInner = lockInnerId;
    faceBought_ = false;
  } else {
    // The saved look comes back only while the check button is shown; changes that cost nothing,
    // such as a new colour, stay on the rider.
    if (open_ != Open::None) BackRoot();
    Show(goWearRoot, false);
    if (IsCheckShown()) restoreSaved();
  }
  showCategoryButtons();
  sex = personsSelector[0];
}

// Puts the saved look back: the pending items return to those the screen opened with, the rider wears
// the stored look again, and the selectors follow it.
void UIEditSkater::restoreSaved() {
  // Refers to the row of the body being tried on, even after sex changes just below. The rows may
  // therefore be cleared only after the last read of it.
  const auto& pending = cordinatePrices[std::clamp(sex, 0, 4)];
  if (pending[0] != 0) {
    personsSelector[0] = defaultCordinate[0];
    sex = personsSelector[0];
  }
  const int row = std::clamp(sex, 0, 1);
  if (pending[1] != 0) headsSelector[row][0] = defaultCordinate[1];
  if (pending[2] != 0) {
    topsSelector[row][0] = defaultCordinate[2];
    if (innerSelector && defaultInner >= 0 && defaultInner < kButtons) moveMarker(-1, btnsTex[defaultInner]);
  }
  if (pending[3] != 0) pantsSelector[row][0] = defaultCordinate[3];
  if (pending[4] != 0) shoesSelector[row][0] = defaultCordinate[4];
  if (pending[5] != 0) decksSelector[std::clamp(personsSelector[0], 0, 4)][0] = defaultCordinate[5];
  const auto& saved = ProfileOf(*this).Textures;
  if (SkaterEdit* e = edit()) e->SetAllTex(saved);
  SetAllSelector(saved);
  resetPriceTag();
  clearInnerLock();
  for (auto& bodyRow : cordinatePrices) bodyRow.fill(0);
  SetText(txCheckNum, 0);
  Show(BtnCheck ? &BtnCheck->gameObject() : nullptr, false);
  if (SkaterEdit* e = edit()) e->DesideBody();
}

void UIEditSkater::showCategoryButtons() {
  // Creature bodies keep just the body and deck buttons. changeTex relies on this: it indexes the
  // two-row clothes selectors with sex, which would be out of range at 2 to 4.
  for (int c = 1; c <= 4; ++c)
    if (btnsWearSelect[c]) btnsWearSelect[c]->gameObject().SetActive(personsSelector[0] <= 1);
}

void UIEditSkater::resetPriceTag() {
  Show(priceTagSelect, false);
  SetText(priceSelect, 0);
  Show(priceTagSelectInner, false);
  SetText(priceSelectInner, 0);
}

void UIEditSkater::changeTex(int n) {
  if (n < 0 || n >= kButtons || markerOn(0, btnsTex[n])) return;
  SkaterEdit* e = edit();
  if (!e || !e->avater) return;
  // A man or woman wearing something unpaid may not switch body: the total would be read from
  // another row and the pending clothes would drop out of it. Creature bodies may switch, since
  // body and deck prices are kept per body.
  if (open_ == Open::Persons && IsCheckShown() && personsSelector[0] <= 1) {
    uiController->PutDialogOk(screen_text::ByLang(ProfileOf(*this), "変更を保存できません。\nまだ買っていないアイテムを着ています。",
                                                   screen_text::ByInterface(kt::ShellOf(*this).language, "您不能保存更改。装饰中有未上锁的道具。",
                                                                            "You can't save the changes. There are unlocked props in the decoration.")),
                              nullptr);
    return;
  }
  moveMarker(0, btnsTex[n]);
  int category = 0;
  switch (open_) {
    case Open::Persons:
      e->ChangePersons(n, "keep");
      personsSelector[0] = sex = n;
      personsSelector[1] = e->GetMainColorPersons();
      showColors(n < 2 ? Colors::Skin : Colors::Creatures, n < 2 ? kButtons : 5);
      moveMarker(1, btnsColor[personsSelector[1]]);
      e->DesideBody();
      showCategoryButtons();
      break;
    case Open::Heads:
      e->ChangeHeads(n);
      showHeadsTypes(n);
      headsSelector[sex] = {n, e->GetMainColorHeads(), e->GetCurrentTypeHeads()};
      moveMarker(1, btnsColor[headsSelector[sex][1]]);
      moveMarker(2, btnsType[std::min(headsSelector[sex][2], kTypes - 1)]);
      category = 1;
      break;
    case Open::Tops:
      e->ChangeTops(n);
      showTopsTypes(n);
      // The old lock goes first because lockInner leaves it standing when the new shirt is owned.
      // The new lock has to be in place before setCheckBtn below, which adds its price.
      clearInnerLock();
      if (n >= 7 && WornOpen(n, e->GetCurrentTypeTops())) lockInner();
      topsSelector[sex] = {n, e->GetMainColorTops(), e->GetCurrentTypeTops()};
      moveMarker(1, btnsColor[topsSelector[sex][1]]);
      moveMarker(2, btnsType[std::min(topsSelector[sex][2], kTypes - 1)]);
      e->DesideBody();
      category = 2;
      break;
    case Open::Pants:
      e->ChangePants(n);
      pantsSelector[sex][0] = n;
      moveMarker(1, btnsColor[e->GetMainColorPants()]);
      e->DesideBody();
      category = 3;
      break;
    case Open::Decks:
      e->ChangeDecks(n);
      decksSelector[std::clamp(personsSelector[0], 0, 4)][0] = n;
      category = 5;
      break;
    case Open::Shoes:
      e->ChangeShoes(n);
      shoesSelector[sex][0] = n;
      category = 4;
      break;
    case Open::None: return;
  }
  SetText(priceSelect, Price(ProfileOf(*this), category, n));
  Show(priceTagSelect, !Owned(ProfileOf(*this), category, n));
  setCheckBtn(category, n);
}

// Colours cost nothing, so no price or check button is touched here. Shoes and decks have no case
// of their own and change nothing on the rider.
void UIEditSkater::changeColor(int n) {
  if (n < 0 || n >= kButtons || markerOn(1, btnsColor[n])) return;
  SkaterEdit* e = edit();
  if (!e) return;
  moveMarker(1, btnsColor[n]);
  switch (open_) {
    case Open::Persons:
      e->ChangeColorPersons(n);
      personsSelector[1] = n;
      break;
    case Open::Heads:
      e->ChangeColorHeads(n);
      headsSelector[sex][1] = n;
      break;
    case Open::Tops:
      e->ChangeColorTops(n);
      topsSelector[sex][1] = n;
      break;
    case Open::Pants:
      e->ChangeColorPants(n);
      pantsSelector[sex][1] = n;
      break;
    default: break;
  }
}

void UIEditSkater::changeType(int n) {
  if (n < 0 || n >= kTypes || markerOn(2, btnsType[n])) return;
  SkaterEdit* e = edit();
  if (!e || !e->avater) return;
  moveMarker(2, btnsType[n]);
  if (open_ == Open::Heads) {
    e->ChangeTypeHeads(n);
    headsSelector[sex][2] = n;
    return;
  }
  if (open_ != Open::Tops) return;
  e->ChangeTypeTops(n);
  topsSelector[sex][2] = n;
  const int item = topsSelector[sex][0];
  // With the shirt underneath owned, opening or closing the outer layer changes no price, so the
  // check button stays as it is.
  if (item > 6 && Owned(ProfileOf(*this), 2, e->avater->InnerTexture)) {
    e->DesideBody();
    return;
  }
  // Top 7 is open only in variant 2, top 9 in variants 1 and 2. Closing the layer clears the lock,
  // and setCheckBtn then counts the top without the shirt.
  if (WornOpen(item, n))
    lockInner();
  else
    clearInnerLock();
  setCheckBtn(2, item);
  e->DesideBody();
}

void UIEditSkater::lockInner() {
  SkaterEdit* e = edit();
  if (!e || !e->avater) return;
  const int shirt = e->avater->InnerTexture;
  if (Owned(ProfileOf(*this), 2, shirt)) return;
  lockInnerId = shirt;
  lockInnerPrice = Price(ProfileOf(*this), 2, shirt);
  moveMarker(-1, btnsTex[shirt]);
  Show(priceTagSelectInner, true);
  SetText(priceSelectInner, lockInnerPrice);
}

// The id becomes -1 because 0 is an item number too.
void UIEditSkater::clearInnerLock() {
  lockInnerId = -1;
  lockInnerPrice = 0;
  Show(innerSelector, false);
  Show(priceTagSelectInner, false);
  SetText(priceSelectInner, 0);
}

void UIEditSkater::setPriceTags(int ind) {
  for (int i = 0; i < kButtons; ++i) {
    Show(priceTags[i], !Owned(ProfileOf(*this), ind, i));
    SetText(prices[i], Price(ProfileOf(*this), ind, i));
  }
}

void UIEditSkater::setCheckBtn(int ind, int n) {
  auto& row = cordinatePrices[std::clamp(sex, 0, 4)];
  // The entry is replaced, not added to, so a category holds only the item chosen last. An unowned
  // top 8 at 300 over a locked shirt at 100 gives 400; changing to an owned top 2 gives 0 and,
  // with nothing else pending, hides the button.
  row[ind] = Owned(ProfileOf(*this), ind, n) ? 0 : Price(ProfileOf(*this), ind, n);
  if (ind == 2 && n > 6 && lockInnerId != -1) row[ind] += lockInnerPrice;
  const int32_t total = CheckTotal();
  SetText(txCheckNum, total);
  Show(BtnCheck ? &BtnCheck->gameObject() : nullptr, total > 0);
}

void UIEditSkater::check() {
  // A balance equal to the total is enough: for a total of 500, 499 coins open the coin panel and
  // 500 lead to the question.
  if (kt::ShellOf(*this).wallet.Coins() < CheckTotal()) {
    // The shell's coin offer (the header's coin exchange answers it); the buy button stays for after it.
    kt::ShellOf(*this).panels.GetCoinsPanel();
    return;
  }
  uiController->PutDialogYesNo(PurchaseQuestion(), [this] { buy(); }, nullptr);
}

const std::array<BilingualLabel, UIEditSkater::kCategories> UIEditSkater::kCategoryLabels = {{
    {"btnPersons", "BODY", "体"}, {"btnHeads", "HEAD", "頭"}, {"btnTops", "TOP", "トップス"},
    {"btnPants", "PANTS", "パンツ"}, {"btnShoes", "SHOES", "くつ"}, {"btnDecks", "DECK", "デッキ"},
}};

std::string UIEditSkater::PurchaseQuestion() const {
  const bool japanese = screen_text::IsJapanese(ProfileOf(*this));
  const std::string total = std::to_string(CheckTotal());
  std::string items;
  // Pending prices {0, 300, 0, 0, 0, 200} list "HEAD 300, DECK 200" under a total of 500. A locked
  // shirt gets no entry of its own; its price is inside TOP's.
  const auto& pending = cordinatePrices[std::clamp(sex, 0, 4)];
  for (int i = 0; i < kCategories; ++i) {
    if (pending[i] <= 0) continue;
    if (!items.empty()) items += japanese ? "、" : ", ";
    items += std::string(japanese ? kCategoryLabels[i].japanese : kCategoryLabels[i].english) + " " + std::to_string(pending[i]);
  }
  return screen_text::ByLang(ProfileOf(*this), "合計 " + total + " COIN で購入しますか？\n" + items,
                             screen_text::ByInterface(kt::ShellOf(*this).language, "确定要购买嘛?\n" + total + " COIN",
                                                      "Buy for " + total + " COIN ?\n" + items));
}

void UIEditSkater::buy() {
  DB& db = ProfileOf(*this);
  const int body = personsSelector[0];
  sex = body;
  db.GetItem(0, body);
  db.GetItem(5, decksSelector[std::clamp(body, 0, 4)][0]);
  // Creature bodies have no clothes rows, so they get only body and deck. lockInnerId has to be
  // read before clearInnerLock resets it.
  if (body <= 1) {
    db.GetItem(1, headsSelector[body][0]);
    db.GetItem(2, topsSelector[body][0]);
    if (lockInnerId > 0) db.GetItem(2, lockInnerId);
    db.GetItem(3, pantsSelector[body][0]);
    db.GetItem(4, shoesSelector[body][0]);
    clearInnerLock();
  }
  // What was paid for is worn from now on, even if the game ends before the screen is left.
  faceBought_ = faceBought_ || IsChangeFace();
  // The face has to be compared before this call, since afterwards the stored look matches the one
  // worn.
  ReserveTextures();
  resetPriceTag();
  Show(innerSelector, false);
  SetText(txCheckNum, 0);
  Show(BtnCheck ? &BtnCheck->gameObject() : nullptr, false);
  // With this row empty and the button hidden, leaving the screen no longer puts the earlier look
  // back.
  cordinatePrices[std::clamp(sex, 0, 4)].fill(0);
  setPriceTags(getCurrentType());
  uiController->ResetHeaderInfo();
}

// Stays true for the rest of the visit once a changed face was bought; ShowRootMenu(true) resets
// that for the next one.
bool UIEditSkater::IsChangeFace() const {
  SkaterEdit* e = edit();
  return faceBought_ || (e && e->avater && e->avater->IsChangeFace());
}

void UIEditSkater::ReserveTextures() {
  if (SkaterEdit* e = edit(); e && e->avater) e->avater->ReserveTextures();
}

bool UIEditSkater::IsRootActive() const { return goWearRoot && goWearRoot->activeSelf(); }
bool UIEditSkater::IsThmActive() const { return goThms && goThms->activeSelf(); }
bool UIEditSkater::IsCheckShown() const { return BtnCheck && BtnCheck->gameObject().activeSelf(); }
