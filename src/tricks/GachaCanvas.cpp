/*
 * Builds the draw screen's widgets in code and stores pointers to them in the UIGacha on the
 * canvas, which BuildCanvasGacha returns. The card, the tap area, the single OK and the result
 * panel are switched off once built, so showing them is left to later code. The result rows are
 * copies of the shared trick bar template, placed one pitch apart in a scrolling list. Labels in
 * both languages are applied last, when the named texts exist.
 */
#include "tricks/GachaCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "tricks/TrickBarTemplate.h"
#include "tricks/TrickListView.h"
#include "tricks/UIGacha.h"
#include "tricks/UITrickBar.h"
#include "core/BilingualText.h"

namespace {

// The draw screen's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"tapLabel", "TAP TO JUMP", "タップでジャンプ"},
    {"txResultTitle", "NEW TRICKS", "新しいトリック"},
    {"txResultMore", "▼  DRAG THE LIST FOR ALL 11  ▼", "▼  リストをドラッグして 11 個すべてを見る  ▼"},
};

constexpr int kSortOrder = 5;  // over the riding screen and the menus, under the dialogs
const glm::vec2 kCardSize{660.0f, 400.0f};
const glm::vec2 kOkSize{420.0f, 140.0f};
constexpr glm::vec4 kStarColor{1.0f, 0.80f, 0.22f, 1.0f};

// `y` is the distance down from the card's top edge; the text box is centred and 620 wide, which
// leaves 20 units free on either side.
kt::Text& CardText(kt::GameObject& card, const char* name, float fontSize, float y, float height) {
  kt::Text& text = kt::ui::CreateText(card, name, "", fontSize);
  text.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -y}, {kCardSize.x - 40.0f, height});
  return text;
}

void AddCard(kt::GameObject& canvas, UIGacha& gacha) {
  kt::Image& card = kt::ui::CreatePanel(canvas, "goCard", kCardSize);
  card.raycastTarget = false;
  // The camera keeps the rider right of the middle; the card stands clear of it on the left.
  card.rectTransform().Anchor({0.0f, 0.5f}, {120.0f, 120.0f}, kCardSize);
  // A thin accent frame marks it as a card.
  kt::Image& frame = kt::ui::CreateImage(card.gameObject(), "frame", kt::theme::kAccent, kCardSize);
  frame.cornerRadius = kt::theme::kCornerRadius;
  frame.outlineWidth = 6.0f;
  frame.raycastTarget = false;
  gacha.goCard = &card.gameObject();
  gacha.txStar = &CardText(card.gameObject(), "txStar", 64.0f, 36.0f, 80.0f);
  gacha.txStar->color = kStarColor;
  gacha.txTrick = &CardText(card.gameObject(), "txTrick", UIGacha::kCardTrickSize, 130.0f, 110.0f);
  gacha.txTrick->outlineWidth = 4.0f;
  gacha.txScore = &CardText(card.gameObject(), "txScore", 60.0f, 250.0f, 80.0f);
  gacha.txCount = &kt::ui::CreateText(card.gameObject(), "txCount", "", 40.0f);
  gacha.txCount->rectTransform().Anchor({1.0f, 0.0f}, {-28.0f, 20.0f}, {220.0f, 60.0f});
  gacha.txCount->alignment = kt::TextAlign::MiddleRight;
  card.gameObject().SetActive(false);
}

void AddTap(kt::GameObject& canvas, UIGacha& gacha) {
  // Fully transparent, yet still the target of taps: stretched over the canvas, it lets a tap
  // anywhere count.
  kt::Image& area = kt::ui::CreateImage(canvas, "btnTap", glm::vec4(0.0f), {0.0f, 0.0f});
  area.rectTransform().Stretch();
  kt::Button& tap = area.gameObject().AddComponent<kt::Button>();
  tap.targetGraphic = nullptr;
  kt::Image& label = kt::ui::CreatePanel(area.gameObject(), "tapLabel", {620.0f, 130.0f});
  label.cornerRadius = 65.0f;
  label.color = glm::vec4(kt::theme::kAccent.r, kt::theme::kAccent.g, kt::theme::kAccent.b, 0.92f);
  // Lets a tap on the label through to the area behind it, which holds the button.
  label.raycastTarget = false;
  label.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 90.0f}, {620.0f, 130.0f});
  kt::ui::CreateText(label.gameObject(), "Text", "TAP TO JUMP", 64.0f).outlineWidth = 3.0f;
  gacha.btnTap = &tap;
  area.gameObject().SetActive(false);
}

void AddResult(kt::GameObject& canvas, UIGacha& gacha) {
  // Four and a half finger-sized rows show: the half row and the hint under the list tell that it scrolls.
  const glm::vec2 listSize{kTrickBarSize.x + 40.0f, 4.5f * kTrickBarPitch + 20.0f};
  constexpr float kHintHeight = 70.0f;
  const glm::vec2 panelSize{listSize.x + 60.0f, listSize.y + 300.0f + kHintHeight};
  kt::Image& panel = kt::ui::CreatePanel(canvas, "goResult", panelSize);
  panel.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
  kt::Text& title = kt::ui::CreateText(panel.gameObject(), "txResultTitle", "NEW TRICKS", kt::theme::kTitleSize);
  title.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -20.0f}, {800.0f, 100.0f});
  kt::GameObject& rows = CreateTrickList(panel.gameObject(), "goResultList", listSize);
  // CreateTrickList returns the content that holds the rows; the list's outer object, two levels
  // up, is what gets placed on the panel.
  kt::ui::RectOf(*rows.parent()->parent()).Anchor({0.5f, 1.0f}, {0.0f, -130.0f}, listSize);
  // The content is as tall as all the rows, not the visible 4.5, which gives the list its
  // scrolling range.
  kt::ui::RectOf(rows).sizeDelta.y = kTrickBarPitch * UIGacha::kResultRows + 20.0f;
  for (int i = 0; i < UIGacha::kResultRows; ++i) {
    // Each row is an instance of its own, so renaming or moving it leaves the shared template
    // alone.
    kt::GameObject& row = canvas.scene()->Instantiate(*LoadTrickBarTemplate(), &rows);
    row.SetName("resultBar" + std::to_string(i));
    // Subtracted from the template's own offset, so row 0 keeps its top margin and row 3 sits
    // three pitches lower.
    row.GetComponent<kt::RectTransform>()->anchoredPosition.y -= kTrickBarPitch * static_cast<float>(i);
    UITrickBar& bar = *row.GetComponent<UITrickBar>();
    // `bar` refers to the component itself, so the capture outlives the loop pass and stays valid
    // as long as the row does; the listener hangs on that row's own button.
    bar.button->onClick.AddListener([&bar] { bar.BarTap(); });
    gacha.resultBars[static_cast<size_t>(i)] = &bar;
  }
  kt::Text& hint = kt::ui::CreateText(panel.gameObject(), "txResultMore", "", 38.0f);
  hint.color = kt::theme::kTextMuted;
  // The list starts 130 down, so this puts the hint 10 units below its lower edge.
  hint.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -140.0f - listSize.y}, {listSize.x, kHintHeight});
  kt::Button& ok = kt::ui::CreateButton(panel.gameObject(), "btnOkResult", "OK", kOkSize, true);
  ok.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 24.0f}, kOkSize);
  gacha.btnOkResult = &ok;
  gacha.goResult = &panel.gameObject();
  panel.gameObject().SetActive(false);
}

}  // namespace

UIGacha& BuildCanvasGacha(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasGacha", kSortOrder);
  UIGacha& gacha = canvas.AddComponent<UIGacha>();
  AddCard(canvas, gacha);
  AddTap(canvas, gacha);
  kt::Button& ok = kt::ui::CreateButton(canvas, "btnOkSingle", "OK", kOkSize, true);
  // Same spot as the tap label, centred 90 units above the foot, so the two should not be shown
  // together.
  ok.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 90.0f}, kOkSize);
  ok.gameObject().SetActive(false);
  gacha.btnOkSingle = &ok;
  AddResult(canvas, gacha);
  LabelBothLanguages(canvas, kLabels);
  return gacha;
}
