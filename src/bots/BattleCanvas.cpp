/*
 * Builds the battle overlay once, in code, and hands back its two controllers. Each Add function
 * creates one part of the canvas and stores pointers to its texts and images in UIBattle or
 * BattleClockPanel, which fill them later. Creation order is also layering: the entry and result
 * lists come after the live list and cover it. Labels are applied once the named texts and buttons
 * exist, and the canvas is left inactive at the end.
 */
#include "bots/BattleCanvas.h"

#include "bots/BattleClockPanel.h"
#include "bots/UIBattle.h"
#include "core/BilingualText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

namespace {

// The battle canvas's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"txEntryTitle", "ENTRY", "エントリー"},
    {"txResultTitle", "RESULT", "結果"},
    {"btnLeave", "LEAVE", "退出"},
    {"txPlace1", "1st", "1位"},
    {"txPlace2", "2nd", "2位"},
    {"txPlace3", "3rd", "3位"},
};

// Canvas units (1920 x 1080). The live list keeps to the left edge between the riding screen's trick labels
// and its stick; the leave button and the clock take the top middle, one before the attack, one during it;
// the entry and result lists fill the middle over the wide shot.
constexpr float kEdge = 40.0f;
constexpr float kRowHeight = 40.0f;
constexpr float kLiveFont = 34.0f;  // 12 CSS pixels on a phone 390 pixels high
// Ten rows of 40 plus 10 units of margin above and below give a height of 420.
const glm::vec2 kLiveList{360.0f, 10 * kRowHeight + 20.0f};
const glm::vec2 kSlot{300.0f, 330.0f};
constexpr float kFaceSide = 200.0f;
constexpr float kResultRow = 72.0f;
// Ten rows of 72 plus 130 for the title and the bottom margin give a height of 850.
const glm::vec2 kResultList{1240.0f, 10 * kResultRow + 130.0f};

// Creates an empty text, which the caller, the language table or UIBattle fills. The position is
// counted from the anchor point, so right-hand columns use negative x and items hung from the top
// negative y.
kt::Text& Label(kt::GameObject& parent, const std::string& name, float fontSize, kt::TextAlign align,
                const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
  kt::Text& t = kt::ui::CreateText(parent, name, "", fontSize);
  t.alignment = align;
  t.rectTransform().Anchor(anchor, position, size);
  return t;
}

// A band behind the player's row: the row stands out by its shape, not only by its colour.
kt::Image& MineBand(kt::GameObject& row, const std::string& name) {
  kt::Image& band = kt::ui::CreateImage(row, name, glm::vec4(glm::vec3(UIBattle::kPlayerColor), 0.22f), {0.0f, 0.0f});
  // The band must not catch touches meant for what lies under the row.
  band.raycastTarget = false;
  band.cornerRadius = 12.0f;
  kt::RectTransform& r = band.rectTransform();
  // Anchors spanning the parent with a zero sizeDelta stretch the band over the whole row,
  // whatever the row's size. This is why it can be created with size zero and serve both the live
  // and the result list.
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.sizeDelta = {0.0f, 0.0f};
  // Hidden from the start; it is shown only on the row that holds the player.
  band.gameObject().SetActive(false);
  return band;
}

void AddLiveList(kt::GameObject& canvas, UIBattle& ui) {
  kt::Image& list = kt::ui::CreatePanel(canvas, "goRankList", kLiveList);
  // Under the trick labels and above the push stick's resting place (300 units up); a thumb landing on it
  // still steers.
  list.rectTransform().Anchor({0.0f, 1.0f}, {kEdge * 0.5f, -320.0f}, kLiveList);
  list.raycastTarget = false;
  ui.goRankList = &list.gameObject();
  for (int i = 0; i < UIBattle::kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    kt::GameObject& row = kt::ui::CreateGroup(list.gameObject(), "row" + n);
    // Row 0 starts 10 units below the panel's top and row 9 starts at 370, ending at 410 of the
    // 420 available.
    row.GetComponent<kt::RectTransform>()->Anchor({0.5f, 1.0f}, {0.0f, -10.0f - kRowHeight * i},
                                                  {kLiveList.x - 20.0f, kRowHeight});
    const auto k = static_cast<size_t>(i);
    // The band is created before the row's texts so that it lies behind them.
    ui.imgMine[k] = &MineBand(row, "imgMine" + n);
    // In a row 340 wide the rank takes 6 to 50, the name 60 to 222 and the score 224 to 334.
    // Widening one column makes it run into the next.
    ui.txRanks[k] = &Label(row, "txRank" + n, kLiveFont, kt::TextAlign::MiddleLeft, {0, 0.5f}, {6, 0}, {44, kRowHeight});
    ui.txNames[k] = &Label(row, "txName" + n, kLiveFont, kt::TextAlign::MiddleLeft, {0, 0.5f}, {60, 0}, {162, kRowHeight});
    ui.txScores[k] = &Label(row, "txScore" + n, kLiveFont, kt::TextAlign::MiddleRight, {1, 0.5f}, {-6, 0}, {110, kRowHeight});
  }
}

void AddEntryList(kt::GameObject& canvas, UIBattle& ui) {
  // Five columns and two rows of slots give 1600 by 910. The extra 250 in height holds the title
  // above and the prizes below.
  const glm::vec2 size{5 * kSlot.x + 100.0f, 2 * kSlot.y + 250.0f};
  kt::Image& list = kt::ui::CreatePanel(canvas, "goEntryList", size);
  list.color.a = 0.95f;  // the live list underneath does not show through
  ui.goEntryList = &list.gameObject();
  kt::Text& title = Label(list.gameObject(), "txEntryTitle", 64.0f, kt::TextAlign::MiddleCenter, {0.5f, 1.0f},
                          {0.0f, -20.0f}, {size.x, 90.0f});
  title.text = "ENTRY";
  title.color = kt::theme::kAccent;
  for (int i = 0; i < UIBattle::kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    const auto k = static_cast<size_t>(i);
    // Slots fill left to right, then down. Slot i = 7 is column 2 of row 1, which puts it at x
    // 650, y -440.
    const glm::vec2 at{50.0f + kSlot.x * static_cast<float>(i % 5), -110.0f - kSlot.y * static_cast<float>(i / 5)};
    // Drawing each slot 16 units smaller than its cell leaves the gap between neighbours.
    kt::Image& slot = kt::ui::CreateImage(list.gameObject(), "entry" + n, kt::theme::kRaised, kSlot - 16.0f);
    slot.cornerRadius = kt::theme::kCornerRadius;
    slot.rectTransform().Anchor({0.0f, 1.0f}, at, kSlot - 16.0f);
    kt::Image& face = kt::ui::CreateImage(slot.gameObject(), "imgEntryFace" + n, glm::vec4(1.0f), {kFaceSide, kFaceSide});
    face.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -12.0f}, {kFaceSide, kFaceSide});
    ui.imgEntryFaces[k] = &face;
    // The face ends 102 units above the slot's bottom edge, the name spans 50 to 100 and the class
    // 8 to 52, so a larger face would cover the name.
    ui.txEntryNames[k] = &Label(slot.gameObject(), "txEntryName" + n, 36.0f, kt::TextAlign::MiddleCenter,
                                {0.5f, 0.0f}, {0.0f, 50.0f}, {kSlot.x - 30.0f, 50.0f});
    ui.txEntryClass[k] = &Label(slot.gameObject(), "txEntryClass" + n, 30.0f, kt::TextAlign::MiddleCenter,
                                {0.5f, 0.0f}, {0.0f, 8.0f}, {kSlot.x - 30.0f, 44.0f});
    ui.txEntryClass[k]->color = kt::theme::kTextMuted;
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The three prizes are centred on x = -480, 0 and 480.
    const float x = (static_cast<float>(i) - 1.0f) * 480.0f;
    // The place ends 10 units left of x and the prize starts 10 units right of it, so each pair
    // reads as one item around its centre.
    kt::Text& place = Label(list.gameObject(), "txPlace" + n, 44.0f, kt::TextAlign::MiddleRight, {0.5f, 0.0f},
                            {x - 85.0f, 40.0f}, {150.0f, 70.0f});
    place.color = kt::theme::kAccent;
    ui.txAchieves[static_cast<size_t>(i)] = &Label(list.gameObject(), "txAchieve" + n, 52.0f,
                                                    kt::TextAlign::MiddleLeft, {0.5f, 0.0f}, {x + 110.0f, 40.0f},
                                                    {200.0f, 70.0f});
  }
}

void AddResultList(kt::GameObject& canvas, UIBattle& ui) {
  kt::Image& list = kt::ui::CreatePanel(canvas, "goRankListR", kResultList);
  list.color.a = 0.95f;  // the rider and the park behind do not show through the faces and names
  // Raised by 70 so that the list's lower edge stands 185 units above the canvas bottom, leaving
  // room for the end button there.
  list.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 70.0f}, kResultList);
  ui.goRankListR = &list.gameObject();
  kt::Text& title = Label(list.gameObject(), "txResultTitle", 64.0f, kt::TextAlign::MiddleCenter, {0.5f, 1.0f},
                          {0.0f, -15.0f}, {kResultList.x, 90.0f});
  title.text = "RESULT";
  title.color = kt::theme::kAccent;
  for (int i = 0; i < UIBattle::kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    const auto k = static_cast<size_t>(i);
    kt::GameObject& row = kt::ui::CreateGroup(list.gameObject(), "result" + n);
    // The last of ten rows starts at 758 and ends at 830 of the panel's 850 units.
    row.GetComponent<kt::RectTransform>()->Anchor({0.5f, 1.0f}, {0.0f, -110.0f - kResultRow * i},
                                                  {kResultList.x - 60.0f, kResultRow});
    ui.imgMineR[k] = &MineBand(row, "imgMineR" + n);
    // The place number is written once and no pointer to it is kept: rows stand in order of place,
    // and only the rider shown in them changes.
    Label(row, "txPlaceR" + n, 44.0f, kt::TextAlign::MiddleLeft, {0, 0.5f}, {10, 0}, {80, kResultRow}).text = n;
    kt::Image& face = kt::ui::CreateImage(row, "imgResultFace" + n, glm::vec4(1.0f), {66.0f, 66.0f});
    face.rectTransform().Anchor({0, 0.5f}, {100, 0}, {66.0f, 66.0f});
    ui.imgResultFaces[k] = &face;
    // The face ends at 166, the name spans 200 to 660, the class 680 to 900 and the score 950 to
    // 1170 of the row's 1180 units.
    ui.txNamesR[k] = &Label(row, "txNameR" + n, 44.0f, kt::TextAlign::MiddleLeft, {0, 0.5f}, {200, 0}, {460, kResultRow});
    ui.txResultClass[k] = &Label(row, "txResultClass" + n, 36.0f, kt::TextAlign::MiddleLeft, {0, 0.5f}, {680, 0},
                                 {220, kResultRow});
    ui.txScoresR[k] = &Label(row, "txScoreR" + n, 44.0f, kt::TextAlign::MiddleRight, {1, 0.5f}, {-10, 0},
                             {220, kResultRow});
  }
}

BattleClockPanel& AddClock(kt::GameObject& canvas) {
  // The component sits on the canvas and not on the timer panel, so hiding the panel does not
  // deactivate the component itself.
  BattleClockPanel& clock = canvas.AddComponent<BattleClockPanel>();
  const glm::vec2 panel{260.0f, 130.0f};
  kt::Image& timer = kt::ui::CreatePanel(canvas, "goTimer", panel);
  timer.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -kEdge}, panel);
  clock.goTimer = &timer.gameObject();
  clock.txLastSec = &kt::ui::CreateText(timer.gameObject(), "txLastSec", "100", 84.0f);
  // The count-down hangs from the canvas rather than from goTimer, so it can be shown while the
  // panel is hidden.
  clock.txCountDown = &kt::ui::CreateText(canvas, "txCountDown", "", 260.0f);
  clock.txCountDown->rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 80.0f}, {1400.0f, 320.0f});
  timer.gameObject().SetActive(false);
  clock.txCountDown->gameObject().SetActive(false);
  return clock;
}

}  // namespace

BattleCanvas BuildCanvasBattle(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasBattle", 1);
  UIBattle& ui = canvas.AddComponent<UIBattle>();
  AddLiveList(canvas, ui);

  const glm::vec2 message{1100.0f, 120.0f};
  kt::Image& panel = kt::ui::CreatePanel(canvas, "goMessage", message);
  // The message starts 190 units down, just under the clock panel, which ends at 170.
  panel.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -190.0f}, message);
  ui.goMessage = &panel.gameObject();
  ui.txMessage = &kt::ui::CreateText(panel.gameObject(), "txMessage", "", 52.0f);

  AddEntryList(canvas, ui);
  AddResultList(canvas, ui);
  const glm::vec2 button{300.0f, kt::theme::kTouchTarget};
  ui.btnEnd = &kt::ui::CreateButton(canvas, "btnEnd", "OK", button, true);
  ui.btnEnd->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, kEdge}, button);
  ui.btnLeave = &kt::ui::CreateButton(canvas, "btnLeave", "LEAVE", button);
  ui.btnLeave->rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -kEdge}, button);

  // Has to come after the titles, places and buttons named in kLabels have been created.
  LabelBothLanguages(canvas, kLabels);
  BattleCanvas built{&ui, &AddClock(canvas)};
  // The live list and the leave button are not in this list, so they appear as soon as the canvas
  // is activated.
  for (kt::GameObject* hidden : {ui.goMessage, ui.goEntryList, ui.goRankListR, &ui.btnEnd->gameObject()})
    hidden->SetActive(false);
  // Nothing of the overlay shows until the canvas is switched on for a battle.
  canvas.SetActive(false);
  return built;
}
