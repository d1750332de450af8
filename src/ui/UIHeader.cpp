/*
 * Runs the header bar: it shows the name and the three totals, lets the player edit the name, and
 * leads the add buttons to the top-up dialogs. Init binds the listeners once, then refreshes the
 * totals and the name, so it may be called again. Spending goes through actions left on the shared
 * UIDialog, which change the profile when the player answers. The boxes and the name shift with
 * the screen margin, checked in Update, and the name button is placed from the name's width.
 */
#include "ui/UIHeader.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <cstdint>

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"
#include "ui/TextFit.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"

using screen_text::ByInterface;
using screen_text::ByLang;

using show_hide::Show;

namespace {
void SetText(kt::Text* t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}
void SetAmount(kt::Text* t, int64_t amount) {
  if (!t) return;
  SetText(t, std::to_string(amount));
  FitToWidth(*t, UIHeader::kAmountFont);
}
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}
}  // namespace

// Checks run from empty to length to characters, and the first failure gives the message. Length
// counts code points, not bytes: 30 pass, while 33 are refused with an excess of 3.
std::string UIHeader::NameProblem(const DB& profile, const std::string& name) {
  if (name.empty()) return ByLang(profile, "無効な文字列です", "Invalid string");
  const size_t length = kt::CountCodePoints(name);
  if (length > kNameLimit) {
    const std::string k = std::to_string(length - kNameLimit);
    return ByLang(profile, "30字以内で入力してください\n" + k + "文字オーバーしています",
                  "Please enter less than 30 characters. You have exceeded the specified quantity " + k + " 字符.");
  }
  // Going byte by byte is enough, because every byte of a multi-byte UTF-8 character lies outside
  // the ASCII ranges and so fails the test.
  for (char c : name)
    if (!IsNameCharacter(c)) return ByLang(profile, "英数字 . - _ 以外は使用できません", "Only alphanumeric characters can be used");
  return {};
}

UIHeader::~UIHeader() {
  // The listener captures this header, so it must go before the header does. Id 0 means Init
  // registered nothing here, which is also the state of a copy.
  if (coinsPanel_.id) kt::ShellOf(*this).panels.coinsPanelRequested.RemoveListener(coinsPanel_.id);
}

void UIHeader::Init() {
  if (!bound_) {
    bound_ = true;
    // A purchase short of coins, in any screen, offers the same coin exchange as the header's own top-up.
    coinsPanel_.id = kt::ShellOf(*this).panels.coinsPanelRequested.AddListener([this] { ShowAddCoin(); });
    btnName->onClick.AddListener([this] { changeName(); });
    inputName->onEndEdit.AddListener([this](const std::string& s) { endEdit(s); });
    for (kt::Button* add : {btnAddX, btnAddCoin, btnAddSta})
      if (add) add->onClick.AddListener([this] { showAddPanel(); });
    // Each top-up choice closes the choices and opens its own panel or dialog.
    const std::pair<kt::Button*, void (UIHeader::*)()> choices[] = {
        {btnShowAddCoin, &UIHeader::ShowAddCoin}, {btnShowAddX, &UIHeader::showAddX},
        {btnShowAddSta, &UIHeader::showAddSta}, {btnCloseAdd, nullptr}};
    for (const auto& [button, choice] : choices)
      if (button)
        button->onClick.AddListener([this, open = choice] {  // a plain copy: any compiler may capture it
          hideAddPanel();
          if (open) (this->*open)();
        });
    // Recorded before the first wide-screen move and only once. placeNameButton adds its offsets
    // to this resting position, so a value read after a move would count them twice.
    if (rectBtnName) defRectX_btnName = rectBtnName->anchoredPosition.x;
    moveForWideScreen();
  }
  inputName->gameObject().SetActive(false);
  ResetHeaderInfo();
  showName(ProfileOf(*this).UserDisplayName);
}

void UIHeader::showName(const std::string& name) {
  if (txName) {
    txName->text = name;
    // Back to full size before measuring, or a name following a long one would be measured at the
    // shrunken size. A width of 800 gives 56 * 600 / 800 = 42; a width of 1500 would give 22.4 and
    // is held at 28.
    txName->fontSize = kNameFont;
    if (const float width = txName->preferredWidth(); width > kNameWidth)
      txName->fontSize = std::max(kNameMinFont, kNameFont * kNameWidth / width);
  }
  placeNameButton();
}

void UIHeader::moveForWideScreen() {
  // The share is negative for the boxes and positive for the name, so the two groups move in
  // opposite directions as the margin grows.
  for (kt::GameObject* box : {goSta, goCoin, goX}) wide_.Add(box, -kNameShare);
  wide_.Add(&inputName->gameObject(), kNameShare);
  wide_.Add(txName ? &txName->gameObject() : nullptr, kNameShare);
  placeForScreen();
}

void UIHeader::placeForScreen() {
  // The name button follows the name, so it is placed after it.
  if (wide_.Place(ProfileOf(*this).CurrentWideMargin())) placeNameButton();
}

void UIHeader::Update() { placeForScreen(); }

void UIHeader::ShowHeader(bool isShow) {
  if (isShow) ResetHeaderInfo();
  Show(goHeader, isShow);
}

bool UIHeader::IsShown() const { return goHeader && goHeader->activeSelf(); }

void UIHeader::ResetHeaderInfo() {
  const DB& db = ProfileOf(*this);
  // Coins are read from the shell's wallet, X and stamina from the profile. A changed total
  // appears only once this method runs again.
  SetAmount(txCoin, kt::ShellOf(*this).wallet.Coins());
  SetAmount(txX, db.GetTotalX());
  SetAmount(txSta, db.CurrentSta);
}

void UIHeader::placeNameButton() {
  // Resting position, plus the name's share of the margin, plus the name's width up to 600. With a
  // rest of 100, a margin of 80 and a width of 250 the button stands at 100 + 40 + 250 = 390.
  if (rectBtnName && txName) rectBtnName->anchoredPosition.x = defRectX_btnName + kNameShare * wide_.margin() + std::min(txName->preferredWidth(), kNameWidth);
}

void UIHeader::changeName() {
  btnName->gameObject().SetActive(false);
  inputName->gameObject().SetActive(true);
  inputName->SetText(ProfileOf(*this).UserDisplayName);
  inputName->ActivateInputField();
}

void UIHeader::endEdit(const std::string& str) {
  // The field gives way to the button before the check, so a refused name also ends the editing.
  // The profile and the shown name then stay as they were, and changeName starts again from the
  // stored name.
  inputName->gameObject().SetActive(false);
  btnName->gameObject().SetActive(true);
  if (const std::string problem = NameProblem(ProfileOf(*this), str); !problem.empty()) {
    uiController->dialog->PutDialogOk(problem);
    return;
  }
  ProfileOf(*this).ChangeName(str);
  showName(str);
}

void UIHeader::showAddPanel() {
  Show(AddPanel, true);
  Show(AllPanel, false);
}

bool UIHeader::IsAddPanelShown() const { return show_hide::Shown(AddPanel); }

void UIHeader::hideAddPanel() {
  Show(AddPanel, false);
  Show(AllPanel, true);
}

void UIHeader::ShowAddCoin() {
  UIDialog* dialog = uiController->dialog;
  dialog->ActCoin = [dialog, &db = ProfileOf(*this)](int nc) {
    // Ten coins cost one X, so 500 coins cost 50. The total is compared before anything is booked,
    // and exactly 50 X is enough.
    const int price = nc / 10;
    if (db.GetTotalX() < price) {
      dialog->PutDialogOk(ByLang(db, "X が足りません", "I'm sorry about youXInsufficient cash"));
      return;
    }
    db.FluctCoin(nc);
    db.PayX(price, true);
  };
  dialog->PutDialogCoin();
}

void UIHeader::showAddX() {
  uiController->dialog->PutDialogX();
}

void UIHeader::showAddSta() {
  UIDialog* dialog = uiController->dialog;
  if (ProfileOf(*this).CurrentSta >= 100) {
    dialog->PutDialogOk(ByLang(ProfileOf(*this), "スタミナは満タンです\n", ByInterface(kt::ShellOf(*this).language, "能量已经是满的了。\n", "The energy is full.\n")));
    return;
  }
  dialog->PutDialogYesNo(
      ByLang(ProfileOf(*this), "スタミナを全回復しますか？\n\nX 5 消費します", "Want to restore energy ？\nIt needs five X cash to exchange"));
  dialog->ActYes = [this, dialog] {
    DB& db = ProfileOf(*this);
    // Tested when the player answers Yes, not when the question is put, so it sees the X held at
    // that moment.
    if (db.GetTotalX() < 5) {
      dialog->PutDialogOk(ByLang(ProfileOf(*this), "X が足りません", ByInterface(kt::ShellOf(*this).language, "X币不足", "Not enough X")));
      return;
    }
    db.PayX(5, true);
    db.FluctStamina(100);
    dialog->PutDialogOk(ByLang(ProfileOf(*this), "スタミナが回復しました", ByInterface(kt::ShellOf(*this).language, "能量已恢复", "Energy recovery")));
    ResetHeaderInfo();
  };
}
