/*
 * Fills the trick editor's lists from the player's profile and handles taps on its tabs, rows and
 * draw buttons. Init connects the widgets and calls MakeList, which turns each owned trick into a
 * row and collects the air rows in listUtbAir. A row's actions change the profile, let the rider
 * show the trick and, for air tricks, call AdjustScoreByActCnt to spread the new penalty over the
 * air rows. TrickDraws calls MakeList again when the owned tricks change.
 */
#include "tricks/UIEditTrick.h"
#include "core/ProfileLink.h"

#include <algorithm>

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTheme.h"
#include "skater/SkaterLinks.h"
#include "tricks/TrickBarTemplate.h"
#include "tricks/TrickScreenLinks.h"
#include "tricks/TrickText.h"
#include "tricks/UITrickBar.h"

namespace {
constexpr glm::vec4 kTabSelected{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kTabOther{0.0f, 0.03f, 0.12f, 0.3f};


// The scroll view of a list content (the content sits in the view's viewport).
kt::GameObject* ScrollViewOf(kt::GameObject* content) {
  // Content, viewport, view: two steps up. Gives null when the content is null or has no parent.
  return content && content->parent() ? content->parent()->parent() : nullptr;
}

// Old rows remain children of the content until the frame ends, so after a rebuild a search by
// name could still meet a hidden one.
void ClearRows(kt::GameObject& content) {
  for (const auto& row : content.children()) {
    // Gone from the lists at once; the objects go at the end of the frame.
    row->SetActive(false);
    content.scene()->Destroy(*row);
  }
}

void SetContentHeight(kt::GameObject& content, size_t rows) {
  // The content keeps the view's height up to five rows and gains one pitch for each row beyond: 3
  // rows add nothing, 7 rows add two pitches. The subtraction is done on int, as an unsigned one
  // would wrap below five.
  const float extra = static_cast<float>(std::max<int>(0, static_cast<int>(rows) - UIEditTrick::kRowsInView));
  kt::RectTransform* rect = content.GetComponent<kt::RectTransform>();
  rect->sizeDelta.y = UIEditTrick::kListHeight + kTrickBarPitch * extra;
}
}  // namespace

void UIEditTrick::Start() {
  // Wide screens keep the panel clear of the rounded edge.
  wide_.Add(goTrick, -1.0f);
  // Places the panel at once instead of waiting for the first regular update.
  Update();
}

void UIEditTrick::Update() { wide_.Place(ProfileOf(*this).CurrentWideMargin()); }

// Needs the widget pointers set beforehand. Call it once, since every call adds another set of
// listeners.
void UIEditTrick::Init() {
  btnGachaList->onClick.AddListener([this] { goGachaList->SetActive(true); });
  btnGachaListClose->onClick.AddListener([this] { goGachaList->SetActive(false); });
  btnNewTrick1->onClick.AddListener([this] { toNewTrick(1); });
  btnNewTrick11->onClick.AddListener([this] { toNewTrick(11); });
  btnTabAir->onClick.AddListener([this] { showTab(true); });
  btnTabGrind->onClick.AddListener([this] { showTab(false); });
  ResetTxExplain();
  MakeList();
  makeGachaList();
}

void UIEditTrick::toNewTrick(int32_t len) {
  if (!uiController) return;
  // Draws change the player's own tricks, so they are bought at home only.
  if (ProfileOf(*this).gameMode != DB::MYPARK) {
    // Japanese is chosen by the profile's language, Chinese by the shell's; anything else gets
    // English.
    uiController->PutDialogOk(ProfileOf(*this).Lang == "ja" ? "マイパークでのみできます。" : IsChineseInterface(kt::ShellOf(*this).language) ? "这只能在MyPark完成。" : "It can only be done at MyPark.");
    return;
  }
  uiController->StartGacha(len);
}

void UIEditTrick::showTab(bool air) {
  ScrollViewOf(goListContentAir)->SetActive(air);
  ScrollViewOf(goListContentGrind)->SetActive(!air);
  imgTabAir->color = air ? kTabSelected : kTabOther;
  imgTabGrind->color = air ? kTabOther : kTabSelected;
  // The hint is about air tricks only. Returning to the air tab does not show it; that is left to
  // AdjustScoreByActCnt.
  if (!air) goExplain->SetActive(false);
}

void UIEditTrick::MakeList() {
  ClearRows(*goListContentAir);
  ClearRows(*goListContentGrind);
  // These pointers lead to the rows just marked for destruction, so they must go before anything
  // walks the list.
  listUtbAir.clear();
  DBTrick& tricks = ProfileOf(*this).dbTrick;
  int grinds = 0;
  for (int32_t i = 0; i < kTrickCount; ++i) {
    const TrickInfo& row = DBTrick::TrickInfoes[static_cast<size_t>(i)];
    // A count of 0 means the trick is not owned. OTHER entries get no row even when counted.
    if (row.Type == TrickInfo::TrickType::OTHER || tricks.Tricks[static_cast<size_t>(i)] == 0) continue;
    const bool grind = row.Type == TrickInfo::TrickType::GRIND;
    UITrickBar& bar = grind ? addRow(*goListContentGrind, grinds++, i)
                            : addRow(*goListContentAir, static_cast<int>(listUtbAir.size()), i);
    if (!grind) listUtbAir.push_back(&bar);
  }
  // With more than five air rows the hint stays off: it is hidden here, and AdjustScoreByActCnt
  // leaves it alone above that number.
  if (listUtbAir.size() > static_cast<size_t>(kRowsInView)) goExplain->SetActive(false);
  AdjustScoreByActCnt();
  SetContentHeight(*goListContentAir, listUtbAir.size());
  SetContentHeight(*goListContentGrind, static_cast<size_t>(grinds));
}

UITrickBar& UIEditTrick::addRow(kt::GameObject& content, int place, int32_t index) {
  kt::GameObject& object = scene().Instantiate(*LoadTrickBarTemplate(), &content);
  const TrickInfo& row = DBTrick::TrickInfoes[static_cast<size_t>(index)];
  object.SetName("TrickBar" + std::to_string(row.ID));
  // Moves down from the template's own position: place 0 keeps it, place 2 lies two pitches lower.
  object.GetComponent<kt::RectTransform>()->anchoredPosition.y -= kTrickBarPitch * static_cast<float>(place);
  UITrickBar& bar = *object.GetComponent<UITrickBar>();
  bar.SetInfo(ProfileOf(*this).dbTrick.Tricks[static_cast<size_t>(index)], row, false);
  const bool air = row.IsAir();
  // The actions keep the catalogue index and a reference into the static trick table, which
  // outlives the row. The penalty is recomputed last because GetMinusNum has to see the switch
  // already made.
  bar.DeactivateAction = [this, index, air, &row] {
    ProfileOf(*this).dbTrick.TrickActivate(index, false);
    demonstrate(row);
    if (air) AdjustScoreByActCnt();
  };
  bar.ActivateAction = [this, index, air, &row] {
    demonstrate(row);
    ProfileOf(*this).dbTrick.TrickActivate(index, true);
    if (air) AdjustScoreByActCnt();
  };
  bar.button->onClick.AddListener([&bar] { bar.BarTap(); });
  return bar;
}

void UIEditTrick::demonstrate(const TrickInfo& trick) {
  SkaterView* skater = uiController ? uiController->GetSkater() : nullptr;
  if (!skater) return;
  // The rider plays clips by their motion name, whatever language the list is shown in.
  const std::string clip(trick.MotionName);
  if (trick.Type == TrickInfo::TrickType::GRIND)
    skater->ShowTrickGrind(clip);
  else
    skater->ShowTrick(clip, trick.Type == TrickInfo::TrickType::NOLLIE);
}

void UIEditTrick::AdjustScoreByActCnt() {
  const int32_t minus = ProfileOf(*this).dbTrick.GetMinusNum();
  // A negative number leaves the hint and the rows' scores as they are.
  if (minus < 0) return;
  if (listUtbAir.size() <= static_cast<size_t>(kRowsInView)) goExplain->SetActive(minus > 0);
  for (UITrickBar* bar : listUtbAir) bar->SetMinus(minus);
}

void UIEditTrick::ResetTxExplain() {
  const bool ja = ProfileOf(*this).Lang == "ja";
  txExplainJa->gameObject().SetActive(ja);
  txExplainEn->gameObject().SetActive(!ja);
}

void UIEditTrick::makeGachaList() {
  txGachaList->text = MakeGachaOddsText(IsChineseInterface(kt::ShellOf(*this).language));
  // The odds list scrolls over the whole text.
  kt::RectTransform& content = *txGachaList->gameObject().parent()->GetComponent<kt::RectTransform>();
  // The text must be set first, since the height is measured from it. The text's parent is the
  // scrolled content.
  content.sizeDelta.y = txGachaList->preferredHeight() + 2.0f * kt::theme::kCornerRadius;
}

void UIEditTrick::ShowTrick(bool isshow) { goTrick->SetActive(isshow); }

bool UIEditTrick::IsActive() const { return goTrick->activeSelf(); }
