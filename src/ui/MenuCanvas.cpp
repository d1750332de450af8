// The menu canvas: the screen controller, the header, the main menu and the back button.
#include "platform/scene/Scene.h"
#include "core/BilingualText.h"
#include "ui/PanelCanvas.h"
#include "ui/PictureController.h"
#include "ui/ScreenCanvases.h"
#include "ui/ScreenWidgets.h"
#include "ui/UIController.h"
#include "ui/UIHeader.h"
#include "ui/UIMainMenu.h"

using namespace screen_widgets;

namespace {

// The menu canvas's labels in both languages (COIN, STA and X are the game's words in both).
constexpr BilingualLabel kLabels[] = {
    {"btnName", "EDIT NAME", "名前を変える"},
    {"btnEditSkater", "SKATER", "スケーター"},
    {"btnEditTrick", "TRICKS", "トリック"},
    {"btnEditPark", "BUILD PARK", "パークを作る"},
    {"btnOtherPark", "OTHER PARKS", "ほかのパーク"},
    {"btnBattle", "BATTLE", "バトル"},
    {"btnGoMy", "RIDE", "滑る"},
    {"btnClass", "CLASS", "クラス"},
    {"btnSetting", "SETTINGS", "設定"},
    {"btnVisitor", "VISITORS", "訪問者"},
    {"btnBack", "BACK", "戻る"},
};


// Canvas units. The header runs along the top; the menu's columns keep clear of the screen's edges and of
// the skater standing in the middle.
constexpr float kEdge = 60.0f;
constexpr float kHeaderHeight = 150.0f;
// Works out at -200. Offsets grow upwards, so the columns and the visit notice start 200 units
// below the canvas top, 50 under the header, and follow when the header's height changes.
constexpr float kColumnsTop = -(kHeaderHeight + 50.0f);
const glm::vec2 kMainButton{500.0f, kt::theme::kTouchTarget};
const glm::vec2 kSideButton{300.0f, kt::theme::kTouchTarget};
// The currency boxes: a pill as tall as a touch target whose right end is the round add button.
const glm::vec2 kBoxSize{380.0f, kt::theme::kTouchTarget};
constexpr float kBoxGap = 24.0f;
constexpr float kBoxPadding = 28.0f;
constexpr float kBoxLabelSize = 34.0f;  // 12 CSS pixels on a phone 390 pixels high

// A currency box at the header's right: an accent label, the amount and a round add button. The amount has
// the room between the label and the button; a longer one is drawn smaller (UIHeader).
kt::GameObject& CurrencyBox(kt::GameObject& header, const std::string& name, const std::string& label,
                            const std::string& textName, const std::string& addName, float fromRight,
                            kt::Text*& text, kt::Button*& add) {
  // `text` and `add` are references to the caller's pointers, so this call fills the header's
  // fields, while the box itself is the return value. `fromRight` is a positive distance and is
  // negated because the anchor is on the bar's right edge.
  kt::Image& box = kt::ui::CreateImage(header, name, kt::theme::kRaised, kBoxSize);
  box.cornerRadius = kBoxSize.y * 0.5f;
  box.rectTransform().Anchor({1.0f, 0.5f}, {-fromRight, 0.0f}, kBoxSize);
  kt::Text& tag = kt::ui::CreateText(box.gameObject(), name + "Label", label, kBoxLabelSize);
  tag.color = kt::theme::kAccent;
  tag.alignment = kt::TextAlign::MiddleLeft;
  // Measured once, from the label and font size given above, and the amount is sized from it.
  // These tags have no entry in kLabels, so switching language does not make the measure stale.
  const float tagWidth = tag.preferredWidth();
  tag.rectTransform().Anchor({0.0f, 0.5f}, {kBoxPadding, 0.0f}, {tagWidth, kBoxSize.y});
  const float button = kBoxSize.y;
  const float gap = kBoxPadding * 0.5f;
  // What is left after the padding, the tag, a gap of 14 on both sides of the amount, and the
  // button: 380 - 28 - 14 - 14 = 324, less the widths of the tag and the button. A longer tag or a
  // larger touch target takes its room straight from the digits.
  const float amountWidth = kBoxSize.x - kBoxPadding - tagWidth - gap - gap - button;
  text = &kt::ui::CreateText(box.gameObject(), textName, "0", UIHeader::kAmountFont);
  text->alignment = kt::TextAlign::MiddleRight;
  text->rectTransform().Anchor({1.0f, 0.5f}, {-(button + gap), 0.0f}, {amountWidth, kBoxSize.y});
  add = &kt::ui::CreateButton(box.gameObject(), addName, "+", {button, button}, true);
  add->GetComponent<kt::Image>()->cornerRadius = button * 0.5f;
  add->rectTransform().Anchor({1.0f, 0.5f}, {0.0f, 0.0f}, {button, button});
  return box.gameObject();
}

UIHeader& AddHeader(kt::GameObject& canvas) {
  kt::Image& bar = kt::ui::CreateImage(canvas, "goHeader", kt::theme::kPanel, {0.0f, kHeaderHeight});
  kt::RectTransform& r = bar.rectTransform();
  // The anchors span the parent's top edge, so a width of 0 in sizeDelta means the full canvas
  // width, and the top pivot makes the height extend downwards.
  r.anchorMin = {0.0f, 1.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.pivot = {0.5f, 1.0f};
  r.sizeDelta = {0.0f, kHeaderHeight};
  UIHeader& header = bar.gameObject().AddComponent<UIHeader>();
  header.goHeader = &bar.gameObject();

  header.txName = &kt::ui::CreateText(bar.gameObject(), "txName", "", 56.0f);
  header.txName->alignment = kt::TextAlign::MiddleLeft;
  header.txName->rectTransform().Anchor({0.0f, 0.5f}, {kEdge, 0.0f}, {UIHeader::kNameWidth, kHeaderHeight});
  kt::Button& edit = kt::ui::CreateButton(bar.gameObject(), "btnName", "EDIT NAME", {280.0f, kt::theme::kTouchTarget});
  edit.rectTransform().Anchor({0.0f, 0.5f}, {kEdge + 30.0f, 0.0f}, {280.0f, kt::theme::kTouchTarget});
  header.btnName = &edit;
  header.rectBtnName = &edit.rectTransform();
  const glm::vec2 field{UIHeader::kNameWidth, kt::theme::kTouchTarget};
  // The input field takes the same place and width as the name text. It starts inactive so that
  // the two are not drawn over each other.
  kt::InputField& input = kt::ui::CreateInputField(bar.gameObject(), "inputName", "", field);
  input.rectTransform().Anchor({0.0f, 0.5f}, {kEdge, 0.0f}, field);
  input.gameObject().SetActive(false);
  header.inputName = &input;

  // Boxes are laid from the right edge inwards, 380 + 24 = 404 units apart: STA sits 60 units in,
  // COIN 464 and X 868.
  const float step = kBoxSize.x + kBoxGap;
  header.goSta = &CurrencyBox(bar.gameObject(), "goSta", "STA", "txSta", "btnAddSta", kEdge, header.txSta,
                              header.btnAddSta);
  header.goCoin = &CurrencyBox(bar.gameObject(), "goCoin", "COIN", "txCoin", "btnAddCoin", kEdge + step,
                               header.txCoin, header.btnAddCoin);
  header.goX = &CurrencyBox(bar.gameObject(), "goX", "X", "txX", "btnAddX", kEdge + 2.0f * step, header.txX,
                            header.btnAddX);
  return header;
}

UIMainMenu& AddMainMenu(kt::GameObject& canvas) {
  kt::GameObject& root = kt::ui::CreateGroup(canvas, "MainMenu");
  // UIMainMenu sits on the root, which stays active, while the buttons have a group of their own
  // beneath it. The visit notice hangs from the root as well, so it can be shown without the
  // buttons.
  UIMainMenu& menu = root.AddComponent<UIMainMenu>();
  kt::GameObject& buttons = kt::ui::CreateGroup(root, "goMainBtns");
  menu.goMainBtns = &buttons;

  kt::GameObject& main = Column(buttons, "goMainColumn", 1.0f, {-kEdge, kColumnsTop}, kMainButton.x, kt::theme::kTouchGap);
  // Column is given the width and the gap; the row height is set here to match the buttons.
  main.GetComponent<kt::LayoutGroup>()->cellSize.y = kMainButton.y;
  menu.btnEditSkater = &MenuButton(main, "btnEditSkater", "SKATER", kMainButton);
  menu.btnEditTrick = &MenuButton(main, "btnEditTrick", "TRICKS", kMainButton);
  menu.btnEditPark = &MenuButton(main, "btnEditPark", "BUILD PARK", kMainButton);
  menu.btnOtherPark = &MenuButton(main, "btnOtherPark", "OTHER PARKS", kMainButton);
  menu.btnBattle = &MenuButton(main, "btnBattle", "BATTLE", kMainButton);
  menu.btnGoMy = &MenuButton(main, "btnGoMy", "RIDE", kMainButton, true);

  kt::GameObject& side = Column(buttons, "goSideBtns", 0.0f, {kEdge, kColumnsTop}, kSideButton.x, kt::theme::kTouchGap);
  side.GetComponent<kt::LayoutGroup>()->cellSize.y = kSideButton.y;
  menu.goSideBtns = &side;
  menu.btnClass = &MenuButton(side, "btnClass", "CLASS", kSideButton);
  // The badge is a child of its button, so it moves and hides with it.
  menu.txClass = &Badge(menu.btnClass->gameObject(), "txClass");
  menu.btnSetting = &MenuButton(side, "btnSetting", "SETTINGS", kSideButton);
  menu.btnVisitor = &MenuButton(side, "btnVisitor", "VISITORS", kSideButton);
  menu.txVisitor = &Badge(menu.btnVisitor->gameObject(), "txVisitor");
  menu.btnEx = &MenuButton(side, "btnEx", "EX", kSideButton);
  menu.txEx = &Badge(menu.btnEx->gameObject(), "txEx");

  kt::Image& notice = kt::ui::CreatePanel(root, "goInfoVisit", {900.0f, 220.0f});
  notice.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, kColumnsTop}, {900.0f, 220.0f});
  menu.goInfoVisit = &notice.gameObject();
  menu.txInfoVisit = &kt::ui::CreateText(notice.gameObject(), "txInfoVisit", "", 44.0f);
  menu.txInfoVisit->rectTransform().StretchBetween({0.0f, 0.0f}, {1.0f, 1.0f}, 20.0f);
  // Takes a further 120 units off the stretched width, leaving room beside the text for the close
  // button in the corner.
  menu.txInfoVisit->rectTransform().sizeDelta.x -= 120.0f;
  menu.btnCloseInfoVisit = &kt::ui::CreateButton(notice.gameObject(), "btnCloseInfoVisit", "X",
                                                 {kt::theme::kTouchTarget, kt::theme::kTouchTarget});
  // Positive offsets from the top right corner push the button 20 units beyond the panel's edges.
  menu.btnCloseInfoVisit->rectTransform().Anchor({1.0f, 1.0f}, {20.0f, 20.0f},
                                                 {kt::theme::kTouchTarget, kt::theme::kTouchTarget});
  notice.gameObject().SetActive(false);
  buttons.SetActive(false);
  return menu;
}

}  // namespace

UIController& BuildCanvasMenu(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasMenu", 2);
  // The controller measures the screen when it wakes, once the scene has set its references.
  canvas.SetActive(false);
  // The controller is added before the parts because the header, the menu and some of the panels
  // keep a pointer back to it.
  UIController& controller = canvas.AddComponent<UIController>();
  UIHeader& header = AddHeader(canvas);
  header.uiController = &controller;
  // goHeader is the object UIHeader itself sits on, so this hides the whole bar together with its
  // component.
  header.goHeader->SetActive(false);
  controller.uiHeader = &header;
  UIMainMenu& menu = AddMainMenu(canvas);
  menu.uiController = &controller;
  controller.uiMainMenu = &menu;
  AddMenuPanels(canvas, controller);
  controller.pictureController = &canvas.AddComponent<PictureController>();

  kt::Button& back = MenuButton(canvas, "btnBack", "BACK", {260.0f, kt::theme::kTouchTarget + 10.0f});
  back.rectTransform().Anchor({0.0f, 0.0f}, {kEdge, kEdge}, {260.0f, kt::theme::kTouchTarget + 10.0f});
  back.gameObject().SetActive(false);
  controller.btnBack = &back;
  AddTopUpChoices(canvas, header);
  // Labels are matched to objects by name, so this runs after the last named object, btnBack,
  // exists. The panels and top-up choices take theirs from a separate table, applied by the
  // functions that build them.
  LabelBothLanguages(canvas, kLabels);
  return controller;
}
