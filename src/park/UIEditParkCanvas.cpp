/*
 * Builds the park editor's whole screen in code and hands back its UIEditPark component.
 * BuildEditParkCanvas creates the canvas, then lets three builders add the tools, the texture
 * board and the add board with its popup. They store pointers to what they create in the screen's
 * fields and lists, through which the screen's methods later reach the parts. Some children are
 * instead found by name, and list positions serve as jib or tab numbers, so names and creation
 * order matter as much as the layout.
 */
#include "park/UIEditParkCanvas.h"

#include <cstdio>

#include "park/ParkEditor.h"
#include "park/UIEditPark.h"
#include "core/BilingualText.h"
#include "park/UIParkJibAddThm.h"
#include <algorithm>
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

namespace {

// The park editor's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"txAddTitle", "ADD A JIB", "ジブを追加"},
    {"btnAddPopYes", "YES", "はい"},
    {"btnAddPopNo", "NO", "いいえ"},
    {"btnTabTex_0", "GROUND", "地面"},
    {"btnTabTex_1", "BANK", "バンク"},
    {"btnTabTex_2", "EDGE", "エッジ"},
    {"btnTabTex_3", "RAIL", "レール"},
    {"btnTabTex_4", "CONTAINER", "コンテナ"},
    {"txNote", "These finishes come with each jib.", "この仕上げはジブごとに決まっています。"},
    {"btnEnd", "EXIT", "終了"},
    {"btnRideHere", "RIDE HERE", "ここで滑る"},
    {"btnUndo", "UNDO", "元に戻す"},
    {"btnRedo", "REDO", "やり直す"},
    {"btnAdd", "ADD", "追加"},
    {"btnMove", "MOVE", "移動"},
    {"btnRot", "ROTATE", "回転"},
    {"btnScale", "SCALE", "拡大縮小"},
    {"btnCopy", "COPY", "コピー"},
    {"btnRemove", "REMOVE", "削除"},
    {"btnTexEach", "TEXTURE", "テクスチャ"},
    {"btnTexAll", "GROUND", "地面"},
    {"btnCapture", "SHARE", "共有"},
    {"btnReserve", "SAVE", "保存"},
    {"btnCaptureCancel", "BACK", "戻る"},
};

using kt::ui::RectOf;

const glm::vec4 kCoinGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec2 kToolButton{240.0f, kt::theme::kTouchTarget};
// From the top of one tool to the top of the next. Five rows need four pitches and one more button
// height, which is how kToolBoard gets its height.
constexpr float kToolPitch = kToolButton.y + kt::theme::kTouchGap;
// ADD, three lines of two tools, SAVE: clear of the coin panel on its left and of the orbit slider below.
constexpr glm::vec2 kToolBoard{2.0f * kToolButton.x + kt::theme::kTouchGap, 4.0f * kToolPitch + kToolButton.y};
constexpr float kToolBoardTop = 176.0f;
constexpr glm::vec2 kThumbnailCell{228.0f, 268.0f};
constexpr int kThumbnailsPerRow = 5;
constexpr int kGroundTextures = 12;

kt::Button& Tool(kt::GameObject& parent, const char* name, const char* label, bool accent = false) {
  kt::Button& b = kt::ui::CreateButton(parent, name, label, kToolButton, accent);
  return b;
}

// Two columns of finger-sized tool buttons under the ADD button: hidden ones take no room.
kt::GameObject& ToolGrid(kt::GameObject& parent, const char* name) {
  kt::GameObject& grid = kt::ui::CreateGroup(parent, name);
  // Starting one pitch down leaves the first row to ADD. Six tools at two a line fill the next
  // three rows, and the fifth is left for SAVE.
  RectOf(grid).Anchor({0.5f, 1.0f}, {0.0f, -kToolPitch}, {kToolBoard.x, 0.0f});
  RectOf(grid).pivot = {0.5f, 1.0f};
  auto& layout = grid.AddComponent<kt::LayoutGroup>();
  layout.cellSize = kToolButton;
  layout.cellsPerLine = 2;
  layout.spacing = {kt::theme::kTouchGap, kt::theme::kTouchGap};
  return grid;
}

kt::Image& CoinIcon(kt::GameObject& parent, const char* name, float size) {
  kt::Image& coin = kt::ui::CreateImage(parent, name, kCoinGold, {size, size});
  // Half the side as radius turns the square into a disc: a 44 coin gets a radius of 22.
  coin.cornerRadius = size * 0.5f;
  // The coin lies on top of buttons in the add board; it must not take the press meant for them.
  coin.raycastTarget = false;
  kt::Text& c = kt::ui::CreateText(coin.gameObject(), "C", "C", size * 0.62f);
  c.color = {0.55f, 0.36f, 0.0f, 1.0f};
  c.outlineWidth = 0.0f;
  return coin;
}

// A clear picture named for its type ("thm005"); the screen draws the jib into it when it first opens.
std::shared_ptr<kt::Texture> ThumbnailTexture(int idp) {
  char name[16];
  // Type 5 gives "thm005", which addJibSelect turns back into the type, so the form of the name
  // must not change alone. Even the longest int makes 14 characters and the closing zero, which
  // fit in 16.
  std::snprintf(name, sizeof name, "thm%03d", idp);
  auto texture = std::make_shared<kt::Texture>(UIEditPark::kThumbnailPixels, UIEditPark::kThumbnailPixels);
  std::fill(texture->pixels.begin(), texture->pixels.end(), 0);
  texture->repeat = false;
  texture->name = name;
  return texture;
}

// Buttons are appended in the order of e, because requestThumbnails uses the position in
// btnsThmObject to find the model and addJibSelect uses it to find the button. Skipping or
// reordering one would draw jibs into the wrong pictures.
void AddThumbnails(UIEditPark& screen, kt::GameObject& content) {
  for (int e = 0; e < UIEditPark::kAddButtons; ++e) {
    const int idp = UIEditPark::TypeOfThumbnail(e);
    kt::Button& b = kt::ui::CreateButton(content, "thmObject_" + std::to_string(e), "", kThumbnailCell);
    // The name "thm" is how ThumbnailOf finds this picture again. White leaves the texture's own
    // colours unchanged.
    kt::Image& picture = kt::ui::CreateImage(b.gameObject(), "thm", glm::vec4(1.0f), {200.0f, 200.0f});
    picture.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -8.0f}, {200.0f, 200.0f});
    picture.raycastTarget = false;
    // A texture for this button alone, since the jib is later drawn straight into it; a shared one
    // would show the same jib on several buttons.
    picture.sprite = ThumbnailTexture(idp);
    auto& thm = b.gameObject().AddComponent<UIParkJibAddThm>();
    kt::Text& have = kt::ui::CreateText(b.gameObject(), "txHaveNum", "", 34.0f);
    have.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 30.0f}, {220.0f, 50.0f});
    thm.txHaveNum = &have;
    kt::GameObject& coin = kt::ui::CreateGroup(b.gameObject(), "goCoin");
    // The same box as the count above, 30 from the bottom edge: count and price shown together
    // would overlap.
    RectOf(coin).Anchor({0.5f, 0.0f}, {0.0f, 30.0f}, {220.0f, 50.0f});
    CoinIcon(coin, "coin", 44.0f).rectTransform().Anchor({0.5f, 0.5f}, {-56.0f, 0.0f}, {44.0f, 44.0f});
    kt::Text& price = kt::ui::CreateText(coin, "txCoinNum", "", 36.0f);
    price.rectTransform().Anchor({0.5f, 0.5f}, {24.0f, 0.0f}, {120.0f, 50.0f});
    price.color = kCoinGold;
    thm.goCoin = &coin;
    thm.txCoinNum = &price;
    screen.btnsThmObject.push_back(&b);
  }
}

void BuildAddBoard(kt::GameObject& canvas, UIEditPark& s) {
  // Five thumbnails a row keep the board left of the tool columns, so every tool stays in reach.
  constexpr float kListWidth = kThumbnailsPerRow * kThumbnailCell.x + (kThumbnailsPerRow - 1) * 12.0f + 28.0f;
  // The list is 5 × 228 for the cells, 4 × 12 for the gaps and 28 for the side padding, 1216 in
  // all, which makes the board 1256 wide. A change to the cell, spacing or padding below has to be
  // carried into kListWidth, or a row no longer fits.
  const glm::vec2 boardSize{kListWidth + 40.0f, 940.0f};
  kt::Image& board = kt::ui::CreatePanel(canvas, "AddBoard", boardSize);
  // Measured from the right edge: 80 of margin, the tool columns and one finger's gap stay free
  // beside the board.
  board.rectTransform().Anchor({1.0f, 0.5f}, {-80.0f - kToolBoard.x - kt::theme::kTouchGap, -40.0f}, boardSize);
  kt::Text& title = kt::ui::CreateText(board.gameObject(), "txAddTitle", "ADD A JIB", kt::theme::kTitleSize);
  title.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -16.0f}, {1200.0f, 84.0f});
  const glm::vec2 listSize{kListWidth, 820.0f};
  kt::ScrollList& list = kt::ui::CreateScrollList(board.gameObject(), "listThm", listSize);
  list.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 20.0f}, listSize);
  auto* layout = list.content->GetComponent<kt::LayoutGroup>();
  layout->cellSize = kThumbnailCell;
  layout->cellsPerLine = kThumbnailsPerRow;
  layout->spacing = {12.0f, 12.0f};
  layout->padding = {14.0f, 14.0f, 8.0f, 8.0f};
  AddThumbnails(s, *list.content);
  board.gameObject().SetActive(false);
  s.AddBoard = &board.gameObject();

  // addPop is this whole layer, not just the panel, so showing or hiding it takes the dimming and
  // the popup together.
  kt::Image& dimmer = kt::ui::CreateModalLayer(canvas, "addPop");
  kt::Image& pop = kt::ui::CreatePanel(dimmer.gameObject(), "Panel", {900.0f, 720.0f});
  kt::Image& picture = kt::ui::CreateImage(pop.gameObject(), "imgAddPopThm", glm::vec4(1.0f), {300.0f, 300.0f});
  picture.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -110.0f}, {300.0f, 300.0f});
  // Has no sprite yet; addJibSelect lends it the texture of the pressed thumbnail.
  s.imgAddPopThm = &picture;
  kt::Text& question = kt::ui::CreateText(pop.gameObject(), "txAddPop", "", kt::theme::kFontSize);
  question.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 200.0f}, {840.0f, 70.0f});
  s.txAddPop = &question;
  kt::GameObject& cost = kt::ui::CreateGroup(pop.gameObject(), "goAddPopCoinThm");
  RectOf(cost).Anchor({0.5f, 1.0f}, {0.0f, -30.0f}, {400.0f, 70.0f});
  CoinIcon(cost, "coin", 60.0f).rectTransform().Anchor({0.5f, 0.5f}, {-70.0f, 0.0f}, {60.0f, 60.0f});
  s.goAddPopCoinThm = &cost;
  // A child of the panel and not of the coin group, so addJibSelect has to switch the price and
  // the coin separately.
  kt::Text& price = kt::ui::CreateText(pop.gameObject(), "txAddPopCoinNum", "0", 54.0f);
  price.rectTransform().Anchor({0.5f, 1.0f}, {40.0f, -30.0f}, {200.0f, 70.0f});
  price.color = kCoinGold;
  s.txAddPopCoinNum = &price;
  s.btnAddPopYes = &kt::ui::CreateButton(pop.gameObject(), "btnAddPopYes", "YES", {300.0f, 120.0f}, true);
  // YES and NO stand 340 apart from centre to centre and are 300 wide, which leaves 40 between
  // them.
  s.btnAddPopYes->rectTransform().Anchor({0.5f, 0.0f}, {170.0f, 40.0f}, {300.0f, 120.0f});
  s.btnAddPopNo = &kt::ui::CreateButton(pop.gameObject(), "btnAddPopNo", "NO", {300.0f, 120.0f});
  s.btnAddPopNo->rectTransform().Anchor({0.5f, 0.0f}, {-170.0f, 40.0f}, {300.0f, 120.0f});
  dimmer.gameObject().SetActive(false);
  s.addPop = &dimmer.gameObject();
}

void BuildTextureBoard(kt::GameObject& canvas, UIEditPark& s) {
  kt::Image& board = kt::ui::CreatePanel(canvas, "TextureBoard", {1500.0f, 760.0f});
  board.rectTransform().Anchor({0.5f, 0.5f}, {-150.0f, -60.0f}, {1500.0f, 760.0f});
  // The position is the tab number that toChangeTexTab works with: 3 opens the rail board and 4
  // the container board.
  static const char* const kTabs[UIEditPark::kTextureTabs] = {"GROUND", "BANK", "EDGE", "RAIL", "CONTAINER"};
  for (int i = 0; i < UIEditPark::kTextureTabs; ++i) {
    kt::Button& tab = kt::ui::CreateButton(board.gameObject(), "btnTabTex_" + std::to_string(i), kTabs[i], {270.0f, 100.0f});
    // Tabs are 270 wide with 20 between them. The fifth starts at 30 + 4 × 290 = 1190 and ends at
    // 1460, inside the board's 1500.
    tab.rectTransform().Anchor({0.0f, 1.0f}, {30.0f + i * 290.0f, -30.0f}, {270.0f, 100.0f});
    s.btnsTabTex.push_back(&tab);
    // The tab's own background, kept in the same order as the buttons, so that toChangeTexTab can
    // tint it by tab number.
    s.imgsTabTex.push_back(tab.gameObject().GetComponent<kt::Image>());
  }
  // Gives the three texture groups one common place under the tabs; toChangeTexTab shows the one
  // that belongs to the chosen tab.
  auto board3 = [&](const char* name) -> kt::GameObject& {
    kt::GameObject& g = kt::ui::CreateGroup(board.gameObject(), name);
    RectOf(g).Anchor({0.5f, 0.0f}, {0.0f, 60.0f}, {1440.0f, 540.0f});
    return g;
  };
  kt::GameObject& bank = board3("texBankBoard");
  auto& layout = bank.AddComponent<kt::LayoutGroup>();
  // Six cells of 220 and five gaps of 12 take 1380, with the padding 1404 of the group's 1440.
  // Twelve textures make two rows, 2 × 220 + 24 = 464 high, within its 540.
  layout.cellSize = {220.0f, 220.0f};
  layout.cellsPerLine = 6;
  layout.spacing = {12.0f, 24.0f};
  layout.padding = {24.0f, 0.0f, 0.0f, 0.0f};
  for (int j = 0; j < kGroundTextures; ++j) {
    kt::Button& b = kt::ui::CreateButton(bank, "thmTex_" + std::to_string(j), "", {220.0f, 220.0f});
    char path[40];
    // Two digits with a leading zero: j = 3 loads "Texture/jib/floor_03". The button's position in
    // btnsThmTex is thus the texture's number.
    std::snprintf(path, sizeof path, "Texture/jib/floor_%02d", j);
    kt::Image& swatch = kt::ui::CreateImage(b.gameObject(), "thm", glm::vec4(1.0f), {196.0f, 196.0f});
    swatch.sprite = kt::Resources::Load<kt::Texture>(path);
    swatch.cornerRadius = 18.0f;
    swatch.raycastTarget = false;
    s.btnsThmTex.push_back(&b);
  }
  s.texBankBoard = &bank;
  // Pairs a group's name with the address of the screen field it belongs in, so one loop body
  // builds both groups and fills both pointers.
  for (auto [name, field] : {std::pair{"texRailBoard", &s.texRailBoard}, {"texCtnBoard", &s.texCtnBoard}}) {
    kt::GameObject& g = board3(name);
    kt::ui::CreateText(g, "txNote", "These finishes come with each jib.", kt::theme::kFontSize);
    g.SetActive(false);
    *field = &g;
  }
  board.gameObject().SetActive(false);
  s.TextureBoard = &board.gameObject();
}

void BuildTools(kt::GameObject& canvas, UIEditPark& s) {
  // The top row's buttons are finger-sized and a finger's gap apart.
  constexpr float kTall = kt::theme::kTouchTarget, kGap = kt::theme::kTouchGap;
  const glm::vec2 endSize{240.0f, kTall}, rideSize{300.0f, kTall}, undoSize{220.0f, kTall};
  s.btnEnd = &kt::ui::CreateButton(canvas, "btnEnd", "EXIT", endSize);
  s.btnEnd->rectTransform().Anchor({0.0f, 1.0f}, {80.0f, -40.0f}, endSize);
  s.btnRideHere = &kt::ui::CreateButton(canvas, "btnRideHere", "RIDE HERE", rideSize, true);
  // One row below EXIT, at the same left margin. It starts hidden.
  s.btnRideHere->rectTransform().Anchor({0.0f, 1.0f}, {80.0f, -40.0f - kTall - kGap}, rideSize);
  s.btnRideHere->gameObject().SetActive(false);
  kt::GameObject& undoRedo = kt::ui::CreateGroup(canvas, "UndoRedoBoard");
  // UNDO starts a gap to the right of EXIT, at 320 plus the gap; REDO follows after UNDO's 220 and
  // another gap. The positions follow from the sizes, so a wider EXIT moves both.
  const float undoX = 80.0f + endSize.x + kGap;
  s.btnUndo = &kt::ui::CreateButton(undoRedo, "btnUndo", "UNDO", undoSize);
  s.btnUndo->rectTransform().Anchor({0.0f, 1.0f}, {undoX, -40.0f}, undoSize);
  s.btnRedo = &kt::ui::CreateButton(undoRedo, "btnRedo", "REDO", undoSize);
  s.btnRedo->rectTransform().Anchor({0.0f, 1.0f}, {undoX + undoSize.x + kGap, -40.0f}, undoSize);
  s.UndoRedoBoard = &undoRedo;

  const glm::vec2 coinsSize{380.0f, kTall + 16.0f};
  kt::Image& coins = kt::ui::CreatePanel(canvas, "goCoinHeader", coinsSize);
  // The panel is 16 taller than the row's buttons and starts 8 higher, at 32 instead of 40, so its
  // middle lines up with theirs.
  coins.rectTransform().Anchor({0.5f, 1.0f}, {150.0f, -32.0f}, coinsSize);
  CoinIcon(coins.gameObject(), "coin", 64.0f).rectTransform().Anchor({0.0f, 0.5f}, {56.0f, 0.0f}, {64.0f, 64.0f});
  kt::Text& balance = kt::ui::CreateText(coins.gameObject(), "txCoinHeaderNum", "0", 50.0f);
  balance.rectTransform().Anchor({0.5f, 0.5f}, {-20.0f, 0.0f}, {180.0f, 80.0f});
  s.txCoinHeaderNum = &balance;
  s.btnCoinHeader = &kt::ui::CreateButton(coins.gameObject(), "btnCoinHeader", "+", {kTall, kTall}, true);
  s.btnCoinHeader->rectTransform().Anchor({1.0f, 0.5f}, {-8.0f, 0.0f}, {kTall, kTall});

  kt::GameObject& right = kt::ui::CreateGroup(canvas, "RightBoard");
  RectOf(right).Anchor({1.0f, 1.0f}, {-80.0f, -kToolBoardTop}, kToolBoard);
  s.btnAdd = &Tool(right, "btnAdd", "ADD", true);
  s.btnAdd->rectTransform().Anchor({1.0f, 1.0f}, {0.0f, 0.0f}, kToolButton);
  // The order of creation is the order of the cells, two to a line. This grid and onNoSelectBoard
  // take the same place, so only one of them should be visible at a time.
  kt::GameObject& selected = ToolGrid(right, "onSelectBoard");
  s.btnMove = &Tool(selected, "btnMove", "MOVE");
  s.btnRot = &Tool(selected, "btnRot", "ROTATE");
  s.btnScale = &Tool(selected, "btnScale", "SCALE");
  s.btnCopy = &Tool(selected, "btnCopy", "COPY");
  s.btnRemove = &Tool(selected, "btnRemove", "REMOVE");
  s.btnTexEach = &Tool(selected, "btnTexEach", "TEXTURE");
  s.onSelectBoard = &selected;
  kt::GameObject& unselected = ToolGrid(right, "onNoSelectBoard");
  s.btnTexAll = &Tool(unselected, "btnTexAll", "GROUND");
  s.btnCapture = &Tool(unselected, "btnCapture", "SHARE");
  s.onNoSelectBoard = &unselected;
  s.btnReserve = &Tool(right, "btnReserve", "SAVE", true);
  // Anchored to the board's bottom edge, so SAVE fills the fifth row whichever grid is shown above
  // it.
  s.btnReserve->rectTransform().Anchor({1.0f, 0.0f}, {0.0f, 0.0f}, kToolButton);
  s.RightBoard = &right;

  kt::GameObject& capture = kt::ui::CreateGroup(canvas, "captureBoard");
  s.btnCaptureCancel = &kt::ui::CreateButton(capture, "btnCaptureCancel", "BACK", {240.0f, 110.0f});
  s.btnCaptureCancel->rectTransform().Anchor({0.0f, 1.0f}, {80.0f, -40.0f}, {240.0f, 110.0f});
  capture.SetActive(false);
  s.captureBoard = &capture;
}

}  // namespace

UIEditPark& BuildEditParkCanvas(kt::Scene& scene, ParkEditor& editor) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasEditPark", 1);
  UIEditPark& s = canvas.AddComponent<UIEditPark>();
  s.goScreen = &canvas;
  s.parkEditor = &editor;
  // Read while the screen is built, so the editor needs its outline before this function is
  // called.
  s.goOutline = editor.goOutline;
  BuildTools(canvas, s);
  BuildTextureBoard(canvas, s);
  BuildAddBoard(canvas, s);
  // Comes after the three builders, so that the parts named in kLabels exist when their texts are
  // set.
  LabelBothLanguages(canvas, kLabels);
  editor.uiEditPark = &s;
  canvas.SetActive(false);
  return s;
}
