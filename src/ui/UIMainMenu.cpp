/*
 * Drives the main menu: its buttons hide the menu and open a screen through the UIController, and
 * its badges show class, visitors and EX from the profile. Init binds the buttons once, but on
 * each call hides those without a screen and refreshes the badges. Update then follows the screen
 * margin and compares the profile's arrival counter with the one last shown, so new visits refresh
 * the badges and bring up the notice. Park editing and battles have conditions that can keep the
 * menu up with a message instead.
 */
#include "ui/UIMainMenu.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"
#include "ui/UIClass.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"
#include "ui/UIEx.h"
#include "ui/UIHeader.h"
#include "ui/UISetting.h"

using screen_text::ByInterface;
using screen_text::ByLang;

using show_hide::OnClick;
using show_hide::Show;

void UIMainMenu::Init() {
  if (!bound_) {
    bound_ = true;
    bind();
    moveForWideScreen();
  }
  hideUnwired();
  const DB& db = ProfileOf(*this);
  SetClassOnBtn(DB::GetClass(db.CurrentRankHistory));
  showVisits();
}

// Visits taken from the server while the menu is up show at once, as those found at start.
void UIMainMenu::Update() {
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
  // Compares for difference, not for growth. Init has already stored the counter through
  // showVisits, so a notice the player closed stays closed until the counter changes or Init runs
  // again.
  if (shownArrivals_ != ProfileOf(*this).VisitArrivals) showVisits();
}

void UIMainMenu::showVisits() {
  const DB& db = ProfileOf(*this);
  shownArrivals_ = db.VisitArrivals;
  SetVisitorOnBtn(db.CurrentVisitor);
  SetExOnBtn(db.CurrentEx);
  // The badges are set either way, but the notice opens only for at least one new visitor; a
  // change that brings none leaves it as it is.
  if (db.VisitAddVisitor > 0) SetInfoVisit();
}

void UIMainMenu::bind() {
  OnClick(btnEditSkater, [this] { ToEditSkater(); });
  OnClick(btnEditTrick, [this] { ToEditTrick(); });
  OnClick(btnEditPark, [this] { ToEditPark(); });
  OnClick(btnGoMy, [this] { toGoMyPark(); });
  OnClick(btnClass, [this] { toClass(); });
  OnClick(btnSetting, [this] { toSetting(); });
  OnClick(btnVisitor, [this] { toVisitor(); });
  OnClick(btnEx, [this] { toEx(); });
  OnClick(btnBattle, [this] { toOnlineBattle(); });
  OnClick(btnOtherPark, [this] { toGoOtherPark(); });
  OnClick(btnCloseInfoVisit, [this] { Show(goInfoVisit, false); });
}

void UIMainMenu::hideUnwired() {
  // Without a controller all eight buttons listed here are hidden. Handlers such as toSetting,
  // toVisitor and toEx use their screen without a null test, so hiding the button is what keeps
  // them from being reached. A new button whose screen may be absent belongs in this list.
  const UIController* c = uiController;
  Show(btnEditSkater, c && c->uiEditSkater);
  Show(btnEditTrick, c && c->uiEditTrick);
  Show(btnEditPark, c && c->uiEditPark);
  Show(btnOtherPark, c && c->uiOtherPark);
  Show(btnBattle, c && c->battleRoom);
  Show(btnVisitor, c && c->uiVisitor);
  Show(btnSetting, c && c->uiSetting);
  Show(btnEx, c && c->uiEx);
}

void UIMainMenu::moveForWideScreen() {
  // The four buttons stand in one column; it moves as one.
  wide_.Add(goSideBtns, 0.7f);
  // Placed at once, so the column stands right before the first Update.
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
}

void UIMainMenu::ShowBtns(bool isShow) { Show(goMainBtns, isShow); }

bool UIMainMenu::IsActive() const { return goMainBtns && goMainBtns->activeSelf(); }

void UIMainMenu::ToEditSkater() {
  ShowBtns(false);
  uiController->OpenEditSkater(true);
}

void UIMainMenu::EndEditSkater() {
  ShowBtns(false);
  uiController->OpenEditSkater(false);
}

void UIMainMenu::ToEditTrick() {
  ShowBtns(false);
  uiController->OpenEditTrick(true);
}

void UIMainMenu::ToEditPark() {
  // The refusal returns before ShowBtns, so the menu stays usable behind the message.
  if (ProfileOf(*this).gameMode == DB::OTHERPARK) {
    uiController->PutDialogOk(ByLang(ProfileOf(*this), "他人のパークは変更出来ません", "Other skater's park cannot be changed."), nullptr);
    return;
  }
  ShowBtns(false);
  uiController->OpenEditPark(true);
}

void UIMainMenu::toGoMyPark() {
  // The mode decides the way: from another player's park the ride goes through GoOtherPark,
  // otherwise skating opens directly.
  if (ProfileOf(*this).gameMode == DB::OTHERPARK) uiController->GoOtherPark(0);
  else uiController->OpenSkate();
  ShowBtns(false);
}

void UIMainMenu::toGoOtherPark() {
  ShowBtns(false);
  uiController->OpenOtherPark(true);
}

void UIMainMenu::toOnlineBattle() {
  // What each place wins, before the question.
  const std::array<int32_t, 3> ex = uiController->battleRoom->Prizes();
  // Captures by reference, which holds because it is used only while this function runs. The Yes
  // action further down outlives the function and therefore captures just the menu.
  const auto n = [&](size_t i) { return std::to_string(ex[i]); };
  const std::string prizes = ByLang(ProfileOf(*this), "1位 " + n(0) + " EX / 2位 " + n(1) + " EX / 3位 " + n(2) + " EX\n",
                                    "1st " + n(0) + " EX / 2nd " + n(1) + " EX / 3rd " + n(2) + " EX\n");
  uiController->PutDialogYesNo(
      ByLang(ProfileOf(*this), "10人同時バトルです\nスタミナを30消費します\n" + prizes + "入場しますか?",
             "Battle with 10 skaters at once.\nIt uses 30 stamina.\n" + prizes + "Enter?"),
      [this] {
        // These conditions are tested on Yes, since stamina and the maintenance state can change
        // while the question is open. Stamina 29 is refused and 30 enters; a shortage is reported
        // ahead of maintenance. The menu itself subtracts nothing, it only compares, then hides
        // its buttons and hands over to the battle room.
        if (ProfileOf(*this).CurrentSta < kBattleStamina) {
          uiController->PutDialogOk(ByLang(ProfileOf(*this), "スタミナが足りません", ByInterface(kt::ShellOf(*this).language, "对不起，你没有足够的体力", "Sorry, you don't have enough energy")), nullptr);
        } else if (ProfileOf(*this).IsBattleMente()) {
          // The nightly battle maintenance: nothing is taken.
          uiController->PutDialogOk(ByLang(ProfileOf(*this), "ただいまバトルはメンテナンス中です\n0:05以降にもう一度お試しください",
                                           "Battles are under maintenance.\nPlease try again after 0:05."),
                                    nullptr);
        } else {
          ShowBtns(false);
          uiController->battleRoom->EnterBattle();
        }
      },
      nullptr);
}

void UIMainMenu::toClass() {
  // The message about how classes are counted stands beside the ladder, which no dialog box covers.
  UIClass* ladder = uiController->uiClass;
  ShowBtns(false);
  // The index comes from the same rank history as the class badge set in Init. The ladder is
  // filled in before it is shown, and the note is optional.
  ladder->SetClassInfo(UIClass::IndexOf(DB::GetClass(ProfileOf(*this).CurrentRankHistory)), 0);
  if (ladder->txNote)
    ladder->txNote->text = ByLang(ProfileOf(*this), "クラスは過去のバトルの結果で決まります。",
                                  ByInterface(kt::ShellOf(*this).language, "当前等级根据过去的战斗结果计算。", "Current level calculated from past combat results."));
  ladder->Show(true);
}

void UIMainMenu::toSetting() {
  ShowBtns(false);
  uiController->uiSetting->Show(true);
}

void UIMainMenu::toVisitor() {
  ShowBtns(false);
  // Unlike the class, settings and EX screens, this one also takes the header away. SetInfo runs
  // before Show, so the screen opens with its contents set.
  uiController->ShowHeader(false);
  uiController->uiVisitor->SetInfo();
  uiController->uiVisitor->Show(true);
}

void UIMainMenu::toEx() {
  ShowBtns(false);
  uiController->uiEx->Show(true);
}

void UIMainMenu::SetClassOnBtn(const std::string& c) {
  txClass->text = c;
}

void UIMainMenu::SetVisitorOnBtn(int v) {
  txVisitor->text = std::to_string(v);
}

void UIMainMenu::SetExOnBtn(int e) {
  txEx->text = std::to_string(e);
}

void UIMainMenu::SetInfoVisit() {
  const DB& db = ProfileOf(*this);
  const std::string visitors = std::to_string(db.VisitAddVisitor), ex = std::to_string(db.VisitAddEx);
  // The notice opens even without a text widget; only the wording depends on it.
  if (txInfoVisit)
    txInfoVisit->text = ByLang(ProfileOf(*this), visitors + "人が遊びに来ました\n" + ex + " EX 獲得しました",
                               visitors + "skater came to my park.\nGot " + ex + " EX.");
  Show(goInfoVisit, true);
}
