/*
 * Builds the trick editor's panel on the menu canvas and hands its widgets to a new UIEditTrick
 * through that component's public pointers. BuildTrickEditor lays out the button column, the two
 * lists, the hint and the odds panel, using small helpers that share the sizes below. Sizes derive
 * from the row size and the touch constants, so a change to the row template resizes the panel as
 * well. The caller still has to set uiController and call Init, which connects the buttons and
 * fills the lists.
 */
#include "tricks/TrickEditorCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "tricks/TrickBarTemplate.h"
#include "tricks/TrickListView.h"
#include "tricks/UIEditTrick.h"
#include "core/BilingualText.h"

namespace {

// The trick editor's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"txGachaListTitle", "ODDS PER TRICK", "トリックごとの確率"},
    {"btnGachaListClose", "CLOSE", "閉じる"},
    {"btnTabAir", "AIR", "エア"},
    {"btnTabGrind", "GRIND", "グラインド"},
    {"btnGachaList", "ODDS", "確率"},
    {"btnNewTrick1", "1 TRICK\nX 10", "1回引く\nX 10"},
    {"btnNewTrick11", "11 TRICKS\nX 100", "11回引く\nX 100"},
};

// Canvas units.
constexpr float kPad = 20.0f;
constexpr float kColumnWidth = 250.0f;
// A row is 960 wide, so the list is 1000 with a pad of 20 on each side. kPanelSize reads this
// value when it is initialised, so this definition has to stay above it.
const glm::vec2 kListSize{kTrickBarSize.x + 2.0f * kPad, UIEditTrick::kListHeight};
// A finger's gap between the button column and the list.
const glm::vec2 kPanelSize{kColumnWidth + kt::theme::kTouchGap + kListSize.x + 2.0f * kPad, kListSize.y + 2.0f * kPad};
constexpr float kPanelTop = 150.0f;  // below the menu header
const glm::vec2 kColumnButton{kColumnWidth, kt::theme::kTouchTarget};
constexpr float kColumnPitch = kt::theme::kTouchTarget + kt::theme::kTouchGap;  // a finger's gap between buttons

// `top` is the distance down from the panel's top edge; it is negated because y grows upwards.
kt::Button& ColumnButton(kt::GameObject& panel, const char* name, const char* label, float top, bool accent = false) {
  kt::Button& button = kt::ui::CreateButton(panel, name, label, kColumnButton, accent);
  button.rectTransform().Anchor({0.0f, 1.0f}, {kPad, -top}, kColumnButton);
  return button;
}

// A tab button with the overlay that dims it while the other tab shows.
kt::Image& Tab(kt::GameObject& panel, const char* name, const char* overlay, const char* label, float top,
               kt::Button*& button) {
  button = &ColumnButton(panel, name, label, top);
  // The overlay starts fully transparent, which is the look of the selected tab. It lies over the
  // button, so it must not be a raycast target or it would take the button's taps.
  kt::Image& dim = kt::ui::CreateImage(button->gameObject(), overlay, glm::vec4(0.0f), kColumnButton);
  dim.cornerRadius = kt::theme::kCornerRadius;
  dim.raycastTarget = false;
  return dim;
}

kt::GameObject& List(kt::GameObject& panel, const char* view, const char* content) {
  // CreateTrickList returns the content, not the scroll view. The view is two parents up, past the
  // viewport, and that is the object to anchor; the content is then renamed from its default to
  // the name given here.
  kt::GameObject& rows = CreateTrickList(panel, view, kListSize);
  kt::ui::RectOf(*rows.parent()->parent()).Anchor({1.0f, 0.5f}, {-kPad, 0.0f}, kListSize);
  rows.SetName(content);
  return rows;
}

// The hint hangs under the panel, so it never covers a row.
void AddExplain(kt::GameObject& panel, UIEditTrick& editor) {
  const glm::vec2 size{kPanelSize.x - 2.0f * kPad, 110.0f};
  kt::Image& hint = kt::ui::CreateImage(panel, "goExplain", glm::vec4(0.55f, 0.16f, 0.10f, 0.88f), size);
  hint.cornerRadius = 22.0f;
  hint.raycastTarget = false;
  kt::RectTransform& rect = hint.rectTransform();
  // Anchored to the middle of the panel's bottom edge with the pivot at the hint's own top, so it
  // hangs 8 units below the panel however tall either of them is.
  rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.anchoredPosition = {0.0f, -8.0f};  // the panel and its hint end above the screen's bottom
  rect.sizeDelta = size;
  editor.goExplain = &hint.gameObject();
  editor.txExplainJa = &kt::ui::CreateText(
      hint.gameObject(), "txExplainJa", "トリックをOFFにするとスコアが下がります\n10個ONになるまで、OFF1個につき全トリック -10%", 34.0f);
  editor.txExplainEn = &kt::ui::CreateText(
      hint.gameObject(), "txExplainEn",
      "Switching air tricks off costs points:\neach one off takes 10% off every trick until 10 are on", 34.0f);
  // Hidden at first; UIEditTrick::AdjustScoreByActCnt shows it when there is a penalty.
  hint.gameObject().SetActive(false);
}

void AddOddsList(kt::GameObject& panel, UIEditTrick& editor) {
  kt::Image& odds = kt::ui::CreatePanel(panel, "goGachaList", kPanelSize);
  odds.color = glm::vec4(0.04f, 0.05f, 0.08f, 1.0f);  // opaque: the rows under it do not show through
  editor.goGachaList = &odds.gameObject();
  kt::Text& title = kt::ui::CreateText(odds.gameObject(), "txGachaListTitle", "ODDS PER TRICK", kt::theme::kTitleSize);
  title.rectTransform().Anchor({0.0f, 1.0f}, {2.0f * kPad, -kPad}, {700.0f, 90.0f});
  title.alignment = kt::TextAlign::MiddleLeft;
  // The 150 units leave room for the title: it starts 20 below the top and is 90 tall, so it ends
  // at 110, while the list stands 20 above the bottom and begins at 130.
  const glm::vec2 listSize{kPanelSize.x - 4.0f * kPad, kPanelSize.y - 150.0f};
  kt::GameObject& content = CreateTrickList(odds.gameObject(), "goGachaListView", listSize);
  kt::ui::RectOf(*content.parent()->parent()).Anchor({0.5f, 0.0f}, {0.0f, kPad}, listSize);
  editor.txGachaList = &kt::ui::CreateText(content, "txGachaList", "", 36.0f);
  editor.txGachaList->alignment = kt::TextAlign::UpperLeft;
  // The text fills the content, whose height UIEditTrick::makeGachaList later sets from the text's
  // preferred height.
  editor.txGachaList->rectTransform().Stretch(kPad);
  const glm::vec2 closeSize{260.0f, kt::theme::kTouchTarget};
  kt::Button& close = kt::ui::CreateButton(odds.gameObject(), "btnGachaListClose", "CLOSE", closeSize);
  close.rectTransform().Anchor({1.0f, 1.0f}, {-kPad, -kPad}, closeSize);
  editor.btnGachaListClose = &close;
  odds.gameObject().SetActive(false);
}

}  // namespace

UIEditTrick& BuildTrickEditor(kt::GameObject& canvas) {
  // The component sits on the canvas and not on goTrick, so hiding the panel does not switch the
  // editor itself off.
  UIEditTrick& editor = canvas.AddComponent<UIEditTrick>();
  kt::Image& panel = kt::ui::CreatePanel(canvas, "goTrick", kPanelSize);
  panel.rectTransform().Anchor({1.0f, 1.0f}, {-40.0f, -kPanelTop}, kPanelSize);
  kt::GameObject& p = panel.gameObject();
  editor.goTrick = &p;

  editor.imgTabAir = &Tab(p, "btnTabAir", "imgTabAir", "AIR", kPad, editor.btnTabAir);
  editor.imgTabGrind = &Tab(p, "btnTabGrind", "imgTabGrind", "GRIND", kPad + kColumnPitch, editor.btnTabGrind);
  // The same colour as kTabOther in UIEditTrick.cpp. With the grind list hidden below, the panel
  // starts out as showTab(true) would leave it, so keep the two in step.
  editor.imgTabGrind->color = glm::vec4(0.0f, 0.03f, 0.12f, 0.3f);
  editor.btnGachaList = &ColumnButton(p, "btnGachaList", "ODDS", kPad + 2.0f * kColumnPitch);
  // The draw buttons are placed from the bottom up and the other three from the top down. With a
  // touch target of 124 and a gap g, the third button ends at 392 + 2g and the first draw button
  // starts at 412 + 4g, so the groups stay apart.
  const float lastTop = kPanelSize.y - kPad - kColumnButton.y;
  editor.btnNewTrick1 = &ColumnButton(p, "btnNewTrick1", "1 TRICK\nX 10", lastTop - kColumnPitch);
  editor.btnNewTrick11 = &ColumnButton(p, "btnNewTrick11", "11 TRICKS\nX 100", lastTop, true);

  editor.goListContentAir = &List(p, "goListAir", "goListContentAir");
  editor.goListContentGrind = &List(p, "goListGrind", "goListContentGrind");
  editor.goListContentGrind->parent()->parent()->SetActive(false);
  AddExplain(p, editor);
  LabelBothLanguages(p, kLabels);
  AddOddsList(p, editor);
  p.SetActive(false);
  return editor;
}
