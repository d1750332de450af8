// The dialog canvas: the message box and the two top-up panels, over every other screen.
#include <array>
#include <utility>

#include "core/BilingualText.h"
#include "platform/scene/Scene.h"
#include "ui/ScreenCanvases.h"
#include "ui/ScreenWidgets.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"

using namespace screen_widgets;

namespace {

// The dialog canvas's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"btnYes", "YES", "はい"},
    {"btnNo", "NO", "いいえ"},
    {"goXtoCoinTitle", "COINS FOR X", "X を COIN に交換"},
    {"goXTitle", "FREE X PACKS", "無料の X パック"},
    {"btnCoinBack", "BACK", "戻る"},
    {"btnXBack", "BACK", "戻る"},
};

const glm::vec2 kBoxSize{1200.0f, 620.0f};
const glm::vec2 kAnswer{380.0f, 130.0f};
const glm::vec2 kPanelSize{1300.0f, 760.0f};
const glm::vec2 kOffer{560.0f, 150.0f};
constexpr float kOpaquePanel = 0.98f;

// Relies on ModalPanel naming its inner box "Panel"; the child is used without a null check, so
// the two names have to stay the same.
kt::GameObject& Panel(kt::GameObject& dimmer) { return *dimmer.FindChild("Panel"); }

// Places an answer button by the distance of its centre from the panel's middle. At -230 and 230
// the 380 wide buttons leave a gap of 80 between them.
kt::Button& Answer(kt::GameObject& panel, const std::string& name, const std::string& label, float x, bool accent) {
  kt::Button& b = MenuButton(panel, name, label, kAnswer, accent);
  b.rectTransform().Anchor({0.5f, 0.0f}, {x, 50.0f}, kAnswer);
  // With the pivot at the bottom middle, x is the button's centre and 50 is the gap beneath it.
  b.rectTransform().pivot = {0.5f, 0.0f};
  return b;
}

void AddMessageBox(kt::GameObject& canvas, UIDialog& dialog) {
  kt::GameObject& dimmer = ModalPanel(canvas, "goDialog", kBoxSize);
  kt::GameObject& panel = Panel(dimmer);
  dialog.goDialog = &dimmer;
  kt::Text& question = kt::ui::CreateText(panel, "txQuestion", "", 50.0f);
  question.wrap = true;
  question.lineSpacing = 1.15f;
  // The height of 620 - 280 = 340 leaves room for the margin at the top and the answer buttons,
  // which reach 180 above the bottom edge. Longer questions wrap at the width of 1080.
  question.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -50.0f}, {kBoxSize.x - 120.0f, kBoxSize.y - 280.0f});
  dialog.txQuestion = &question;
  dialog.btnYes = &Answer(panel, "btnYes", "YES", 230.0f, true);
  dialog.btnNo = &Answer(panel, "btnNo", "NO", -230.0f, false);
  // Centred, so it covers part of both YES and NO and cannot be shown together with them.
  dialog.btnOk = &Answer(panel, "btnOk", "OK", 0.0f, true);
  dimmer.SetActive(false);
}

// A panel of four offers in two rows and a back button.
kt::GameObject& OfferPanel(kt::GameObject& canvas, const std::string& name, const std::string& title,
                           const std::array<std::pair<std::string, std::string>, 4>& offers,
                           std::array<kt::Button*, 4>& buttons, const std::string& backName, kt::Button*& back) {
  // The name goes to the dimmer, which is also what is returned, so showing or hiding an offer
  // switches its backdrop along with it.
  kt::GameObject& dimmer = ModalPanel(canvas, name, kPanelSize);
  kt::GameObject& panel = Panel(dimmer);
  // Opaque: the menu's buttons under it must not read as part of the offer.
  panel.GetComponent<kt::Image>()->color.a = kOpaquePanel;
  // The title's name is built from the panel's: "goX" gives "goXTitle". It has to match the entry
  // in kLabels for the title to get both languages.
  Title(panel, name + "Title", title);
  for (size_t i = 0; i < offers.size(); ++i) {
    kt::Button& b = MenuButton(panel, offers[i].first, offers[i].second, kOffer, false);
    // Even offers go left and odd ones right, at 300 from the middle: half of 560 plus 20, so the
    // columns are 40 apart.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kOffer.x * 0.5f + 20.0f);
    // The first two offers form the upper row. At a height of 150 the rows are 30 apart.
    const float y = i < 2 ? 90.0f : -90.0f;
    b.rectTransform().Anchor({0.5f, 0.5f}, {x, y}, kOffer);
    // Keeps the order of `offers`, which the caller relies on when it hands the buttons out by
    // index.
    buttons[i] = &b;
  }
  back = &MenuButton(panel, backName, "BACK", kAnswer, false);
  back->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 50.0f}, kAnswer);
  dimmer.SetActive(false);
  return dimmer;
}

// The texts and button labels start empty and have no entry in kLabels. The dialog therefore gets
// pointers to them, including the text inside each button, so that the words can be put in later.
void AddReview(kt::GameObject& canvas, UIDialog& dialog) {
  kt::GameObject& dimmer = ModalPanel(canvas, "goReview", kBoxSize);
  kt::GameObject& panel = Panel(dimmer);
  dialog.goReview = &dimmer;
  dialog.txReview01 = &Title(panel, "txReview01", "");
  dialog.txReview02 = &kt::ui::CreateText(panel, "txReview02", "", 44.0f);
  dialog.txReview02->wrap = true;
  dialog.txReview02->rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 40.0f}, {kBoxSize.x - 120.0f, 200.0f});
  dialog.btnReviewYes = &Answer(panel, "btnReviewYes", "", 230.0f, true);
  dialog.btnReviewNo = &Answer(panel, "btnReviewNo", "", -230.0f, false);
  dialog.txBtnReviewYes = dialog.btnReviewYes->gameObject().FindChild("Text")->GetComponent<kt::Text>();
  dialog.txBtnReviewNo = dialog.btnReviewNo->gameObject().FindChild("Text")->GetComponent<kt::Text>();
  dimmer.SetActive(false);
}

}  // namespace

// Links dialog and controller both ways, then builds the panels, each hidden at first. The order
// of the calls is also the drawing order on the canvas.
void BuildCanvasDialog(kt::Scene& scene, UIController& controller) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasDialog", 10);
  UIDialog& dialog = canvas.AddComponent<UIDialog>();
  dialog.uiController = &controller;
  controller.dialog = &dialog;

  std::array<kt::Button*, 4> coins{};
  dialog.goXtoCoin = &OfferPanel(canvas, "goXtoCoin", "COINS FOR X",
                                 {{{"btnCoin100", "100 COIN\nX 10"},
                                   {"btnCoin500", "500 COIN\nX 50"},
                                   {"btnCoin1000", "1000 COIN\nX 100"},
                                   {"btnCoin3000", "3000 COIN\nX 300"}}},
                                 coins, "btnCoinBack", dialog.btnCoinBack);
  // The indices follow the offers listed above, so reordering that list means changing these lines
  // too, or a button would stand for another amount.
  dialog.btnCoin100 = coins[0];
  dialog.btnCoin500 = coins[1];
  dialog.btnCoin1000 = coins[2];
  dialog.btnCoin3000 = coins[3];
  std::array<kt::Button*, 4> packs{};
  dialog.goX = &OfferPanel(canvas, "goX", "X PACKS",
                           {{{"btnX10", "X 10"}, {"btnX50", "X 50"}, {"btnX100", "X 100"}, {"btnX300", "X 300"}}}, packs,
                           "btnXBack", dialog.btnXBack);
  dialog.btnX10 = packs[0];
  dialog.btnX50 = packs[1];
  dialog.btnX100 = packs[2];
  dialog.btnX300 = packs[3];
  AddReview(canvas, dialog);
  // Last, so that it comes over the top-up panels that ask through it.
  AddMessageBox(canvas, dialog);
  // Comes after the panels are built, because it finds the labels by their object names.
  LabelBothLanguages(canvas, kLabels);
}
