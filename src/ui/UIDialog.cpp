/*
 * Runs the message box, used for questions, notices and the loading text, and the panels that
 * offer coins and X. A caller puts up a text and fills the action slots; the pressed button hides
 * the box, empties its slots and then runs the action, which may therefore open the next box.
 * Loading has no flag of its own: it is the box showing strLoading, and Update swaps that text
 * after a timeout. In a battle only the box is bound, not the panels.
 */
#include "ui/UIDialog.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"
#include "ui/UIController.h"
#include "ui/UIHeader.h"

using screen_text::ByInterface;
using screen_text::ByLang;

using show_hide::OnClick;
using show_hide::Show;
using show_hide::Shown;

namespace {
// Takes a one-shot action out of its slot before running it, so that the action may set a new one.
void RunOnce(std::function<void()>& slot) {
  if (!slot) return;
  auto act = std::move(slot);
  // A moved-from std::function may still hold something, so the slot is emptied explicitly.
  slot = nullptr;
  act();
}
}  // namespace

void UIDialog::Start() {
  // A second Start would add every listener again and run each press twice.
  if (bound_) return;
  bound_ = true;
  bindBox();
  if (ProfileOf(*this).gameMode != DB::BATTLE) bindPanels();
}

void UIDialog::bindBox() {
  OnClick(btnYes, [this] { toYes(); });
  OnClick(btnNo, [this] { toNo(); });
  OnClick(btnOk, [this] { toOk(); });
}

// The box is hidden and both slots are emptied before the action runs; done afterwards, that would
// close a follow-up question and drop its actions.
void UIDialog::toYes() {
  Show(goDialog, false);
  auto yes = std::move(ActYes);
  ActYes = ActNo = nullptr;
  if (yes) yes();
}

void UIDialog::toNo() {
  Show(goDialog, false);
  auto no = std::move(ActNo);
  ActYes = ActNo = nullptr;
  if (no) no();
}

void UIDialog::toOk() {
  Show(goDialog, false);
  RunOnce(ActOk);
}

void UIDialog::askThen(kt::Button* button, std::string japanese, std::string other, std::function<void()> onYes,
                       std::string chinese) {
  // The listener outlives this call, so it owns its texts and action. The language is looked up at
  // the press, so a later change of language shows in the next question.
  OnClick(button, [this, japanese = std::move(japanese), other = std::move(other), onYes = std::move(onYes),
                   chinese = std::move(chinese)] {
    PutDialogYesNo(ByLang(ProfileOf(*this), japanese, chinese.empty() ? other : ByInterface(kt::ShellOf(*this).language, chinese, other)));
    // Copied, not moved, because the same button can be pressed again.
    ActYes = onYes;
  });
}

void UIDialog::bindPanels() {
  struct Offer {
    kt::Button* button;
    int amount;
  };
  // The price is a tenth of the coins: 500 coins are offered for 50 X. It is used only in the
  // question; toActCoin gets the number of coins.
  for (const Offer& o : {Offer{btnCoin100, 100}, Offer{btnCoin500, 500}, Offer{btnCoin1000, 1000}, Offer{btnCoin3000, 3000}}) {
    const std::string coins = std::to_string(o.amount), price = std::to_string(o.amount / 10);
    askThen(o.button, coins + " COIN を購入しますか？\nX " + price + " を消費します",
            "Want to get " + coins + " gold coins?\n\nIt needs " + price + " X cash to exchange",
            [this, n = o.amount] { toActCoin(n); });
  }
  OnClick(btnCoinBack, [this] { RemoveDialog(); });
  // There is no store: the packs are free, and their question says so.
  askThen(btnX10, "X 10 を無料でもらいますか？", "Do you want to get 10 X for free ?", [this] { toIAP(10); });
  for (const Offer& o : {Offer{btnX50, 50}, Offer{btnX100, 100}, Offer{btnX300, 300}}) {
    const std::string n = std::to_string(o.amount);
    // The bigger packs' question is Chinese only in the Chinese interface; elsewhere it reads like the 10 X one.
    askThen(o.button, "X " + n + " を無料でもらいますか？", "Do you want to get " + n + " X for free ?",
            [this, k = o.amount] { toIAP(k); }, "你想免费获得" + n + "个X现金嘛  ?");
  }
  OnClick(btnXBack, [this] { LeaveXPanel(); });
}

void UIDialog::showBox(const std::string& str, bool yesNo) {
  txQuestion->text = str;
  // Each new loading box starts its timeout from zero.
  if (str == strLoading) timeLoading = 0.0f;
  Show(btnYes, yesNo);
  Show(btnNo, yesNo);
  Show(btnOk, !yesNo);
  Show(goDialog, true);
}

void UIDialog::PutDialogOk(const std::string& str) { showBox(str, false); }
void UIDialog::PutDialogYesNo(const std::string& str) { showBox(str, true); }
void UIDialog::PutDialogCoin() { Show(goXtoCoin, true); }
void UIDialog::PutDialogX() { Show(goX, true); }

// Only fills in the texts for the player's language; it opens no panel.
void UIDialog::PutDialogReview() {
  txReview01->text = ByLang(ProfileOf(*this), "Kickturn を楽しんでいますか？", "Enjoying Kickturn ?");
#ifdef __EMSCRIPTEN__
  // The page is played in a browser, where no app store rates it.
  txReview02->text = ByLang(ProfileOf(*this), "「評価する」をタップして評価してください。", "Tap RATE to rate it.");
#else
  txReview02->text = ByLang(ProfileOf(*this), "リンクをタップして GooglePlay で評価してください。", "Tap a link to rate it on the GooglePlay.");
#endif
  txBtnReviewYes->text = ByLang(ProfileOf(*this), "評価する", "RATE");
  txBtnReviewNo->text = ByLang(ProfileOf(*this), "閉じる", "CLOSE");
}

// Hides the box and both panels without running or clearing any action, which is why LeaveXPanel
// can still run ActEndX afterwards.
void UIDialog::RemoveDialog() {
  Show(goDialog, false);
  Show(goXtoCoin, false);
  Show(goX, false);
}

bool UIDialog::IsXPanelShown() const { return Shown(goX); }

void UIDialog::LeaveXPanel() {
  RemoveDialog();
  RunOnce(ActEndX);
}

// Leaves a loading box standing, so the back key cannot dismiss it; RemoveDialogLoading is the
// counterpart that closes nothing else.
void UIDialog::RemoveDialogWithoutLoad() {
  if (!IsLoading()) RemoveDialog();
}

void UIDialog::RemoveDialogLoading() {
  if (IsLoading()) RemoveDialog();
}

bool UIDialog::IsLoading() const { return Shown(goDialog) && txQuestion->text == strLoading; }

// The X panel is not counted, as closing it has a follow-up: callers ask IsXPanelShown and close
// it with LeaveXPanel.
bool UIDialog::IsDialogActive() const {
  if (ProfileOf(*this).gameMode == DB::BATTLE) return Shown(goDialog);
  return Shown(goDialog) || Shown(goXtoCoin);
}

// Points at the live text, which the next box overwrites, so compare or copy it before putting up
// another.
const std::string* UIDialog::OpenText() const {
  return Shown(goDialog) ? &txQuestion->text : nullptr;
}

void UIDialog::toActCoin(int numCoin) {
  if (ActCoin) ActCoin(numCoin);
}

void UIDialog::toIAP(int num) {
  // The follow-up of a pending X purchase waits for the next OK.
  if (ActEndX) ActOk = [this] { RunOnce(ActEndX); };
  DB& db = ProfileOf(*this);
  db.AddX(num, false);
  refreshHeader();
}

void UIDialog::Buy10X() {
  DB& db = ProfileOf(*this);
  db.AddX(10, false);
  refreshHeader();
}

void UIDialog::refreshHeader() {
  uiController->uiHeader->ResetHeaderInfo();
}

void UIDialog::Update() {
  if (Shown(goDialog) && txQuestion->text == strLoading) {
    timeLoading += scene().time().deltaTime;
    // With the text changed the box no longer counts as loading: the timer stops and
    // RemoveDialogWithoutLoad can close it.
    if (timeLoading > kLoadingTimeout) txQuestion->text = ByLang(ProfileOf(*this), "応答がありません\n", "No response.");
  }
  // Done every frame, so the header follows changes to the profile made elsewhere.
  refreshHeader();
}
