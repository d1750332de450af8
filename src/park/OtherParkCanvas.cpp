// The other-parks browser, the visitor list and their go-to-park popup.
#include "park/OtherParkCanvas.h"

#include "park/UIOtherPark.h"
#include "park/UIPopGoPark.h"
#include "park/UIVisitor.h"
#include "park/UIVisitorBar.h"
#include "core/BilingualText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenWidgets.h"

using namespace screen_widgets;

namespace {

// The other-parks canvas's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"btnTabPick", "PICK", "ピック"},
    {"btnTabNew", "NEW", "新着"},
    {"btnShare", "SHARE MY PARK", "パークを共有"},
    {"txVisitorTitle", "VISITORS", "訪問者"},
    {"txPark", "'S PARK", " のパーク"},
    {"btnGoPark", "GO TO PARK", "パークへ行く"},
};

// Canvas units. The browser sits below the menu's header; the visitor list shows without it.
constexpr float kBelowHeader = -75.0f;
// The parts are sized to fill this height without touching: the list window ends 690 units above
// the bottom edge (40 + 650), and tabs of 110 hanging 30 below the top reach down to 740, which
// leaves a gap of 50.
const glm::vec2 kBrowserSize{1320.0f, 880.0f};
const glm::vec2 kBrowserWindow{1240.0f, 650.0f};
const glm::vec2 kVisitorSize{1320.0f, 960.0f};
// The height follows UIVisitor's row height and rows in view, so a change there resizes the
// window; it must still fit under the title in the 960 units of the panel.
const glm::vec2 kVisitorWindow{1240.0f, UIVisitor::kRow * UIVisitor::kRowsInView};
constexpr float kThumb = 276.0f;
const glm::vec2 kTab{300.0f, 110.0f};

// Over the menu the screens' panels hide what lies beneath.
constexpr float kPanelAlpha = 0.96f;

// Only the alpha is replaced; the panel keeps the colour CreatePanel gave it.
kt::Image& ScreenPanel(kt::GameObject& parent, const std::string& name, const glm::vec2& size) {
  kt::Image& panel = kt::ui::CreatePanel(parent, name, size);
  panel.color.a = kPanelAlpha;
  return panel;
}

// A scrolled window whose content the screen lays out itself: pinned to the window's top, centred.
kt::RectTransform& Window(kt::GameObject& parent, const std::string& name, const glm::vec2& size, float bottom) {
  // `bottom` is the distance from the parent's lower edge. The view is a faint dark backing that
  // stays in place while its child, the content, is scrolled.
  kt::Image& view = kt::ui::CreateImage(parent, name, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f), size);
  view.cornerRadius = 20.0f;
  view.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, bottom}, size);
  kt::GameObject& content = view.gameObject().AddChild(name + "Content");
  kt::RectTransform& c = content.AddComponent<kt::RectTransform>();
  // Both anchors sit on one point, the middle of the view's top edge, so sizeDelta is the
  // content's real size and not a margin.
  c.anchorMin = c.anchorMax = {0.5f, 1.0f};
  c.pivot = {0.5f, 0.5f};
  c.sizeDelta = {size.x, size.y};
  // The pivot is the content's middle, so its top meets the window's top only when y is minus half
  // the height: -325 for the 650-unit browser window. Code that makes the content taller has to
  // move y along with it, or the first row slides out of view.
  c.anchoredPosition = {0.0f, -size.y * 0.5f};
  view.gameObject().AddComponent<kt::ScrollList>().content = &content;
  return c;
}

// Starts empty and in the parent's middle; callers that want it elsewhere anchor it again or shift
// it afterwards.
kt::Text& Note(kt::GameObject& parent, const std::string& name, const glm::vec2& size) {
  kt::Text& t = kt::ui::CreateText(parent, name, "", 44.0f);
  t.wrap = true;
  t.color = kt::theme::kTextMuted;
  t.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 0.0f}, size);
  return t;
}

// The thumbnail template: a tile with the park's picture and the owner's name over its foot.
kt::GameObject& Thumbnail(kt::GameObject& parent) {
  kt::Image& tile = kt::ui::CreateImage(parent, "thmPark", kt::theme::kRaised, {kThumb, kThumb});
  tile.cornerRadius = 16.0f;
  // With four columns centred on the window the middles lie at -1.5, -0.5, 0.5 and 1.5 cells, so
  // the template stands where the leftmost one does.
  tile.rectTransform().Anchor({0.5f, 0.5f}, {-1.5f * UIOtherPark::kCell, 0.0f}, {kThumb, kThumb});
  tile.gameObject().AddComponent<kt::Button>().targetGraphic = &tile;
  kt::Image& picture = kt::ui::CreateImage(tile.gameObject(), "imgThm", kt::theme::kRaised, {kThumb - 16.0f, kThumb - 16.0f});
  // The picture covers nearly the whole tile (260 of 276 units), so it must let touches through to
  // the tile, which carries the button.
  picture.raycastTarget = false;
  kt::Text& name = kt::ui::CreateText(tile.gameObject(), "txThm", "", 34.0f);
  name.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 14.0f}, {kThumb - 24.0f, 50.0f});
  // Hidden because it is only the pattern for the tiles of both pages; it is never a park itself.
  tile.gameObject().SetActive(false);
  return tile.gameObject();
}

// Builds the panel with its tabs, share buttons, two pages and thumbnail template, and fills in
// the component's pointers as it goes. Each of them points to the panel or something beneath it,
// so they last as long as the panel does. The link to the popup is made later, in
// BuildCanvasOtherPark.
UIOtherPark& AddBrowser(kt::GameObject& canvas) {
  kt::Image& panel = ScreenPanel(canvas, "goOther", kBrowserSize);
  panel.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, kBelowHeader}, kBrowserSize);
  kt::GameObject& p = panel.gameObject();
  UIOtherPark& browser = p.AddComponent<UIOtherPark>();
  browser.goOther = &p;
  // Gives back the button and, through `text`, its label, so that the two can be changed
  // separately. It relies on MenuButton naming the label object "Text"; the result of FindChild is
  // used unchecked.
  const auto tab = [&](const std::string& name, const std::string& label, float x, kt::Text*& text) {
    kt::Button& b = MenuButton(p, name, label, kTab);
    b.rectTransform().Anchor({0.0f, 1.0f}, {x, -30.0f}, kTab);
    text = b.gameObject().FindChild("Text")->GetComponent<kt::Text>();
    return &b;
  };
  browser.btnTabPick = tab("btnTabPick", "PICK", 40.0f, browser.txTabPick);
  // The first tab spans 40 to 340, so this one starts at 360, 20 units further on.
  browser.btnTabNew = tab("btnTabNew", "NEW", 60.0f + kTab.x, browser.txTabNew);
  // The NEW label starts at half strength beside a full-strength PICK, so PICK reads as the chosen
  // tab.
  browser.txTabNew->color.a = 0.5f;
  browser.btnShare = &MenuButton(p, "btnShare", "SHARE MY PARK", {420.0f, kTab.y});
  browser.btnShare->rectTransform().Anchor({1.0f, 1.0f}, {-30.0f, -30.0f}, {420.0f, kTab.y});
  browser.btnTakeDown = &MenuButton(p, "btnTakeDown", "TAKE DOWN", {300.0f, kTab.y});
  browser.btnTakeDown->rectTransform().Anchor({1.0f, 1.0f}, {-470.0f, -30.0f}, {300.0f, kTab.y});
  browser.btnTakeDown->gameObject().SetActive(false);
  // Both pages put their window in the same place, so at most one of them should be active at a
  // time. They start hidden, and `content` receives the part that the thumbnails belong under.
  const auto page = [&](const std::string& name, kt::RectTransform*& content) {
    kt::GameObject& g = kt::ui::CreateGroup(p, name);
    content = &Window(g, name + "List", kBrowserWindow, 40.0f);
    g.SetActive(false);
    return &g;
  };
  browser.goPick = page("goPick", browser.goContentPick);
  browser.goNew = page("goNew", browser.goContentNew);
  browser.pfbThm = &Thumbnail(p);
  browser.txEmpty = &Note(p, "txOtherEmpty", {kBrowserWindow.x - 200.0f, 200.0f});
  // The list window's middle lies 75 units below the panel's (40 + 325 against 440), so the note
  // is lowered to sit near the middle of the empty list.
  browser.txEmpty->rectTransform().anchoredPosition.y = -60.0f;
  p.SetActive(false);
  return browser;
}

// The row template: the face, the name and the time of the visit, and the EX it brought.
kt::GameObject& VisitorRow(kt::GameObject& parent) {
  // The row is 14 units lower than the row pitch, which leaves that much space between neighbours,
  // and 40 narrower than the window, 20 on each side.
  const glm::vec2 size{kVisitorWindow.x - 40.0f, UIVisitor::kRow - 14.0f};
  kt::Image& row = kt::ui::CreateImage(parent, "barVisitor", kt::theme::kRaised, size);
  row.cornerRadius = 18.0f;
  row.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, 0.0f}, size);
  // With the pivot in the middle, a row's y names its centre line, measured from the content's top
  // edge. The first row therefore belongs half a row down, not at 0.
  row.rectTransform().pivot = {0.5f, 0.5f};
  kt::GameObject& r = row.gameObject();
  UIVisitorBar& bar = r.AddComponent<UIVisitorBar>();
  bar.btnThis = &r.AddComponent<kt::Button>();
  bar.btnThis->targetGraphic = &row;
  bar.imgFace = &kt::ui::CreateImage(r, "imgFace", kt::theme::kAccent, {96.0f, 96.0f});
  // Half the side of 96, which turns the square into a circle.
  bar.imgFace->cornerRadius = 48.0f;
  // The whole row is the button, so the face must not catch the touch.
  bar.imgFace->raycastTarget = false;
  bar.imgFace->rectTransform().Anchor({0.0f, 0.5f}, {24.0f, 0.0f}, {96.0f, 96.0f});
  const auto text = [&](const std::string& name, float x, float width, kt::TextAlign align, float fontSize) {
    kt::Text& t = kt::ui::CreateText(r, name, "", fontSize);
    t.alignment = align;
    // Each text is as tall as the row, so the middle alignments centre it whatever its font size.
    t.rectTransform().Anchor({0.0f, 0.5f}, {x, 0.0f}, {width, size.y});
    return &t;
  };
  // The columns share a row 1200 units wide: the name from 150 to 610, the time from 620 to 980,
  // and the EX from 980 to 1170, right-aligned so that the numbers line up.
  bar.txName = text("txName", 150.0f, 460.0f, kt::TextAlign::MiddleLeft, 46.0f);
  bar.txTime = text("txTime", 620.0f, 360.0f, kt::TextAlign::MiddleLeft, 36.0f);
  bar.txTime->color = kt::theme::kTextMuted;
  bar.txEx = text("txEx", size.x - 220.0f, 190.0f, kt::TextAlign::MiddleRight, 46.0f);
  bar.txEx->color = kt::theme::kAccent;
  r.SetActive(false);
  return r;
}

UIVisitor& AddVisitors(kt::GameObject& canvas) {
  kt::Image& panel = ScreenPanel(canvas, "goVisitor", kVisitorSize);
  panel.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 0.0f}, kVisitorSize);
  kt::GameObject& p = panel.gameObject();
  UIVisitor& visitors = p.AddComponent<UIVisitor>();
  visitors.goVisitor = &p;
  kt::Text& title = Title(p, "txVisitorTitle", "VISITORS");
  title.alignment = kt::TextAlign::MiddleLeft;
  visitors.txVisitorNum = &kt::ui::CreateText(p, "txVisitorNum", "0", 72.0f);
  visitors.txVisitorNum->color = kt::theme::kAccent;
  visitors.txVisitorNum->alignment = kt::TextAlign::MiddleRight;
  visitors.txVisitorNum->rectTransform().Anchor({1.0f, 1.0f}, {-50.0f, -30.0f}, {300.0f, 90.0f});
  visitors.goListContent = &Window(p, "goVisitorList", kVisitorWindow, 40.0f);
  // The template hangs on the panel and not on the scrolled content, so it is not among the list's
  // rows.
  visitors.pfbBar = &VisitorRow(p);
  visitors.txEmpty = &Note(p, "txVisitorEmpty", {kVisitorWindow.x - 200.0f, 200.0f});
  kt::Image& closed = kt::ui::CreatePanel(p, "goClose", {900.0f, 400.0f});
  visitors.goClose = &closed.gameObject();
  visitors.txCloseA = &Title(closed.gameObject(), "txCloseA", "");
  visitors.txCloseB = &Note(closed.gameObject(), "txCloseB", {800.0f, 240.0f});
  closed.gameObject().SetActive(false);
  // Comes after the component's own pointers are set, the two closed-list texts among them. The
  // popup link is still missing here; BuildCanvasOtherPark adds it.
  visitors.ResetTextOnClose();
  p.SetActive(false);
  return visitors;
}

// ModalPanel returns the dimmer, with the visible window as its child "Panel". The component and
// goPop sit on the dimmer, so hiding that one object removes the window and the dimming together.
UIPopGoPark& AddPopup(kt::GameObject& canvas) {
  const glm::vec2 size{1480.0f, 760.0f};
  kt::GameObject& dimmer = ModalPanel(canvas, "goPopGoPark", size);
  kt::GameObject& p = *dimmer.FindChild("Panel");
  p.GetComponent<kt::Image>()->color.a = kPanelAlpha;
  UIPopGoPark& pop = dimmer.AddComponent<UIPopGoPark>();
  pop.goPop = &dimmer;
  pop.txName = &kt::ui::CreateText(p, "txPopName", "", kt::theme::kTitleSize);
  pop.txName->alignment = kt::TextAlign::MiddleLeft;
  pop.txName->rectTransform().Anchor({0.0f, 1.0f}, {50.0f, -30.0f}, {600.0f, 90.0f});
  // A child of the name, so it moves along with it. It starts at the name's left edge because the
  // name is still empty; rectTxPark lets the popup shift it once the name's width is known.
  kt::Text& parkLabel = kt::ui::CreateText(pop.txName->gameObject(), "txPark", "'S PARK", 44.0f);
  parkLabel.color = kt::theme::kTextMuted;
  parkLabel.alignment = kt::TextAlign::MiddleLeft;
  parkLabel.rectTransform().Anchor({0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 90.0f});
  pop.rectTxPark = &parkLabel.rectTransform();
  const glm::vec2 picture{520.0f, 520.0f};
  pop.imgPark = &kt::ui::CreateImage(p, "imgPark", kt::theme::kRaised, picture);
  pop.imgPark->rectTransform().Anchor({0.0f, 0.0f}, {50.0f, 60.0f}, picture);
  // The skater stands beside the park, full length.
  const glm::vec2 model{380.0f, picture.y};
  // Fully transparent, so nothing shows in this place before a picture of the skater is set. It
  // starts 40 units right of the park picture, which ends at 570.
  pop.imgModel = &kt::ui::CreateImage(p, "imgModel", glm::vec4(0.0f), model);
  pop.imgModel->rectTransform().Anchor({0.0f, 0.0f}, {90.0f + picture.x, 60.0f}, model);
  pop.imgModel->raycastTarget = false;
  const glm::vec2 button{420.0f, 130.0f};
  pop.txParkInfo = &Note(p, "txParkInfo", {420.0f, 200.0f});
  pop.txParkInfo->rectTransform().Anchor({1.0f, 1.0f}, {-50.0f, -200.0f}, {420.0f, 200.0f});
  pop.btnGoPark = &MenuButton(p, "btnGoPark", "GO TO PARK", button, true);
  pop.btnGoPark->rectTransform().Anchor({1.0f, 0.0f}, {-50.0f, 60.0f}, button);
  pop.btnPick = &MenuButton(p, "btnPick", "PICK", button);
  // The buttons are stacked from the bottom in steps of 160: their height of 130 and a gap of 30.
  pop.btnPick->rectTransform().Anchor({1.0f, 0.0f}, {-50.0f, 220.0f}, button);
  pop.txPick = pop.btnPick->gameObject().FindChild("Text")->GetComponent<kt::Text>();
  pop.btnHidePark = &MenuButton(p, "btnHidePark", "HIDE & REPORT", button);
  pop.btnHidePark->rectTransform().Anchor({1.0f, 0.0f}, {-50.0f, 380.0f}, button);
  pop.btnHidePark->gameObject().SetActive(false);
  kt::Button& close = kt::ui::CreateButton(p, "btnClosePop", "X", {kt::theme::kTouchTarget, kt::theme::kTouchTarget});
  close.rectTransform().Anchor({1.0f, 1.0f}, {-20.0f, -20.0f}, {kt::theme::kTouchTarget, kt::theme::kTouchTarget});
  // Capturing `pop` by reference holds because the button lies beneath the dimmer that carries the
  // component.
  close.onClick.AddListener([&pop] { pop.ToPopClose(); });
  kt::Text& notOpen = Note(p, "goNotOpen", {420.0f, 260.0f});
  pop.txNotOpen = &notOpen;
  // Takes the same corner as the GO TO PARK button and reaches up over PICK, so it is meant to
  // stand in for them, not beside them.
  notOpen.rectTransform().Anchor({1.0f, 0.0f}, {-50.0f, 60.0f}, {420.0f, 260.0f});
  pop.goNotOpen = &notOpen.gameObject();
  dimmer.SetActive(false);
  return pop;
}

}  // namespace

OtherParkCanvas BuildCanvasOtherPark(kt::Scene& scene, ParkScreens& screens) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasOtherPark", 3);
  UIOtherPark& browser = AddBrowser(canvas);
  UIVisitor& visitors = AddVisitors(canvas);
  UIPopGoPark& pop = AddPopup(canvas);
  // The links can be set only now, since the browser and the visitor list both need the popup,
  // which is built last.
  browser.uiController = pop.uiController = &screens;
  browser.uiPopGoPark = visitors.uiPopGoPark = &pop;
  pop.uiOtherPark = &browser;
  // The table names objects from all three screens, such as btnShare, txVisitorTitle and
  // btnGoPark, so it is applied once they all exist.
  LabelBothLanguages(canvas, kLabels);
  // The references point to components owned by the canvas's objects and are valid only while
  // those live.
  return {browser, visitors, pop};
}
